#include "document/ConversionLosses.h"

#include "document/HeaderBlock.h"
#include "document/KeyPosition.h"
#include "document/TableKeys.h"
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
    Run(std::string rest, LossList list)
        : m_rest(std::move(rest)), m_whole(list == LossList::Whole) {}
    void add(std::string line) { m_lines.push_back(std::move(line)); }
    void appendTo(std::vector<std::string>& out) const {
        constexpr std::size_t listed = 10;
        if (m_whole || m_lines.size() <= listed + 1) {
            out.insert(out.end(), m_lines.begin(), m_lines.end());
            return;
        }
        out.insert(out.end(), m_lines.begin(), m_lines.begin() + listed);
        out.push_back(std::to_string(m_lines.size() - listed) + " more " + m_rest);
    }

private:
    std::string m_rest;
    bool m_whole;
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

bool keepsOnlyTheFirstKey(const PositionKeys& before, const PositionKeys& after) {
    return before.macro == 0 && after.macro == 0 && before.keys.size() > 1 &&
           after.keys.size() == 1 && after.keys.front() == before.keys.front();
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

// What `converted`, the conversion of `table`, no longer holds.
std::vector<std::string> lossesOf(const KeyTable& table, const KeyTable& converted, LossList list) {
    const TableType from = table.tableType;
    const TableType to = converted.tableType;

    std::array<int, maxLevels> inUseOnLostLevel{};
    std::array<bool, maxMacros> called{};
    Run shortened("positions keep only their first key.", list);
    Run callsEmptied("positions that call a macro become empty.", list);
    Run emptied("positions lose their keys.", list);
    Run changed("positions hold other keys.", list);
    forEachPosition(from, [&](KeyPosition at) {
        const PositionKeys old = keysAt(table, at);
        if (old.empty())
            return;
        if (old.macro > 0)
            called[old.macro - 1] = true;
        if (!hasLevel(to, at.level)) {
            ++inUseOnLostLevel[at.level];
            return;
        }
        // A position keeps its level, row and column; one the new type lacks
        // (Mirsk rows 7 and 8 off the FN1 level) holds nothing.
        const PositionKeys now = keysAt(converted, at);
        if (now == old)
            return;
        const std::string name = positionName(at);
        const std::size_t keyCount = old.keys.size();
        if (now.empty() && old.macro > 0) {
            callsEmptied.add(name + " calls macro " + std::to_string(old.macro) +
                             " and becomes empty.");
        } else if (now.empty() && keyCount == 1) {
            emptied.add(name + " loses its key.");
        } else if (now.empty()) {
            emptied.add(name + " loses its " + std::to_string(keyCount) + " keys.");
        } else if (keepsOnlyTheFirstKey(old, now)) {
            shortened.add(name + " keeps only the first of its " + std::to_string(keyCount) +
                          " keys.");
        } else {
            changed.add(name + " holds other keys after the conversion.");
        }
    });

    std::vector<std::string> losses;
    if (to.matrix != from.matrix)
        losses.push_back("The matrix changes from " + matrixName(from.matrix) + " to " +
                         matrixName(to.matrix) + ".");
    if (from.combo && comboAllowed(from) && !to.combo && comboAllowed(to))
        losses.push_back("Combo is dropped: the converted table has no mouse buttons.");
    else if (from.combo && comboAllowed(from) && !to.combo)
        losses.push_back("Combo is dropped: " + tablesOf(to) + " have no mouse buttons.");
    for (int level = 0; level < maxLevels; ++level)
        if (inUseOnLostLevel[level] > 0)
            losses.push_back("The " + std::string(levelName(level)) + " level is dropped with " +
                             counted(inUseOnLostLevel[level], "position", "positions") +
                             " in use: " + tablesOf(to) + " have no " +
                             std::string(levelName(level)) + " level.");
    Run macros("macros are dropped.", list);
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

} // namespace

std::vector<std::string> conversionLosses(const KeyTable& table, Chip target, LossList list) {
    KeyTable converted = table;
    KeptMessage refusal;
    if (!convertTableType(converted, target, refusal))
        return {};
    return lossesOf(table, converted, list);
}

std::vector<std::string> conversionLosses(const KeyTable& table, TableType target, LossList list) {
    KeyTable converted = table;
    KeptMessage refusal;
    if (!convertTableType(converted, target, refusal))
        return {};
    return lossesOf(table, converted, list);
}

} // namespace tavrix
