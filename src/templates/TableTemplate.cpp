#include "templates/TableTemplate.h"

#include "document/CoreText.h"
#include "tool/args/TableToolArgs.h"
#include "vocabulary/HostLegends.h"
#include "vocabulary/KeySearch.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace tavrix {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first word of `text` and what follows it, trimmed.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    const std::size_t end = text.find_first_of(" \t");
    if (end == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, end), trimmed(text.substr(end))};
}

bool parseInt(std::string_view text, int low, int high, int& number) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    return !text.empty() && failure == std::errc{} && stop == end && number >= low &&
           number <= high;
}

std::optional<TableType> parseType(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string chip, matrix, combo, rest;
    words >> chip >> matrix >> combo >> rest;
    const std::optional<Chip> c = chipByOptionName(chip);
    const std::optional<Matrix> m = matrixByOptionName(matrix);
    if (!c || !m || !rest.empty() || (!combo.empty() && combo != "combo"))
        return std::nullopt;
    const TableType type{*c, *m, !combo.empty()};
    if (!typeExists(type) || (type.combo && !comboAllowed(type)))
        return std::nullopt;
    return type;
}

// A key's name as the vocabulary has it in US names, whatever legends the
// user chose: a template means the same key everywhere.
std::optional<std::uint16_t> keyOfName(std::string_view name) {
    const ScopedHostLegends usNames{HostLegends{}};
    return keyNamed(name);
}

bool fail(std::string& error, std::size_t line, const std::string& problem) {
    error = fillArguments(coreText("TableTemplate", "line %1: %2"),
                          {std::to_string(line), problem});
    return false;
}

bool parseKey(std::string_view rest, TableTemplate& result, std::set<std::pair<int, int>>& seen,
              std::size_t line, std::string& error) {
    const auto [position, name] = splitWord(rest);
    const std::size_t comma = position.find(',');
    TemplateKey key;
    if (comma == std::string_view::npos ||
        !parseInt(position.substr(0, comma), 0, maxRows - 1, key.row) ||
        !parseInt(position.substr(comma + 1), 0, maxColumns - 1, key.column))
        return fail(error, line,
                    fillArguments(coreText("TableTemplate", "'%1' is no position ROW,COL"),
                                  {std::string(position)}));
    if (!seen.insert({key.row, key.column}).second)
        return fail(error, line,
                    fillArguments(coreText("TableTemplate", "position %1 is given twice"),
                                  {std::string(position)}));
    const std::optional<std::uint16_t> code = keyOfName(name);
    if (!code)
        return fail(error, line,
                    fillArguments(coreText("TableTemplate", "no key is named '%1'"),
                                  {std::string(name)}));
    key.code = *code;
    result.keys.push_back(key);
    return true;
}

bool parseLine(std::string_view text, TableTemplate& result, bool& typed,
               std::set<std::pair<int, int>>& seen, std::size_t line, std::string& error) {
    const auto [word, rest] = splitWord(text);
    if (word == "type") {
        const std::optional<TableType> type = parseType(rest);
        if (!type)
            return fail(error, line,
                        fillArguments(coreText("TableTemplate", "'%1' is no table type"),
                                      {std::string(rest)}));
        result.type = *type;
        typed = true;
        return true;
    }
    if (word == "description" || (word.starts_with("description[") && word.ends_with(']'))) {
        const std::string_view language =
            word == "description" ? std::string_view() : word.substr(12, word.size() - 13);
        result.descriptions.emplace_back(std::string(language), std::string(rest));
        return true;
    }
    if (word == "key")
        return parseKey(rest, result, seen, line, error);
    if (word == "grid" && rest.empty()) {
        result.grid = true;
        return true;
    }
    return fail(error, line,
                fillArguments(coreText("TableTemplate", "'%1' is no line of a template"),
                              {std::string(text)}));
}

} // namespace

std::string TableTemplate::description(const std::vector<std::string>& languages) const {
    for (const std::string& language : languages)
        for (const auto& [name, text] : descriptions)
            if (!name.empty() && name == language)
                return text;
    for (const auto& [name, text] : descriptions)
        if (name.empty())
            return text;
    return {};
}

std::optional<TableTemplate> parseTemplateKeys(std::string_view name, std::string_view text,
                                               std::string& error) {
    TableTemplate result;
    result.name = std::string(name);
    bool typed = false;
    std::set<std::pair<int, int>> seen;
    std::size_t line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        const std::string_view content = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (content.empty() || content.front() == '#')
            continue;
        if (!parseLine(content, result, typed, seen, line, error))
            return std::nullopt;
    }
    if (!typed) {
        error = coreText("TableTemplate", "the template names no type");
        return std::nullopt;
    }
    if (std::string misfit = templateMisfit(result, result.type); !misfit.empty()) {
        error = std::move(misfit);
        return std::nullopt;
    }
    return result;
}

std::optional<std::pair<int, int>> gridSize(std::string_view name) {
    constexpr std::string_view prefix = "grid-";
    if (!name.starts_with(prefix))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::size_t x = name.find('x');
    int rows = 0, columns = 0;
    if (x == std::string_view::npos || !parseInt(name.substr(0, x), 1, maxRows, rows) ||
        !parseInt(name.substr(x + 1), 1, maxColumns, columns))
        return std::nullopt;
    return std::pair{rows, columns};
}

std::optional<TableTemplate> sizedGrid(const TableTemplate& grid, int rows, int columns,
                                       std::string& error) {
    TableTemplate sized = grid;
    sized.name = "grid-" + std::to_string(rows) + "x" + std::to_string(columns);
    sized.gridRows = rows;
    sized.gridColumns = columns;
    bool fits = false;
    for (int m = grid.type.matrix; m < matrixCount && !fits; ++m) {
        const TableType type{grid.type.chip, Matrix(m), grid.type.combo};
        if (typeExists(type) && matrixRows(type.matrix) >= rows &&
            matrixColumns(type.matrix) >= columns) {
            sized.type = type;
            fits = true;
        }
    }
    if (!fits) {
        error = fillArguments(coreText("TableTemplate", "no matrix holds a grid of %1 x %2"),
                              {std::to_string(rows), std::to_string(columns)});
        return std::nullopt;
    }
    std::string json = "[\n  {\"name\": \"" + sized.name + "\"},\n";
    for (int r = 0; r < rows; ++r) {
        json += "  [";
        for (int c = 0; c < columns; ++c)
            json += (c ? ", \"" : "\"") + std::to_string(r) + "," + std::to_string(c) + "\"";
        json += r + 1 < rows ? "],\n" : "]\n";
    }
    sized.layoutJson = json + "]\n";
    return sized;
}

std::string templateMisfit(const TableTemplate& tableTemplate, TableType type) {
    if (tableTemplate.gridRows > matrixRows(type.matrix) ||
        tableTemplate.gridColumns > matrixColumns(type.matrix))
        return fillArguments(coreText("TableTemplate", "the %1 matrix holds no grid of %2 x %3"),
                             {std::string(matrixName(type.matrix)),
                              std::to_string(tableTemplate.gridRows),
                              std::to_string(tableTemplate.gridColumns)});
    for (const TemplateKey& key : tableTemplate.keys)
        if (key.row >= matrixRows(type.matrix) || key.column >= matrixColumns(type.matrix))
            return fillArguments(
                coreText("TableTemplate", "position %1,%2 lies outside the %3 matrix"),
                {std::to_string(key.row), std::to_string(key.column),
                 std::string(matrixName(type.matrix))});
    return {};
}

void enterTemplateKeys(TableDocument& document, const TableTemplate& tableTemplate) {
    for (const TemplateKey& key : tableTemplate.keys)
        document.enterKeys(KeyPosition{0, key.row + 1, key.column + 1}, {key.code});
}

std::string layoutFileBeside(const std::string& tablePath) {
    const std::size_t slash = tablePath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = tablePath.rfind('.');
    // A leading dot starts a hidden name, not an extension.
    if (dot == std::string::npos || dot <= nameStart)
        return tablePath + ".json";
    return tablePath.substr(0, dot) + ".json";
}

} // namespace tavrix
