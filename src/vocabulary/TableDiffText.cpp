/*
 * Turns a table comparison into lines of text. Positions and macros share changeText, which is
 * handed the function that words one side; type and layout are worded directly, as both sides
 * always have a value to show.
 */
#include "vocabulary/TableDiffText.h"

#include "document/HeaderBlock.h"
#include "vocabulary/KeysText.h"

namespace tavrix {
namespace {

// "A -> L-Ctrl", "only in b.asm: Esc".
template <typename Item, typename Text>
std::string changeText(const std::optional<Item>& before, const std::optional<Item>& after,
                       const std::string& a, const std::string& b, Text text) {
    if (before && after)
        return text(*before) + " -> " + text(*after);
    // At least one side must be present: with no before, after is read unchecked.
    return before ? "only in " + a + ": " + text(*before) : "only in " + b + ": " + text(*after);
}

std::string positionText(const PositionKeys& keys) {
    return keys.empty() ? "(empty)" : positionKeysText(keys);
}

std::string typeText(const std::optional<TableType>& type) {
    return type ? tableTypeName(*type) : "(no table)";
}

std::string layoutText(const std::string& layout) {
    return layout.empty() ? "(none)" : layout;
}

} // namespace

std::string positionChangeLine(const PositionDifference& change, const std::string& a,
                               const std::string& b) {
    return positionName(change.at) + ": " +
           changeText(change.before, change.after, a, b, positionText);
}

std::string macroChangeLine(const MacroDifference& change, const std::string& a,
                            const std::string& b) {
    // The mode shows where it is all that differs, or part of it.
    const bool modes = change.before && change.after && change.before->inUse &&
                       change.after->inUse && change.before->stable != change.after->stable;
    // With equal keys and different modes this gives "(stable) A -> (typing) A"; without the mode
    // both sides would read the same. If a side is missing or unused, modes is false and no mode
    // is shown.
    const auto macroText = [modes](const MacroKeys& macro) {
        return (modes ? (macro.stable ? "(stable) " : "(typing) ") : "") + macroKeysText(macro);
    };
    return "macro " + std::to_string(change.number) + ": " +
           changeText(change.before, change.after, a, b, macroText);
}

std::vector<std::string> headerChangeLines(const TableDiff& diff) {
    std::vector<std::string> lines;
    if (diff.typeDiffers())
        lines.push_back("type: " + typeText(diff.typeBefore) + " -> " + typeText(diff.typeAfter));
    if (diff.layoutDiffers())
        lines.push_back("layout: " + layoutText(diff.layoutBefore) + " -> " +
                        layoutText(diff.layoutAfter));
    return lines;
}

std::vector<std::string> diffLines(const TableDiff& diff, const std::string& a,
                                   const std::string& b) {
    std::vector<std::string> lines;
    for (const PositionDifference& change : diff.positions)
        lines.push_back(positionChangeLine(change, a, b));
    for (const MacroDifference& change : diff.macros)
        lines.push_back(macroChangeLine(change, a, b));
    // The reference is not const so that each string can be moved out of the temporary vector,
    // which lives until the loop ends.
    for (std::string& line : headerChangeLines(diff))
        lines.push_back(std::move(line));
    return lines;
}

} // namespace tavrix
