#pragma once

// What differs between two tables by what their keys mean, not by their
// bytes: the keys of each level, row and column, the macros, the type and the
// keyboard layout the header names. Tables of two types are compared position
// by position; a position or macro one type lacks counts where the other
// side uses it.

#include "document/KeyPosition.h"
#include "document/KeyTable.h"
#include "document/TableKeys.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrix {

class TableDocument;

// Whether two positions hold the same keys. Two that call one macro do: what
// the macro holds counts once, among the macros.
bool samePosition(const PositionKeys& a, const PositionKeys& b);
// Whether two macros mean the same: both unused, or both in use with one mode
// and the same keys.
bool sameMacro(const MacroKeys& a, const MacroKeys& b);

// Each side nullopt where its table has no such position or macro (another
// type, or no table at all).
struct PositionDifference {
    KeyPosition at;
    std::optional<PositionKeys> before, after;
};

struct MacroDifference {
    int number = 0; // from 1
    std::optional<MacroKeys> before, after;
};

struct TableDiff {
    std::vector<PositionDifference> positions; // level by level, row by row, as dump lists them
    std::vector<MacroDifference> macros;       // by number
    std::optional<TableType> typeBefore, typeAfter; // nullopt for no table
    std::string layoutBefore, layoutAfter;          // the "; Layout: " lines, empty for none

    bool typeDiffers() const { return typeBefore != typeAfter; }
    bool layoutDiffers() const { return layoutBefore != layoutAfter; }
    bool empty() const {
        return positions.empty() && macros.empty() && !typeDiffers() && !layoutDiffers();
    }
};

// A null table stands for none: a file added or deleted, whose other side's
// positions and macros in use all differ.
std::vector<PositionDifference> differingPositions(const KeyTable* before, const KeyTable* after);
std::vector<MacroDifference> differingMacros(const KeyTable* before, const KeyTable* after);

TableDiff compareTables(const TableDocument* before, const TableDocument* after);

} // namespace tavrix
