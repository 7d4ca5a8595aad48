#include "document/HeaderBlock.h"

#include <sstream>

#include <algorithm>

namespace tavrix {

const std::array<std::string_view, chipCount> chipNames = {
    "Tavrix Bevra", "Tavrix Sylvo", "Tavrix Pentra", "Tavrix Quesk", "Tavrix Mirsk"};

const std::array<std::string_view, matrixCount> matrixNames = {"8x8 Matrix", "16x8 Matrix",
                                                               "20x12 Matrix"};

namespace {

constexpr std::string_view typeLinePrefix = "; ";

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

std::string prefixed(std::string_view name) {
    return std::string(typeLinePrefix).append(name);
}

// The index of the first line of the first name (in enumeration order) that
// some line begins with, "; " + name; -1 when no name has a line.
template <std::size_t N>
int findFirstNamedLine(const std::vector<std::string>& lines,
                       const std::array<std::string_view, N>& names, int* which = nullptr) {
    for (std::size_t n = 0; n < N; ++n) {
        const int index = findLineStartingWith(lines, prefixed(names[n]));
        if (index >= 0) {
            if (which)
                *which = static_cast<int>(n);
            return index;
        }
    }
    return -1;
}

// The lines and, when the caller keeps them, their own line ends, changed
// together: a line erased takes its end along, a line inserted comes with
// the end it is given (empty: the text's most common one). Ends may run
// shorter than the lines; lines past them take the common end anyway.
class LineList {
public:
    LineList(std::vector<std::string>& lines, LineEnds* ends)
        : lines(lines), ends(ends ? &ends->ends : nullptr) {}

    std::string erase(int at) {
        std::string end;
        if (ends && static_cast<std::size_t>(at) < ends->size()) {
            end = std::move((*ends)[static_cast<std::size_t>(at)]);
            ends->erase(ends->begin() + at);
        }
        lines.erase(lines.begin() + at);
        return end;
    }
    std::string eraseFirstStartingWith(std::string_view prefix) {
        const int index = findLineStartingWith(lines, prefix);
        return index >= 0 ? erase(index) : std::string();
    }
    void insert(int at, std::string text, std::string end = {}) {
        if (ends && static_cast<std::size_t>(at) <= ends->size())
            ends->insert(ends->begin() + at, std::move(end));
        lines.insert(lines.begin() + at, std::move(text));
    }

    std::vector<std::string>& lines;

private:
    std::vector<std::string>* ends;
};

// A block that the in-place rewrite can work on: two separators and a
// Created line.
bool hasWholeBlock(const std::vector<std::string>& lines) {
    const auto separators = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return startsWith(l, headerSeparator);
    });
    return separators >= 2 && findLineStartingWith(lines, createdPrefix) >= 0;
}

// Every line that names a chip or a matrix, wherever it stands: a stale one
// left below the new block could outrank the new type in detection.
void eraseAllTypeLines(LineList& list) {
    std::vector<std::string> prefixes;
    for (std::string_view name : chipNames)
        prefixes.push_back(prefixed(name));
    for (std::string_view name : matrixNames)
        prefixes.push_back(prefixed(name));
    for (int i = static_cast<int>(list.lines.size()) - 1; i >= 0; --i) {
        const std::string& line = list.lines[static_cast<std::size_t>(i)];
        if (std::any_of(prefixes.begin(), prefixes.end(),
                        [&line](const std::string& prefix) { return startsWith(line, prefix); }))
            list.erase(i);
    }
}

void insertHeaderBlock(LineList& list, TableType type, const Clock& clock) {
    const std::string date = formatHeaderDate(clock.now());
    const std::string block[] = {
        std::string(headerSeparator),
        chipLine(type),
        matrixLine(type.matrix),
        std::string(createdPrefix) + date,
        std::string(modifiedPrefix) + date,
        std::string(headerSeparator),
        std::string(),
    };
    for (int i = 0; i < 7; ++i)
        list.insert(i, block[i]);
}

} // namespace

int findLineStartingWith(const std::vector<std::string>& lines, std::string_view prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (startsWith(lines[i], prefix))
            return static_cast<int>(i);
    return -1;
}

std::string chipLine(TableType type) {
    std::string line = prefixed(chipNames[type.chip]);
    if (type.combo)
        line += " Combo";
    return line;
}

std::string matrixLine(Matrix matrix) {
    return prefixed(matrixNames[matrix]);
}

void writeHeaderBlock(std::vector<std::string>& lines, TableType type, const Clock& clock,
                      LineEnds* ends) {
    LineList list(lines, ends);
    insertHeaderBlock(list, type, clock);
}

namespace {

// The chip, matrix and Modified lines of the block made to name `type`. The
// lines that take the place of the old block's lines keep their line ends.
void rewriteTypeLines(LineList& list, TableType type, const Clock& clock) {
    std::vector<std::string>& lines = list.lines;
    if (!hasWholeBlock(lines)) {
        eraseAllTypeLines(list);
        list.eraseFirstStartingWith(modifiedPrefix);
        insertHeaderBlock(list, type, clock);
        return;
    }
    std::string chipEnd, matrixEnd, emptyEnd;
    if (const int chip = findFirstNamedLine(lines, chipNames); chip >= 0)
        chipEnd = list.erase(chip);
    if (const int matrix = findFirstNamedLine(lines, matrixNames); matrix >= 0)
        matrixEnd = list.erase(matrix);
    const std::string modifiedEnd = list.eraseFirstStartingWith(modifiedPrefix);
    const std::string firstEnd = list.eraseFirstStartingWith(headerSeparator);
    const int second = findLineStartingWith(lines, headerSeparator);
    const std::string secondEnd = list.erase(second);
    // The empty line that followed the block goes with it.
    if (static_cast<std::size_t>(second) < lines.size() && lines[second].empty())
        emptyEnd = list.erase(second);

    const int created = findLineStartingWith(lines, createdPrefix);
    list.insert(created, std::string(headerSeparator), firstEnd);
    list.insert(created + 1, chipLine(type), chipEnd);
    list.insert(created + 2, matrixLine(type.matrix), matrixEnd);
    list.insert(created + 4, std::string(modifiedPrefix) + formatHeaderDate(clock.now()),
                modifiedEnd);
    list.insert(created + 5, std::string(headerSeparator), secondEnd);
    list.insert(created + 6, std::string(), emptyEnd);
}

} // namespace

void rewriteHeaderBlock(std::vector<std::string>& lines, TableType type, const Clock& clock,
                        LineEnds* ends) {
    LineList list(lines, ends);
    // The layout line, with the options chosen, stays in the block behind
    // the new Modified line, and keeps its line end.
    const int at = findLineStartingWith(lines, layoutPrefix);
    if (at < 0) {
        rewriteTypeLines(list, type, clock);
        return;
    }
    const std::string layout = lines[static_cast<std::size_t>(at)];
    const std::string layoutEnd = list.erase(at);
    rewriteTypeLines(list, type, clock);
    list.insert(findLineStartingWith(lines, modifiedPrefix) + 1, layout, layoutEnd);
}

namespace {

constexpr std::string_view optionsMark = " | options ";

// The layout line's text behind its prefix, split at the options' mark:
// the path, and the options' text (empty when none).
std::pair<std::string, std::string> layoutLineParts(const std::vector<std::string>& lines) {
    const int at = findLineStartingWith(lines, layoutPrefix);
    if (at < 0)
        return {};
    const std::string rest = lines[static_cast<std::size_t>(at)].substr(layoutPrefix.size());
    const std::size_t mark = rest.rfind(optionsMark);
    if (mark == std::string::npos)
        return {rest, {}};
    return {rest.substr(0, mark), rest.substr(mark + optionsMark.size())};
}

} // namespace

std::string layoutOfTable(const std::vector<std::string>& lines) {
    return layoutLineParts(lines).first;
}

std::vector<int> layoutOptionsOfTable(const std::vector<std::string>& lines) {
    std::vector<int> chosen;
    std::istringstream words(layoutLineParts(lines).second);
    for (std::string word; words >> word;) {
        int group = 0, option = 0;
        char comma = 0;
        std::istringstream pair(word);
        // A pair that does not read is left out: the layout shows option 0.
        if (!(pair >> group >> comma >> option) || comma != ',' || !pair.eof() || group < 0 ||
            group > maxLayoutOption || option < 0 || option > maxLayoutOption)
            continue;
        if (chosen.size() <= static_cast<std::size_t>(group))
            chosen.resize(static_cast<std::size_t>(group) + 1, 0);
        chosen[static_cast<std::size_t>(group)] = option;
    }
    return chosen;
}

void setLayoutOptionsOfTable(std::vector<std::string>& lines, const std::vector<int>& chosen) {
    const int at = findLineStartingWith(lines, layoutPrefix);
    if (at < 0)
        return;
    std::string line = std::string(layoutPrefix) + layoutOfTable(lines);
    std::string pairs;
    for (std::size_t group = 0; group < chosen.size(); ++group)
        if (chosen[group] != 0)
            pairs += (pairs.empty() ? "" : " ") + std::to_string(group) + ',' +
                     std::to_string(chosen[group]);
    if (!pairs.empty())
        line += std::string(optionsMark) + pairs;
    lines[static_cast<std::size_t>(at)] = line;
}

namespace {

void setLayoutLine(LineList& list, const std::string& path) {
    std::vector<std::string>& lines = list.lines;
    const int at = findLineStartingWith(lines, layoutPrefix);
    if (path.empty()) {
        if (at >= 0)
            list.erase(at);
        return;
    }
    // The options chosen stay with the line: the same layout named from
    // another folder keeps them.
    const std::string options = layoutLineParts(lines).second;
    std::string line = std::string(layoutPrefix) + path +
                       (options.empty() ? "" : std::string(optionsMark) + options);
    if (at >= 0) {
        lines[static_cast<std::size_t>(at)] = std::move(line);
        return;
    }
    int behind = findLineStartingWith(lines, modifiedPrefix);
    if (behind < 0)
        behind = findLineStartingWith(lines, createdPrefix);
    list.insert(behind + 1, std::move(line));
}

} // namespace

void setLayoutOfTable(std::vector<std::string>& lines, const std::string& path, LineEnds* ends) {
    LineList list(lines, ends);
    setLayoutLine(list, path);
}

bool detectTableType(const std::vector<std::string>& lines, KeyTable& table) {
    TableType type;
    bool found = false;
    int chip = 0;
    if (const int index = findFirstNamedLine(lines, chipNames, &chip); index >= 0) {
        type.chip = static_cast<Chip>(chip);
        type.combo = lines[index].find("Combo") != std::string::npos;
        found = true;
    }
    int matrix = 0;
    if (findFirstNamedLine(lines, matrixNames, &matrix) >= 0) {
        type.matrix = static_cast<Matrix>(matrix);
        found = true;
    }
    // A combination without levels is no table: the caller asks for a type
    // as it does for a file that names none.
    if (!found || !typeExists(type))
        return false;
    setTableType(table, type);
    return true;
}

std::string tableDescription(TableType type, std::string_view fileName) {
#ifdef _WIN32
    const auto slash = fileName.find_last_of("/\\");
#else
    const auto slash = fileName.rfind('/');
#endif
    if (slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    return tableTypeName(type) + " - " + std::string(fileName);
}

std::string tableTypeName(TableType type) {
    std::string text(chipNames[type.chip]);
    if (type.combo)
        text += " Combo";
    text.append(" ").append(matrixNames[type.matrix]);
    return text;
}

} // namespace tavrix
