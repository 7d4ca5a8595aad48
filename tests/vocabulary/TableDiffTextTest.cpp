// The comparison of two images as its lines say it, for what the tool's
// fixtures do not show: macros compared by what they mean.

#include "vocabulary/TableDiffText.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavrix {
namespace {

constexpr TableType pentra{Chip::Pentra, Matrix::M16x8, false};

// A Pentra table whose Normal row 1, column 1 calls macro 1 (L-Shift, A,
// typing), changed by `change`.
KeyTable pentraTable(const std::function<void(KeyTable&)>& change = {}) {
    // In a macro slot the first byte is the mode, 1 for typing and 0 for stable, and the key codes
    // follow it.
    KeyTable table;
    setTableType(table, pentra);
    table.bytes[0] = macroCode(1);
    table.bytes[macroSlotOffset(1)] = 1;
    table.bytes[macroSlotOffset(1) + 1] = 0xE1;
    table.bytes[macroSlotOffset(1) + 2] = 0x04;
    // The "alike" case passes an empty function, and calling that would throw.
    if (change)
        change(table);
    // Runs after the change, because a change can move the call to another macro.
    recountMacrosInUse(table);
    return table;
}

std::vector<std::string> lines(const KeyTable& before, const KeyTable& after) {
    const TableDiff diff{differingPositions(&before, &after),
                         differingMacros(&before, &after),
                         before.tableType,
                         after.tableType,
                         {},
                         {}};
    return diffLines(diff, "a.asm", "b.asm");
}

// The mode is named in a macro's line only when the keys are the same; when keys differ, the line
// shows the keys alone. Each case compares the plain table with a changed one, so the left side is
// always macro 1 with L-Shift and A.
TEST(TableDiffText, MacrosCountByWhatTheyMean) {
    struct Case {
        const char* what;
        std::function<void(KeyTable&)> change;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"alike", {}, {}},
        {"only the mode: it shows",
         [](KeyTable& t) { t.bytes[macroSlotOffset(1)] = 0; },
         {"macro 1: (typing) L-Shift | A -> (stable) L-Shift | A"}},
        {"the keys: the key that calls the macro is not listed again",
         [](KeyTable& t) { t.bytes[macroSlotOffset(1) + 2] = 0; },
         {"macro 1: L-Shift | A -> L-Shift"}},
        {"the same keys in another macro: the key calls another one",
         [](KeyTable& t) {
             // The copy comes before the clearing, or slot 2 would receive zeros. Byte 0 then
             // calls macro 2, so the position is listed as well as both slots.
             std::copy_n(t.bytes.begin() + macroSlotOffset(1), macroSlotSize,
                         t.bytes.begin() + macroSlotOffset(2));
             std::fill_n(t.bytes.begin() + macroSlotOffset(1), macroSlotSize, 0);
             t.bytes[0] = macroCode(2);
         },
         {"Normal row 0 col 0: macro 1 (typing): L-Shift | A -> macro 2 (typing): L-Shift | A",
          "macro 1: L-Shift | A -> (unused)", "macro 2: (unused) -> L-Shift | A"}},
        {"a slot no key calls, whatever it holds",
         [](KeyTable& t) { t.bytes[macroSlotOffset(5) + 1] = 0x05; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines(pentraTable(), pentraTable(c.change)), c.lines);
    }
}

} // namespace
} // namespace tavrix
