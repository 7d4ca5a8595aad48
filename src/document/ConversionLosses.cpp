#include "document/ConversionLosses.h"

#include "document/HeaderBlock.h"
#include "document/KeyGrid.h"
#include "document/KeyPosition.h"
#include "document/PlainGrid.h"
#include "document/TypeConversion.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tavrix {
namespace {

// Lines of one kind: the first ten are listed, a longer run ends in a count of
// the rest ("25 more positions lose their keys."). A count is never of one:
// the line it would stand for takes its place.
class Run {
public:
    explicit Run(std::string rest) : m_rest(std::move(rest)) {}
    void add(std::string line) { m_lines.push_back(std::move(line)); }
    void appendTo(std::vector<std::string>& out) const {
        constexpr std::size_t listed = 10;
        if (m_lines.size() <= listed + 1) {
            out.insert(out.end(), m_lines.begin(), m_lines.end());
            return;
        }
        out.insert(out.end(), m_lines.begin(), m_lines.begin() + listed);
        out.push_back(std::to_string(m_lines.size() - listed) + " more " + m_rest);
    }

private:
    std::string m_rest;
    std::vector<std::string> m_lines;
};

std::string matrixName(Matrix matrix) {
    return std::to_string(matrixRows(matrix)) + "x" + std::to_string(matrixColumns(matrix));
}

// "Tavrix Sylvo 16x8 tables".
std::string tablesOf(TableType type) {
    return std::string(chipNames[type.chip]) + " " + matrixName(type.matrix) + " tables";
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

bool holdsAnything(const PlainSlot& slot) {
    return slot.keyCount() > 0 || slot.macro() > 0;
}

bool holdsTheSame(const PlainSlot& a, const PlainSlot& b) {
    return a.keys == b.keys && a.macro() == b.macro() &&
           (a.macro() == 0 || a.stable() == b.stable());
}

bool keepsOnlyTheFirstKey(const PlainSlot& before, const PlainSlot& after) {
    return before.macro() == 0 && after.macro() == 0 && before.keyCount() > 1 &&
           after.keyCount() == 1 && after.keyCode(0) == before.keyCode(0);
}

// The key positions as the editor's grid shows them. Loading recounts
// macrosInUse, hence the copy.
PlainGrid gridOf(KeyTable table) {
    PlainGrid grid(table.tableType);
    imageToGrid(table, grid);
    return grid;
}

bool macroHoldsKeys(const TableImage& image, int n) {
    const auto keys = image.begin() + macroSlotOffset(n) + 1;
    return std::any_of(keys, keys + maxMacroKeys, [](std::uint8_t b) { return b != 0; });
}

bool macroCarried(const KeyTable& before, const KeyTable& after, int n) {
    const auto slot = before.bytes.begin() + macroSlotOffset(n);
    return n <= macroCount(after.tableType.chip) &&
           std::equal(slot, slot + macroSlotSize, after.bytes.begin() + macroSlotOffset(n));
}

} // namespace

std::vector<std::string> conversionLosses(const KeyTable& table, Chip target) {
    KeyTable converted = table;
    KeptMessage refusal;
    if (!convertTableType(converted, target, refusal))
        return {};
    const TableType from = table.tableType;
    const TableType to = converted.tableType;
    PlainGrid before = gridOf(table);
    PlainGrid after = gridOf(converted);

    std::array<int, maxLevels> inUseOnLostLevel{};
    std::array<bool, maxMacros> called{};
    Run shortened("positions keep only their first key.");
    Run callsEmptied("positions that call a macro become empty.");
    Run emptied("positions lose their keys.");
    Run changed("positions hold other keys.");
    for (int level = 0; level < levelCount(from); ++level)
        for (int row = 1; row <= matrixRows(from.matrix); ++row)
            for (int column = 1; column <= matrixColumns(from.matrix); ++column) {
                const PlainSlot& old = before.at(level, row, column);
                if (!keyOffset(from, level, row, column) || !holdsAnything(old))
                    continue;
                if (old.macro() > 0)
                    called[old.macro() - 1] = true;
                if (!hasLevel(to, level)) {
                    ++inUseOnLostLevel[level];
                    continue;
                }
                // A position keeps its level, row and column; one the new type
                // lacks (Mirsk rows 7 and 8 off the FN1 level) holds nothing.
                const bool present = keyOffset(to, level, row, column).has_value();
                const PlainSlot& now = after.at(level, row, column);
                if (present && holdsTheSame(old, now))
                    continue;
                const std::string name = positionName({level, row, column});
                const bool empty = !present || !holdsAnything(now);
                if (empty && old.macro() > 0) {
                    callsEmptied.add(name + " calls macro " + std::to_string(old.macro()) +
                                     " and becomes empty.");
                } else if (empty && old.keyCount() == 1) {
                    emptied.add(name + " loses its key.");
                } else if (empty) {
                    emptied.add(name + " loses its " + std::to_string(old.keyCount()) + " keys.");
                } else if (keepsOnlyTheFirstKey(old, now)) {
                    shortened.add(name + " keeps only the first of its " +
                                  std::to_string(old.keyCount()) + " keys.");
                } else {
                    changed.add(name + " holds other keys after the conversion.");
                }
            }

    std::vector<std::string> losses;
    if (to.matrix != from.matrix)
        losses.push_back("The matrix changes from " + matrixName(from.matrix) + " to " +
                         matrixName(to.matrix) + ".");
    if (from.combo && comboAllowed(from) && !to.combo)
        losses.push_back("Combo is dropped: " + tablesOf(to) + " have no mouse buttons.");
    for (int level = 0; level < maxLevels; ++level)
        if (inUseOnLostLevel[level] > 0)
            losses.push_back("The " + std::string(levelName(level)) + " level is dropped with " +
                             counted(inUseOnLostLevel[level], "position", "positions") +
                             " in use: " + tablesOf(to) + " have no " +
                             std::string(levelName(level)) + " level.");
    Run macros("macros are dropped.");
    const int macrosKept = macroCount(to.chip);
    for (int n = 1; n <= macroCount(from.chip); ++n) {
        if ((!called[n - 1] && !macroHoldsKeys(table.bytes, n)) ||
            macroCarried(table, converted, n))
            continue;
        const std::string macro = "Macro " + std::to_string(n);
        if (n > macrosKept && macrosKept == 0)
            macros.add(macro + " is dropped: " + tablesOf(to) + " have no macros.");
        else if (n > macrosKept)
            macros.add(macro + " is dropped: " + tablesOf(to) + " hold macros 1 to " +
                       std::to_string(macrosKept) + " only.");
        else
            macros.add(macro + " does not carry over as it stands.");
    }
    for (const Run* run : {&macros, &shortened, &callsEmptied, &emptied, &changed})
        run->appendTo(losses);
    return losses;
}

} // namespace tavrix
