// The key edits: what each does to a table's positions and macros, and the
// document's edit scope and change notice around them.

#include "document/TableEdit.h"
#include "document/TableKeys.h"

#include "FixedClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

using Keys = std::vector<std::uint16_t>;
using keyEdit::Entry;

KeyTable tableOf(TableType type) {
    KeyTable table;
    setTableType(table, type);
    return table;
}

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
    EXPECT_EQ(keysAt(table, {1, 1, 1}), (PositionKeys{{6}, 1, false}));
    // The next several keys take the lowest free macro.
    keyEdit::enterKeys(table, {0, 1, 2}, {7, 8});
    EXPECT_EQ(keysAt(table, {0, 1, 2}).macro, 2);
    for (int column = 3; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            keyEdit::enterKeys(table, {0, row, column}, {9, 10});
    // 2 + 48 positions asked: the 47th and later find none free.
    EXPECT_EQ(keyEdit::enterKeys(table, {0, 9, 1}, {11, 12}), Entry::OutOfMacros);
    EXPECT_TRUE(keysAt(table, {0, 9, 1}).empty());
    // Clearing a caller frees its macro once nobody calls it.
    keyEdit::clearPosition(table, {0, 1, 2});
    EXPECT_FALSE(table.macrosInUse[1]);
    EXPECT_EQ(keyEdit::enterKeys(table, {0, 9, 1}, {11, 12}), Entry::Stored);
    EXPECT_EQ(keysAt(table, {0, 9, 1}).macro, 2);
}

TEST(TableKeys, CallingAMacroTakesTheKeysOnlyOfAFreeOne) {
    KeyTable table = tableOf(pentra);
    keyEdit::enterKeys(table, {0, 1, 1}, {4});
    keyEdit::callMacro(table, {0, 1, 1}, 5);
    EXPECT_EQ(keysAt(table, {0, 1, 1}), (PositionKeys{{4}, 5, true}));
    keyEdit::enterKeys(table, {0, 2, 1}, {7});
    keyEdit::callMacro(table, {0, 2, 1}, 5);
    EXPECT_EQ(keysAt(table, {0, 2, 1}), (PositionKeys{{4}, 5, true}));
}

TEST(TableKeys, FnKeysStandOnEveryLevelAndGoFromEveryLevel) {
    KeyTable table = tableOf(sylvo);
    keyEdit::enterKeys(table, {2, 3, 3}, {0x04});
    EXPECT_TRUE(keyEdit::fnWouldOverwrite(table, {0, 3, 3}));
    EXPECT_FALSE(keyEdit::fnWouldOverwrite(table, {2, 3, 3}));
    keyEdit::assignFn(table, {0, 3, 3}, keyEdit::fn1Code);
    for (int level = 0; level < levelCount(sylvo); ++level)
        EXPECT_EQ(keysAt(table, {level, 3, 3}).keys, Keys{keyEdit::fn1Code}) << level;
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
    EXPECT_FALSE(table.macrosInUse[0]);
    EXPECT_EQ(keysAt(table, {1, 1, 1}).keys, Keys{6});
    keyEdit::clearAll(table);
    EXPECT_EQ(table.bytes, TableImage{});
}

TEST(TableKeys, TypingGoesRoundAtTheLimit) {
    EXPECT_EQ(withKeyAdded({4, 5}, 6, 3), (Keys{4, 5, 6}));
    EXPECT_EQ(withKeyAdded({4, 5, 6}, 7, 3), Keys{7});
    EXPECT_EQ(keyLimit(bevra, {0, 1, 1}), 1);
    EXPECT_EQ(keyLimit(sylvo, {0, 1, 1}), 8);
    EXPECT_EQ(keyLimit(pentra, {0, 1, 1}), maxMacroKeys);
}

class DocumentEdits : public testing::Test {
protected:
    struct Reports : Reporter {
        void showMessage(const std::string&) override {}
    } reporter;
    test::FixedClock clock;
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
    EXPECT_TRUE(document.modified());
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
