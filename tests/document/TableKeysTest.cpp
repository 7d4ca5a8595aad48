// The key edits: what each does to a table's positions and macros, and the
// document's edit scope and change notice around them.

#include "document/TableEdit.h"
#include "document/TableKeys.h"

#include "FixedClock.h"
#include "TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

using Keys = std::vector<std::uint16_t>;
using keyEdit::Entry;

// Starts from a fresh KeyTable. The tests rely on its image being all zero, since they set only
// the bytes they need.
KeyTable tableOf(TableType type) {
    KeyTable table;
    setTableType(table, type);
    return table;
}

// The byte areas that hold key positions, type by type, as the layout gives
// them; everything else of the image below the macro slots belongs to no key.
struct LayoutCase {
    TableType type;
    // Both ends are inclusive. The areas must ascend without overlapping, because the test passes
    // through them once alongside the offsets.
    std::vector<std::pair<int, int>> keyAreas; // first and last offset
};

// An area spans levels times positions times bytes per position: Sylvo 8x8 has 3 * 64 * 8 = 1536
// bytes, so it ends at 1535. Mirsk is split: rows 1 to 6 take 6 * 8 * 8 = 384 bytes at the start
// of each 512-byte level, and rows 7 and 8 of level 1 take 2 * 8 * 4 = 64 bytes from 1536.
const LayoutCase layoutCases[] = {
    {{Chip::Bevra, Matrix::M8x8}, {{0, 191}}},
    {{Chip::Bevra, Matrix::M16x8}, {{0, 255}}},
    {{Chip::Bevra, Matrix::M20x12}, {{0, 239}}},
    {{Chip::Sylvo, Matrix::M8x8}, {{0, 1535}}},
    {{Chip::Sylvo, Matrix::M16x8}, {{0, 2047}}},
    {{Chip::Sylvo, Matrix::M20x12}, {{0, 1919}}},
    {{Chip::Pentra, Matrix::M16x8}, {{0, 383}}},
    {{Chip::Pentra, Matrix::M20x12}, {{0, 239}}},
    {{Chip::Quesk, Matrix::M16x8}, {{0, 383}}},
    {{Chip::Quesk, Matrix::M20x12}, {{0, 239}}},
    {{Chip::Mirsk, Matrix::M8x8}, {{0, 383}, {512, 895}, {1024, 1407}, {1536, 1599}}},
};

// A key code that is never 0 and never a macro code.
std::uint8_t keyAt(int offset) {
    // The remainder is taken first, so the codes run from 0x04 to 0x63 and start again at 0x04 for
    // offset 96, well below the first macro code 0xB0.
    return static_cast<std::uint8_t>(0x04 + offset % 0x60);
}

using test::typeName;

TEST(TableImage, KeyBytesStayAndEverythingElseBecomesZero) {
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(typeName(c.type));
        KeyTable full = tableOf(c.type);
        for (auto [first, last] : c.keyAreas)
            for (int i = first; i <= last; ++i)
                full.bytes[i] = keyAt(i);
        // With no zero among the key bytes there is nothing to close up, so the image has to come
        // back byte for byte.
        KeyTable normalized = full;
        normalizeImage(normalized);
        EXPECT_EQ(normalized.bytes, full.bytes);

        KeyTable spaces = tableOf(c.type);
        // This fills the macro slots and the gaps as well. 0x2C is no macro code, so no slot is
        // called and the slots must be cleared too.
        spaces.bytes.fill(0x2C);
        normalizeImage(spaces);
        int area = 0;
        for (int i = 0; i < imageSize; ++i) {
            // Moves on once the offset has passed the area's inclusive end. For Mirsk, offset 384
            // leaves the first area, and 384 to 511 then lie before the next start, 512, so they
            // expect 0. Behind the last area the index equals the size, which makes the rest of
            // the image no key.
            while (area < static_cast<int>(c.keyAreas.size()) && i > c.keyAreas[area].second)
                ++area;
            const bool isKey =
                area < static_cast<int>(c.keyAreas.size()) && i >= c.keyAreas[area].first;
            ASSERT_EQ(spaces.bytes[i], isKey ? 0x2C : 0) << "offset " << i;
        }
    }
}

TEST(TableImage, WorkedOffsetsAreTheirPositions) {
    struct Case {
        TableType type;
        KeyPosition at;
        int offset;
    };
    // Levels count from 0, rows and columns from 1. Bevra {2, 8, 8} is 2 * 64 + 7 * 8 + 7 = 191;
    // Mirsk {2, 6, 8} is 1024 + 47 * 8 = 1400; Mirsk {1, 8, 8} lies in the four-byte rows at 1536
    // + 15 * 4 = 1596.
    const Case cases[] = {
        {{Chip::Bevra, Matrix::M8x8}, {2, 8, 8}, 191},
        {{Chip::Sylvo, Matrix::M16x8}, {1, 1, 1}, 1024},
        {{Chip::Pentra, Matrix::M20x12}, {0, 20, 12}, 239},
        {{Chip::Mirsk, Matrix::M8x8}, {2, 6, 8}, 1400},
        {{Chip::Mirsk, Matrix::M8x8}, {1, 8, 8}, 1596},
        {{Chip::Mirsk, Matrix::M8x8}, {1, 7, 1}, 1536},
        {{Chip::Mirsk, Matrix::M8x8}, {1, 1, 1}, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(typeName(c.type) + " offset " + std::to_string(c.offset));
        KeyTable table = tableOf(c.type);
        // The byte is set behind the functions' backs, so that reading is checked against the
        // layout first and writing against the same offset afterwards. A round trip alone would
        // pass with a wrong offset used on both sides.
        table.bytes[c.offset] = 0x1E;
        EXPECT_EQ(keysAt(table, c.at).keys, Keys{0x1E});
        keyEdit::enterKeys(table, c.at, {0x1F});
        EXPECT_EQ(table.bytes[c.offset], 0x1F);
    }
}

TEST(TableImage, ZeroBytesInsideAPositionAreSkippedAndCloseUp) {
    // A Sylvo position is eight bytes wide, so the bytes copied to offset 8 fill exactly level 0,
    // row 1, column 2.
    KeyTable table = tableOf({Chip::Sylvo, Matrix::M8x8});
    const std::uint8_t bytes[] = {0x04, 0x00, 0x05, 0x00, 0x00, 0x06, 0x00, 0x00};
    std::copy(std::begin(bytes), std::end(bytes), table.bytes.begin() + 8);
    // Reading skips the zeros by itself; only normalizeImage moves the keys together in the image.
    EXPECT_EQ(keysAt(table, {0, 1, 2}).keys, (Keys{0x04, 0x05, 0x06}));
    normalizeImage(table);
    const std::uint8_t packed[] = {0x04, 0x05, 0x06, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(packed), std::end(packed), table.bytes.begin() + 8));
}

TEST(TableImage, AMacroCallBringsItsSlotWhoseModeAndGapsAreNormalised) {
    KeyTable table = tableOf({Chip::Pentra, Matrix::M16x8});
    // Macro n has code 0xB0 + n - 1 and its 32-byte slot at 384 + (n - 1) * 32, so 0xB2 is macro 3
    // at 384 + 64 = 448. The slot's first byte is the mode, and the keys follow it.
    table.bytes[5] = 0xB2; // macro 3, slot at 448
    const std::uint8_t slot[] = {7, 0x04, 0, 0x05}; // odd mode byte, a zero between keys
    std::copy(std::begin(slot), std::end(slot), table.bytes.begin() + 448);
    table.bytes[6] = 0x07; // a plain key next to it
    // Mode 7 reads as false, like the 1 that normalising writes in its place; a mode byte of 0
    // reads as true.
    EXPECT_EQ(keysAt(table, {0, 1, 6}), (PositionKeys{{0x04, 0x05}, 3, false}));
    EXPECT_EQ(keysAt(table, {0, 1, 7}), PositionKeys{{0x07}});
    // The call was written straight into the bytes, so the flags know nothing of it until they are
    // recounted. Flag n - 1 belongs to macro n.
    recountCalledMacros(table);
    for (int n = 1; n <= maxMacros; ++n)
        EXPECT_EQ(table.macrosInUse[n - 1], n == 3) << "macro " << n;
    normalizeImage(table);
    const std::uint8_t written[] = {1, 0x04, 0x05, 0};
    EXPECT_TRUE(std::equal(std::begin(written), std::end(written), table.bytes.begin() + 448));
}

TEST(TableImage, QueskMacro48KeepsItsSlotPastTheTableEnd) {
    KeyTable table = tableOf({Chip::Quesk, Matrix::M20x12});
    // 0xDF is 0xB0 + 47, so it calls macro 48, one more than Quesk's count of 47. Its slot is read
    // and written all the same.
    table.bytes[0] = 0xDF;
    table.bytes[1889] = 0x04; // slot 48 lies at 1888..1919, beyond Length 1888
    EXPECT_EQ(keysAt(table, {0, 1, 1}), (PositionKeys{{0x04}, 48, true}));
    // The position already calls a macro, so the new keys go into that slot from byte 1889 on and
    // the call itself stays.
    keyEdit::enterKeys(table, {0, 1, 1}, {0x04, 0x05});
    EXPECT_EQ(table.bytes[0], 0xDF);
    EXPECT_EQ(table.bytes[1890], 0x05);
    EXPECT_TRUE(table.macrosInUse[47]);
}

// The three types store several keys differently: Pentra in a macro slot, Sylvo in the eight bytes
// of the position, Bevra not at all.
constexpr TableType pentra{Chip::Pentra, Matrix::M16x8};
constexpr TableType sylvo{Chip::Sylvo, Matrix::M8x8};
constexpr TableType bevra{Chip::Bevra, Matrix::M8x8};

TEST(TableKeys, EnteredKeysFollowTheChipsRules) {
    struct Case {
        const char* name;
        TableType type;
        Keys entered;
        PositionKeys expected;
    };
    const Case cases[] = {
        {"one key on Bevra", bevra, {0x04}, {{0x04}}},
        {"Bevra keeps the first of several", bevra, {0x04, 0x05}, {{0x04}}},
        {"a Sylvo position takes eight", sylvo, {4, 5, 6, 7, 8, 9, 10, 11, 12}, {{4, 5, 6, 7, 8, 9, 10, 11}}},
        {"one key on Pentra is no macro", pentra, {0x04}, {{0x04}}},
        {"several keys on Pentra make macro 1", pentra, {0x04, 0x05}, {{0x04, 0x05}, 1, true}},
        {"nothing empties", sylvo, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyTable table = tableOf(c.type);
        // Stored is also the answer when keys were dropped, as with Bevra's second key or Sylvo's
        // ninth, so the result alone does not show a shortened entry.
        EXPECT_EQ(keyEdit::enterKeys(table, {0, 2, 3}, c.entered), Entry::Stored);
        EXPECT_EQ(keysAt(table, {0, 2, 3}), c.expected);
    }
}

TEST(TableKeys, AMacroPositionStaysAMacroAndTheMacrosRunOut) {
    KeyTable table = tableOf(pentra);
    ASSERT_EQ(keyEdit::enterKeys(table, {0, 1, 1}, {4, 5}), Entry::Stored);
    // Typing one key into it keeps the call; every caller shows the new keys.
    keyEdit::callMacro(table, {1, 1, 1}, 1);
    EXPECT_EQ(keyEdit::enterKeys(table, {0, 1, 1}, {6}, false), Entry::Stored);
    // Both positions hold the code of macro 1 and read the same slot, so a key typed at one shows
    // at the other. The false passed to enterKeys comes back as the last member.
    EXPECT_EQ(keysAt(table, {1, 1, 1}), (PositionKeys{{6}, 1, false}));
    // The next several keys take the lowest free macro.
    keyEdit::enterKeys(table, {0, 1, 2}, {7, 8});
    EXPECT_EQ(keysAt(table, {0, 1, 2}).macro, 2);
    // These are 6 * 8 = 48 positions for the 46 macros still free, 3 to 48. Column 8 gets the last
    // of them at row 6, and rows 7 and 8 are refused; their results are not looked at.
    for (int column = 3; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            keyEdit::enterKeys(table, {0, row, column}, {9, 10});
    // 2 + 48 positions asked: the 47th and later find none free.
    EXPECT_EQ(keyEdit::enterKeys(table, {0, 9, 1}, {11, 12}), Entry::OutOfMacros);
    // A refused entry leaves the position as it was, with not even the first key stored.
    EXPECT_TRUE(keysAt(table, {0, 9, 1}).empty());
    // Clearing a caller frees its macro once nobody calls it.
    keyEdit::clearPosition(table, {0, 1, 2});
    EXPECT_FALSE(table.macrosInUse[1]);
    EXPECT_EQ(keyEdit::enterKeys(table, {0, 9, 1}, {11, 12}), Entry::Stored);
    // Macro 2 is the only free one here, so the position that was refused before now gets it.
    EXPECT_EQ(keysAt(table, {0, 9, 1}).macro, 2);
}

TEST(TableKeys, AKeyIsFoundAloneInASequenceAndInAMacroOnEveryLevel) {
    KeyTable macros = tableOf(pentra);
    keyEdit::enterKeys(macros, {0, 1, 1}, {4});
    keyEdit::enterKeys(macros, {1, 3, 2}, {4});
    keyEdit::enterKeys(macros, {0, 2, 2}, {5});
    keyEdit::enterKeys(macros, {0, 4, 4}, {0xE1});
    // 0xE1 lies above the macro codes, so it is an ordinary key. Calling the free macro 2 moves it
    // into the slot, and the next entry then adds key 4 within that macro.
    keyEdit::callMacro(macros, {0, 4, 4}, 2);
    keyEdit::enterKeys(macros, {0, 4, 4}, {0xE1, 4});
    ASSERT_EQ(keysAt(macros, {0, 4, 4}).macro, 2);
    // The result is ordered by level, row and column, not by entry: {1, 3, 2} was entered second
    // but comes last.
    EXPECT_EQ(positionsWithKey(macros, 4),
              (std::vector<KeyPosition>{{0, 1, 1}, {0, 4, 4}, {1, 3, 2}}));
    EXPECT_TRUE(positionsWithKey(macros, 6).empty());

    KeyTable sequences = tableOf(sylvo);
    keyEdit::enterKeys(sequences, {2, 5, 3}, {5, 6, 4});
    EXPECT_EQ(positionsWithKey(sequences, 4), (std::vector<KeyPosition>{{2, 5, 3}}));
}

TEST(TableKeys, CallingAMacroTakesTheKeysOnlyOfAFreeOne) {
    KeyTable table = tableOf(pentra);
    keyEdit::enterKeys(table, {0, 1, 1}, {4});
    keyEdit::callMacro(table, {0, 1, 1}, 5);
    // Macro 5 had no caller, so it took over the position's own key.
    EXPECT_EQ(keysAt(table, {0, 1, 1}), (PositionKeys{{4}, 5, true}));
    keyEdit::enterKeys(table, {0, 2, 1}, {7});
    keyEdit::callMacro(table, {0, 2, 1}, 5);
    // Now macro 5 is in use: its key 4 stays, and the 7 that stood at the position is replaced by
    // the call.
    EXPECT_EQ(keysAt(table, {0, 2, 1}), (PositionKeys{{4}, 5, true}));
}

TEST(TableKeys, FnKeysStandOnEveryLevelAndGoFromEveryLevel) {
    KeyTable table = tableOf(sylvo);
    keyEdit::enterKeys(table, {2, 3, 3}, {0x04});
    // Only the other levels count. Asked from level 0, the key on level 2 would be lost; asked
    // from level 2 itself, the other two levels are empty.
    EXPECT_TRUE(keyEdit::fnWouldOverwrite(table, {0, 3, 3}));
    EXPECT_FALSE(keyEdit::fnWouldOverwrite(table, {2, 3, 3}));
    keyEdit::assignFn(table, {0, 3, 3}, keyEdit::fn1Code);
    for (int level = 0; level < levelCount(sylvo); ++level)
        EXPECT_EQ(keysAt(table, {level, 3, 3}).keys, Keys{keyEdit::fn1Code}) << level;
    // Clearing a position that holds an Fn key on one level empties it on all three, whichever
    // level is named.
    keyEdit::clearPosition(table, {1, 3, 3});
    for (int level = 0; level < levelCount(sylvo); ++level)
        EXPECT_TRUE(keysAt(table, {level, 3, 3}).empty()) << level;
}

TEST(TableKeys, ClearLevelAndClearAll) {
    KeyTable table = tableOf(pentra);
    keyEdit::enterKeys(table, {0, 1, 1}, {4, 5});
    keyEdit::enterKeys(table, {1, 1, 1}, {6});
    keyEdit::clearLevel(table, 0);
    EXPECT_TRUE(keysAt(table, {0, 1, 1}).empty());
    // The only call of macro 1 stood on level 0, so clearing that level also frees the macro.
    EXPECT_FALSE(table.macrosInUse[0]);
    EXPECT_EQ(keysAt(table, {1, 1, 1}).keys, Keys{6});
    keyEdit::clearAll(table);
    EXPECT_EQ(table.bytes, TableImage{});
}

TEST(TableKeys, TypingGoesRoundAtThePositionsLimit) {
    struct Case {
        TableType type;
        int row;
        int limit;
    };
    // A limit of 31 is the 32-byte macro slot less its mode byte. Mirsk drops from eight to four
    // between rows 6 and 7, and row 7 exists on level 1 only.
    const Case cases[] = {
        {{Chip::Bevra, Matrix::M8x8}, 1, 1},    {{Chip::Sylvo, Matrix::M16x8}, 1, 8},
        {{Chip::Pentra, Matrix::M16x8}, 1, 31}, {{Chip::Quesk, Matrix::M20x12}, 20, 31},
        {{Chip::Mirsk, Matrix::M8x8}, 6, 8},    {{Chip::Mirsk, Matrix::M8x8}, 7, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(typeName(c.type) + " row " + std::to_string(c.row));
        EXPECT_EQ(keyLimit(c.type, {1, c.row, 1}), c.limit);
    }
    EXPECT_EQ(withKeyAdded({4, 5}, 6, 3), (Keys{4, 5, 6}));
    // A full position starts over with the new key alone; it does not drop its oldest key.
    EXPECT_EQ(withKeyAdded({4, 5, 6}, 7, 3), Keys{7});
}

class DocumentEdits : public testing::Test {
protected:
    struct Reports : Reporter {
        void showMessage(const std::string&) override {}
    } reporter;
    test::FixedClock clock;
    // Built from the two members above, which must therefore be declared before it: members are
    // initialised in the order of their declaration.
    TableDocument document{reporter, clock};
};

// Every change in a scope is one step; undo and redo put the keys back and
// tell the observers which positions changed, a macro's callers included.
TEST_F(DocumentEdits, AScopeIsOneStepAndObserversHearWhichPositions) {
    document.newTable(pentra, "/nowhere/Untitled1.asm");
    std::vector<std::vector<KeyPosition>> told;
    const int id = document.observe(
        [&](const std::vector<KeyPosition>& positions, bool) { told.push_back(positions); });
    document.enterKeys({0, 1, 1}, {4, 5});
    document.callMacro({1, 2, 2}, 1);
    told.clear();

    document.beginEdit();
    document.enterKeys({0, 1, 1}, {6, 7, 8});
    document.clearPosition({0, 3, 3}); // nothing there: no notice
    const TableEdit edit = document.endEdit();
    EXPECT_FALSE(edit.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (std::vector<KeyPosition>{{0, 1, 1}, {1, 2, 2}}));

    document.undo(edit);
    EXPECT_EQ(document.keysAt({1, 2, 2}).keys, (Keys{4, 5}));
    document.redo(edit);
    EXPECT_EQ(document.keysAt({1, 2, 2}).keys, (Keys{6, 7, 8}));
    EXPECT_EQ(told.size(), 3u);

    document.forgetObserver(id);
    document.clearAll();
    EXPECT_EQ(told.size(), 3u);
}

} // namespace
} // namespace tavrix
