#include "document/ConversionLosses.h"

#include "document/CoreText.h"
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
    // The line that counts the rest, for a count; a function, so that each
    // kind's sentence stands whole in the catalogue with its plural forms.
    using RestText = std::string (*)(int count);
    Run(RestText rest, LossList list) : m_rest(rest), m_whole(list == LossList::Whole) {}
    void add(std::string line) { m_lines.push_back(std::move(line)); }
    void appendTo(std::vector<std::string>& out) const {
        constexpr std::size_t listed = 10;
        // Eleven lines come out whole; twelve give ten and a count of 2, the smallest rest m_rest
        // is called with.
        if (m_whole || m_lines.size() <= listed + 1) {
            out.insert(out.end(), m_lines.begin(), m_lines.end());
            return;
        }
        out.insert(out.end(), m_lines.begin(), m_lines.begin() + listed);
        out.push_back(m_rest(static_cast<int>(m_lines.size() - listed)));
    }

private:
    RestText m_rest;
    // Set for LossList::Whole: appendTo then writes each line and never calls m_rest.
    bool m_whole;
    std::vector<std::string> m_lines;
};

// "Tavrix Sylvo 16x8 tables".
std::string tablesOf(TableType type) {
    return fillArguments(coreText("ConversionLosses", "%1 %2 tables"),
                         {chipNames[type.chip], matrixName(type.matrix)});
}

std::string levelDroppedLine(int level, int inUse, TableType to) {
    const std::string_view name = levelName(level);
    // One position has a sentence of its own because coreText without a translate hook only fills
    // in the number, which would read "1 positions". The count is filled here, "%1" and "%2"
    // afterwards by fillArguments.
    const std::string text =
        inUse == 1
            ? coreText("ConversionLosses",
                       "The %1 level is dropped with 1 position in use: %2 have no %1 level.")
            : coreText("ConversionLosses",
                       "The %1 level is dropped with %Ln positions in use: %2 have no %1 "
                       "level.",
                       nullptr, inUse);
    return fillArguments(text, {name, tablesOf(to)});
}

// Keys A, B, C that become A alone qualify; B alone, or A and B, do not and are told as other
// keys. A macro call on either side rules the case out.
bool keepsOnlyTheFirstKey(const PositionKeys& before, const PositionKeys& after) {
    return before.macro == 0 && after.macro == 0 && before.keys.size() > 1 &&
           after.keys.size() == 1 && after.keys.front() == before.keys.front();
}

// The slot's first byte is skipped, so a slot with nothing set but that byte counts as holding no
// keys. n counts from 1.
bool macroHoldsKeys(const TableImage& image, int n) {
    const auto keys = image.begin() + macroSlotOffset(n) + 1;
    return std::any_of(keys, keys + maxMacroKeys, [](std::uint8_t b) { return b != 0; });
}

// A number beyond the new chip's macro count is lost even if its bytes still stand in the image,
// hence the test of n besides the comparison. The whole slot is compared, first byte included.
bool macroCarried(const KeyTable& before, const KeyTable& after, int n) {
    const auto slot = before.bytes.begin() + macroSlotOffset(n);
    return n <= macroCount(after.tableType.chip) &&
           std::equal(slot, slot + macroSlotSize, after.bytes.begin() + macroSlotOffset(n));
}

// What `converted`, the conversion of `table`, no longer holds.
std::vector<std::string> lossesOf(const KeyTable& table, const KeyTable& converted, LossList list) {
    const TableType from = table.tableType;
    const TableType to = converted.tableType;

    // Filled by the walk below and read after it. Both are sized to the maximum, so one size
    // serves whatever the type; called is indexed by the macro number minus one.
    std::array<int, maxLevels> inUseOnLostLevel{};
    std::array<bool, maxMacros> called{};
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // RestText.
    Run shortened(
        [](int n) {
            return coreText("ConversionLosses", "%Ln more positions keep only their first key.",
                            nullptr, n);
        },
        list);
    Run callsEmptied(
        [](int n) {
            return coreText("ConversionLosses",
                            "%Ln more positions that call a macro become empty.", nullptr, n);
        },
        list);
    Run emptied(
        [](int n) {
            return coreText("ConversionLosses", "%Ln more positions lose their keys.", nullptr, n);
        },
        list);
    Run changed(
        [](int n) {
            return coreText("ConversionLosses", "%Ln more positions hold other keys.", nullptr, n);
        },
        list);
    // Only positions of the old type are visited: one that the new type alone has cannot lose
    // anything.
    forEachPosition(from, [&](KeyPosition at) {
        const PositionKeys old = keysAt(table, at);
        if (old.empty())
            return;
        // Marked before the level test returns, so that a macro called only from a dropped level
        // is still told when it is lost.
        if (old.macro > 0)
            called[old.macro - 1] = true;
        // Positions on a lost level are only counted: the level gets one line instead of one for
        // each position.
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
        // The order of the tests matters. The first three take the positions that end up empty, a
        // macro call before any look at the key count, so the last two deal only with positions
        // that still hold something.
        if (now.empty() && old.macro > 0) {
            callsEmptied.add(
                fillArguments(coreText("ConversionLosses", "%1 calls macro %2 and becomes empty."),
                              {name, std::to_string(old.macro)}));
        } else if (now.empty() && keyCount == 1) {
            emptied.add(fillArguments(coreText("ConversionLosses", "%1 loses its key."), {name}));
        } else if (now.empty()) {
            emptied.add(fillArguments(
                coreText("ConversionLosses", "%1 loses its %Ln keys.", nullptr, int(keyCount)),
                {name}));
        } else if (keepsOnlyTheFirstKey(old, now)) {
            shortened.add(fillArguments(coreText("ConversionLosses",
                                                 "%1 keeps only the first of its %Ln keys.",
                                                 nullptr, int(keyCount)),
                                        {name}));
        } else {
            changed.add(fillArguments(
                coreText("ConversionLosses", "%1 holds other keys after the conversion."), {name}));
        }
    });

    std::vector<std::string> losses;
    if (to.matrix != from.matrix)
        losses.push_back(
            fillArguments(coreText("ConversionLosses", "The matrix changes from %1 to %2."),
                          {matrixName(from.matrix), matrixName(to.matrix)}));
    // The flag counts only where comboAllowed(from) holds, so one set on a type without Combo is
    // no loss. The first text is for a target that could have Combo, the second for one that
    // cannot.
    if (from.combo && comboAllowed(from) && !to.combo && comboAllowed(to))
        losses.push_back(coreText("ConversionLosses",
                                  "Combo is dropped: the converted table has no mouse buttons."));
    else if (from.combo && comboAllowed(from) && !to.combo)
        losses.push_back(fillArguments(
            coreText("ConversionLosses", "Combo is dropped: %1 have no mouse buttons."),
            {tablesOf(to)}));
    for (int level = 0; level < maxLevels; ++level)
        if (inUseOnLostLevel[level] > 0)
            losses.push_back(levelDroppedLine(level, inUseOnLostLevel[level], to));
    Run macros(
        [](int n) {
            return coreText("ConversionLosses", "%Ln more macros are dropped.", nullptr, n);
        },
        list);
    const int macrosKept = macroCount(to.chip);
    for (int n = 1; n <= macroCount(from.chip); ++n) {
        // A macro without keys is still told when a position calls it, and one with keys even when
        // nothing does. One with neither is passed over although its number may go.
        if ((!called[n - 1] && !macroHoldsKeys(table.bytes, n)) ||
            macroCarried(table, converted, n))
            continue;
        const std::string macro = std::to_string(n);
        // If the new type kept 8 macros, macro 9 would get the second text, "1 to 8 only", and
        // macro 8 with altered bytes the third. None kept needs the first, since "1 to 0" says
        // nothing.
        if (n > macrosKept && macrosKept == 0)
            macros.add(fillArguments(
                coreText("ConversionLosses", "Macro %1 is dropped: %2 have no macros."),
                {macro, tablesOf(to)}));
        else if (n > macrosKept)
            macros.add(fillArguments(
                coreText("ConversionLosses", "Macro %1 is dropped: %2 hold macros 1 to %3 only."),
                {macro, tablesOf(to), std::to_string(macrosKept)}));
        else
            macros.add(fillArguments(
                coreText("ConversionLosses", "Macro %1 does not carry over as it stands."),
                {macro}));
    }
    // Macros are gathered last but listed first, ahead of the position lines. Each Run applies the
    // limit of ten by itself, and an empty one adds nothing.
    for (const Run* run : {&macros, &shortened, &callsEmptied, &emptied, &changed})
        run->appendTo(losses);
    return losses;
}

} // namespace

std::vector<std::string> conversionLosses(const KeyTable& table, Chip target, LossList list) {
    KeyTable converted = table;
    // The refusal ends with this variable. An empty result therefore means either no loss or no
    // conversion, and the caller must still heed what convertTableType answers.
    KeptMessage refusal;
    if (!convertTableType(converted, target, refusal))
        return {};
    return lossesOf(table, converted, list);
}

// Differs from the Chip overload only in the convertTableType that target's type selects; a change
// to one body belongs in the other.
std::vector<std::string> conversionLosses(const KeyTable& table, TableType target, LossList list) {
    KeyTable converted = table;
    KeptMessage refusal;
    if (!convertTableType(converted, target, refusal))
        return {};
    return lossesOf(table, converted, list);
}

} // namespace tavrix
