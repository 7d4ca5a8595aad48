// Which positions a keyboard test has shown to work.

#include "document/KeyTesting.h"
#include "document/TableKeys.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

using Positions = std::vector<KeyPosition>;

TEST(KeyTesting, APositionIsTestedOnceEveryKeyItSendsWasSeen) {
    KeyTable table;
    setTableType(table, {Chip::Sylvo, Matrix::M8x8});
    keyEdit::enterKeys(table, {0, 1, 1}, {0x04});             // A
    keyEdit::enterKeys(table, {0, 2, 1}, {0xE1, 0x05});       // L-Shift, B
    keyEdit::enterKeys(table, {0, 3, 1}, {0xFF});             // FN1 sends nothing
    keyEdit::enterKeys(table, {0, 4, 1}, {0xE1, 0xE9, 0x06}); // a release code is passed over
    keyEdit::enterKeys(table, {1, 5, 1}, {0x07});             // FN1 level: not tested
    EXPECT_EQ(testablePositions(table), (Positions{{0, 1, 1}, {0, 2, 1}, {0, 4, 1}}));

    const std::pair<std::set<std::uint16_t>, Positions> cases[] = {
        {{}, {}},
        {{0x04}, {{0, 1, 1}}},
        {{0x05}, {}},
        {{0x05, 0xE1}, {{0, 2, 1}}},
        {{0x04, 0x05, 0x06, 0xE1, 0x07}, {{0, 1, 1}, {0, 2, 1}, {0, 4, 1}}},
    };
    for (const auto& [seen, tested] : cases) {
        SCOPED_TRACE(seen.size());
        EXPECT_EQ(testedPositions(table, seen), tested);
    }
    EXPECT_TRUE(tableSends(table, 0x05));
    EXPECT_FALSE(tableSends(table, 0x07)); // only on FN1
    EXPECT_FALSE(tableSends(table, 0xFF));
}

} // namespace
} // namespace tavrix
