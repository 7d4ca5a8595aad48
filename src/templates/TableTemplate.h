#pragma once

// A start for a new table: its type, the keys of its matrix positions and the
// keyboard layout drawn beside it. A template is two data files installed
// with the programs: NAME.keys, a list of lines
//
//   # a comment
//   type bevra 8x8            (chip and matrix as --chip and --matrix name
//                              them, "combo" behind for a Combo table)
//   description TEXT          (one line; description[de] TEXT in German ...)
//   key ROW,COL NAME          (row and column from 0; NAME as a key's caption,
//                              common name or code: Num 7, Up, L-Ctrl, 0x68)
//
// and NAME.json, the layout in the Keyboard Layout Editor's JSON whose keys'
// first legends are those positions. The template "grid" has no layout file
// and the word "grid" instead of keys: it is asked for as grid-RxC and makes
// a blank grid of R rows and C columns.

#include "document/TableDocument.h"
#include "document/TableTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrix {

struct TemplateKey {
    int row = 0;    // from 0, as a layout's legend names it
    int column = 0; // from 0
    std::uint16_t code = 0;
};

struct TableTemplate {
    std::string name; // "numpad-17", "grid-4x6"
    TableType type;
    // The language ("de", "fr"; empty for English) and the description in it.
    std::vector<std::pair<std::string, std::string>> descriptions;
    std::vector<TemplateKey> keys;
    std::string layoutJson; // the layout file's bytes
    bool grid = false;      // a blank grid, its layout made for its size
    int gridRows = 0;       // the size of a grid made for one
    int gridColumns = 0;

    // The description in the first of `languages` ("de_DE", "de", ...) that
    // has one, else in English.
    std::string description(const std::vector<std::string>& languages = {}) const;
};

// A template's key list or layout larger than this is no template.
inline constexpr long long maxTemplateFileSize = 1024 * 1024;

// Reads a key list. A line that is not one of the forms above, a type that
// does not exist, a position beyond the type's matrix or twice, or a name
// that names no key answers nullopt with `error` naming the line (from 1).
std::optional<TableTemplate> parseTemplateKeys(std::string_view name, std::string_view text,
                                               std::string& error);

// "grid-4x6": 4 rows and 6 columns; none for any other name.
std::optional<std::pair<int, int>> gridSize(std::string_view name);

// The grid template made for `rows` and `columns`: the template's chip with
// the smallest of its matrices, from the template's own on, that holds the
// grid, and a layout of one key a position. Nullopt with `error` when no
// matrix of the chip is as large.
std::optional<TableTemplate> sizedGrid(const TableTemplate& grid, int rows, int columns,
                                       std::string& error);

// Why the template's keys, or its grid, do not fit `type` (a position beyond
// its matrix); empty when they do.
std::string templateMisfit(const TableTemplate& tableTemplate, TableType type);

// Enters the template's keys into the document's table on the Normal level.
void enterTemplateKeys(TableDocument& document, const TableTemplate& tableTemplate);

// Where the layout of a table made from a template is written: beside the
// table, under its name with ".json" for its extension ("keys.asm" ->
// "keys.json", "keys" -> "keys.json").
std::string layoutFileBeside(const std::string& tablePath);

} // namespace tavrix
