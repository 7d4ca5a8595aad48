/*
 * Lists where two tables differ, position by position and macro by macro. compareTables takes the
 * tables out of their documents; differingPositions and differingMacros then walk the largest grid
 * and macro range instead of either table's own. positionOf and macroOf turn whatever a side lacks
 * into nullopt, and differ decides, using samePosition or sameMacro when both sides are there.
 */
#include "document/TableDiff.h"

#include "document/TableDocument.h"

namespace tavrix {
namespace {

std::optional<PositionKeys> positionOf(const KeyTable* table, KeyPosition at) {
    // The null test must come first, as the type is read through the pointer; keysAt is then asked
    // only for places this type has.
    if (!table || !keyOffset(table->tableType, at.level, at.row, at.column))
        return std::nullopt;
    return keysAt(*table, at);
}

std::optional<MacroKeys> macroOf(const KeyTable* table, int number) {
    // Only the upper bound is tested; differingMacros counts from 1.
    if (!table || number > macroCount(table->tableType.chip))
        return std::nullopt;
    return macroAt(*table, number);
}

// A side that lacks the position or macro differs only where the other uses it.
template <typename Item, typename Same, typename InUse>
bool differ(const std::optional<Item>& before, const std::optional<Item>& after, Same same,
            InUse inUse) {
    if (before && after)
        return !same(*before, *after);
    // A position that one type lacks and the other leaves empty is no difference, nor is one that
    // both lack.
    return (before && inUse(*before)) || (after && inUse(*after));
}

} // namespace

bool samePosition(const PositionKeys& a, const PositionKeys& b) {
    // Equal macro numbers count only above 0; otherwise the whole contents decide.
    return (a.macro > 0 && a.macro == b.macro) || a == b;
}

bool sameMacro(const MacroKeys& a, const MacroKeys& b) {
    // Keys or a mode left in two unused macros are ignored.
    return a.inUse == b.inUse && (!a.inUse || (a.stable == b.stable && a.keys == b.keys));
}

std::vector<PositionDifference> differingPositions(const KeyTable* before, const KeyTable* after) {
    std::vector<PositionDifference> differences;
    for (int level = 0; level < maxLevels; ++level)
        for (int row = 1; row <= maxRows; ++row)
            for (int column = 1; column <= maxColumns; ++column) {
                // Levels count from 0, rows and columns from 1.
                const KeyPosition at{level, row, column};
                std::optional<PositionKeys> a = positionOf(before, at);
                std::optional<PositionKeys> b = positionOf(after, at);
                // differ has finished reading both sides before they are moved into the list.
                if (differ(a, b, samePosition,
                           [](const PositionKeys& keys) { return !keys.empty(); }))
                    differences.push_back({at, std::move(a), std::move(b)});
            }
    return differences;
}

std::vector<MacroDifference> differingMacros(const KeyTable* before, const KeyTable* after) {
    std::vector<MacroDifference> differences;
    for (int number = 1; number <= maxMacros; ++number) {
        std::optional<MacroKeys> a = macroOf(before, number);
        std::optional<MacroKeys> b = macroOf(after, number);
        if (differ(a, b, sameMacro, [](const MacroKeys& macro) { return macro.inUse; }))
            differences.push_back({number, std::move(a), std::move(b)});
    }
    return differences;
}

TableDiff compareTables(const TableDocument* before, const TableDocument* after) {
    const KeyTable* a = before ? &before->table() : nullptr;
    const KeyTable* b = after ? &after->table() : nullptr;
    TableDiff diff{differingPositions(a, b), differingMacros(a, b), {}, {}, {}, {}};
    if (a)
        diff.typeBefore = a->tableType;
    if (b)
        diff.typeAfter = b->tableType;
    // No document and a document without a layout both give an empty string, so only the types
    // tell those two apart.
    diff.layoutBefore = before ? before->layoutPath() : std::string();
    diff.layoutAfter = after ? after->layoutPath() : std::string();
    return diff;
}

} // namespace tavrix
