#include "document/TableDocument.h"
#include "SourceTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix {
namespace {

using test::FixedClock;
using test::RecordingReporter;
using Typed = TableDocument::Typed;

constexpr std::uint16_t keyA = 0x04, keyB = 0x05, keyC = 0x06, keyD = 0x07, keyE = 0x08;
constexpr std::uint16_t lShiftDown = 0xE1, lShiftUp = 0xE9;

// One press at a position: typed on the PC keyboard, or a mouse button.
struct Press {
    bool click = false;
    std::uint16_t code = 0;
};

Press typed(std::uint16_t code) {
    return {false, code};
}
Press clicked(std::uint16_t code) {
    return {true, code};
}

struct TypeKeyCase {
    const char* name;
    TableType type;
    KeyPosition at;
    std::vector<Press> before; // pressed first, whatever they come to
    Press press;
    Typed answer;
    std::vector<std::uint16_t> keys; // what the position holds afterwards
    int macro = 0;
};

const TableType bevra{Chip::Bevra, Matrix::M8x8, false};
const TableType bevraCombo{Chip::Bevra, Matrix::M8x8, true};
const TableType sylvo{Chip::Sylvo, Matrix::M8x8, false};
const TableType sylvoCombo{Chip::Sylvo, Matrix::M16x8, true};
const TableType mirsk{Chip::Mirsk, Matrix::M8x8, false};
const TableType pentra{Chip::Pentra, Matrix::M16x8, false};

const std::vector<TypeKeyCase> cases = {
    // The limit: a key typed past a full position starts the sequence again.
    {"BevraTakesOneKeyAndANewOneReplacesIt", bevra, {0, 1, 1}, {typed(keyA)}, typed(keyB),
     Typed::Stored, {keyB}},
    {"SylvoAddsBehindTheKeys", sylvo, {0, 2, 3}, {typed(keyA), typed(keyB)}, typed(keyC),
     Typed::Stored, {keyA, keyB, keyC}},
    {"SylvoStartsAgainPastEightKeys", sylvo, {0, 1, 1},
     {typed(keyA), typed(keyA), typed(keyA), typed(keyA), typed(keyA), typed(keyA), typed(keyA),
      typed(keyA)},
     typed(keyB), Typed::Stored, {keyB}},
    {"MirskRowSevenStartsAgainPastFourKeys", mirsk, {1, 7, 1},
     {typed(keyA), typed(keyB), typed(keyC), typed(keyD)}, typed(keyE), Typed::Stored, {keyE}},
    {"APositionTheTypeLacksTakesNothing", mirsk, {0, 7, 1}, {}, typed(keyA), Typed::Ignored, {}},
    // A modifier's release is a key of typing macros only.
    {"AStableSequenceIgnoresAReleasedModifier", sylvo, {0, 1, 1}, {typed(lShiftDown)},
     typed(lShiftUp), Typed::Ignored, {lShiftDown}},
    // Pentra: one key stays a key, a second makes the position a macro.
    {"PentraKeepsOneKeyInPlace", pentra, {0, 1, 1}, {}, typed(keyA), Typed::Stored, {keyA}},
    {"PentraMakesASecondKeyAMacro", pentra, {0, 1, 1}, {typed(keyA)}, typed(keyB), Typed::Stored,
     {keyA, keyB}, 1},
    {"PentraFillsTheMacroItCalls", pentra, {0, 1, 1}, {typed(keyA), typed(keyB)}, typed(keyC),
     Typed::Stored, {keyA, keyB, keyC}, 1},
    // Combo: a click on a recording key records the mouse button where it
    // cannot mean the key's sequence.
    {"BevraComboRecordsTheMouseButton", bevraCombo, {0, 1, 1}, {typed(keyA)},
     clicked(keyEdit::mouseRightCode), Typed::Stored, {keyEdit::mouseRightCode}},
    {"SylvoComboRecordsTheMouseButtonOnAnEmptyKey", sylvoCombo, {0, 1, 1}, {},
     clicked(keyEdit::mouseLeftCode), Typed::Stored, {keyEdit::mouseLeftCode}},
    {"SylvoComboOpensTheSequenceOfAKeyThatHoldsOne", sylvoCombo, {0, 1, 1}, {typed(keyA)},
     clicked(keyEdit::mouseLeftCode), Typed::OpensMacro, {keyA}},
    {"AClickOnAPlainBevraKeyDoesNothing", bevra, {0, 1, 1}, {typed(keyA)},
     clicked(keyEdit::mouseLeftCode), Typed::Ignored, {keyA}},
    {"AClickOnAPentraKeyOpensItsMacro", pentra, {0, 1, 1}, {}, clicked(keyEdit::mouseLeftCode),
     Typed::OpensMacro, {}},
};

class TypeKeyTest : public ::testing::TestWithParam<TypeKeyCase> {
protected:
    Typed press(const Press& p, KeyPosition at) {
        return p.click ? document.clickKey(at, p.code) : document.typeKey(at, p.code);
    }

    RecordingReporter reporter;
    FixedClock clock;
    TableDocument document{reporter, clock};
};

TEST_P(TypeKeyTest, ThePositionHoldsWhatTheRulesMakeOfThePress) {
    const TypeKeyCase& c = GetParam();
    document.newTable(c.type, "keys.asm");
    for (const Press& p : c.before)
        press(p, c.at);
    std::vector<KeyPosition> told;
    document.observe([&](const std::vector<KeyPosition>& positions, bool) { told = positions; });
    EXPECT_EQ(press(c.press, c.at), c.answer);
    const PositionKeys held = document.keysAt(c.at);
    EXPECT_EQ(held.keys, c.keys);
    EXPECT_EQ(held.macro, c.macro);
    // Only a press that changed the table is told, and it names the position.
    const bool changed = c.answer == Typed::Stored;
    EXPECT_EQ(told, changed ? std::vector<KeyPosition>{c.at} : std::vector<KeyPosition>{});
}

INSTANTIATE_TEST_SUITE_P(Presses, TypeKeyTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The typing mode of a macro records a modifier's release as a key.
TEST_F(TypeKeyTest, ATypingMacroRecordsTheRelease) {
    document.newTable(pentra, "keys.asm");
    const KeyPosition at{0, 1, 1};
    document.enterKeys(at, {lShiftDown, keyA}, false);
    EXPECT_EQ(document.typeKey(at, lShiftUp), Typed::Stored);
    EXPECT_EQ(document.keysAt(at).keys, (std::vector<std::uint16_t>{lShiftDown, keyA, lShiftUp}));
    EXPECT_FALSE(document.keysAt(at).stable);
}

// With every macro in use, a second key has nowhere to go: the position is
// emptied and the caller told so.
TEST_F(TypeKeyTest, ASecondKeyWithNoMacroFreeEmptiesThePosition) {
    document.newTable(pentra, "keys.asm");
    std::vector<KeyPosition> positions;
    forEachPosition(pentra, [&](KeyPosition at) { positions.push_back(at); });
    for (int n = 0; n < macroCount(Chip::Pentra); ++n)
        document.enterKeys(positions[static_cast<std::size_t>(n)], {keyA, keyB});
    const KeyPosition last = positions.back();
    document.typeKey(last, keyA);
    EXPECT_EQ(document.typeKey(last, keyB), Typed::OutOfMacros);
    EXPECT_TRUE(document.keysAt(last).empty());
}

} // namespace
} // namespace tavrix
