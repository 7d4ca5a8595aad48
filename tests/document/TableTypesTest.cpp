/*
 * Checks the arithmetic that the layout of a key table rests on: the levels and length of each
 * combination of chip and matrix, the offset and width of a position, and the codes and slots of
 * the macros. The expected numbers are written out, not computed, so a change to a layout formula
 * shows here directly. Apart from the last test, which recounts the flags of a table, the
 * functions are called with plain values and share no state.
 */
#include "document/KeyTable.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(TableTypes, LevelsAndLengthsOfEveryCombination) {
    struct Row {
        Chip chip;
        int levels[matrixCount];
        int lengths[matrixCount];
    };
    // The columns follow the numeric order of Matrix, and 0 levels means that the chip lacks the
    // matrix. Bevra's lengths are levels times positions, such as 3 * 64 = 192, and Sylvo's are
    // eight times that. Pentra's and Quesk's end with their last macro slot whatever the matrix:
    // 384 + 48 * 32 = 1920 and 384 + 47 * 32 = 1888.
    const Row rows[] = {
        {Chip::Bevra, {3, 2, 1}, {192, 256, 240}},  {Chip::Sylvo, {3, 2, 1}, {1536, 2048, 1920}},
        {Chip::Pentra, {0, 3, 1}, {0, 1920, 1920}}, {Chip::Quesk, {0, 3, 1}, {0, 1888, 1888}},
        {Chip::Mirsk, {3, 0, 0}, {1600, 0, 0}},
    };
    for (const Row& row : rows)
        for (int m = 0; m < matrixCount; ++m)
            for (bool combo : {false, true}) {
                // Combo must change neither the levels nor the length, so both values meet the
                // same expectations.
                const TableType type{row.chip, static_cast<Matrix>(m), combo};
                SCOPED_TRACE(testing::Message()
                             << "chip " << int(row.chip) << " matrix " << m << " combo " << combo);
                EXPECT_EQ(levelCount(type), row.levels[m]);
                EXPECT_EQ(tableLength(type), row.lengths[m]);
                EXPECT_EQ(typeExists(type), row.levels[m] > 0);
                EXPECT_EQ(tableLength(type) % 4, 0);
            }
    EXPECT_EQ(macroCount(Chip::Pentra), 48);
    EXPECT_EQ(macroCount(Chip::Quesk), 47);
    EXPECT_EQ(macroCount(Chip::Sylvo), 0);
}

TEST(TableTypes, WorkedOffsets) {
    struct Row {
        TableType type;
        int level, row, column;
        int offset, width;
    };
    const Row rows[] = {
        {{Chip::Bevra, Matrix::M8x8}, 2, 8, 8, 191, 1},
        {{Chip::Sylvo, Matrix::M16x8}, 1, 1, 1, 1024, 8},
        {{Chip::Pentra, Matrix::M20x12}, 0, 20, 12, 239, 1},
        {{Chip::Mirsk, Matrix::M8x8}, 2, 6, 8, 1400, 8},
        {{Chip::Mirsk, Matrix::M8x8}, 1, 8, 8, 1596, 4},
        {{Chip::Mirsk, Matrix::M8x8}, 1, 7, 1, 1536, 4},
        {{Chip::Sylvo, Matrix::M8x8, true}, 2, 8, 8, 1528, 8}, // Combo moves nothing
    };
    // The last row traced: (2 * 64 + 7 * 8 + 7) * 8 = 191 * 8 = 1528.
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "expected offset " << row.offset);
        EXPECT_EQ(keyOffset(row.type, row.level, row.row, row.column), row.offset);
        EXPECT_EQ(keyWidth(row.type, row.level, row.row), row.width);
    }
}

TEST(TableTypes, PositionsATypeLacksHaveNoOffset) {
    const TableType mirsk{Chip::Mirsk, Matrix::M8x8};
    EXPECT_FALSE(keyOffset(mirsk, 0, 7, 1)); // rows 7 and 8 only on FN1
    EXPECT_FALSE(keyOffset(mirsk, 2, 8, 8));
    // Each of these passes the end of one axis: level 2 of two levels counted from 0, then row 9
    // of 8, then column 13 of 12.
    EXPECT_FALSE(keyOffset({Chip::Bevra, Matrix::M16x8}, 2, 1, 1)); // two levels
    EXPECT_FALSE(keyOffset({Chip::Bevra, Matrix::M8x8}, 0, 9, 1));
    EXPECT_FALSE(keyOffset({Chip::Bevra, Matrix::M20x12}, 0, 1, 13));
    EXPECT_FALSE(keyOffset({Chip::Pentra, Matrix::M8x8}, 0, 1, 1)); // no such type
}

TEST(TableTypes, MacroCodesAndSlots) {
    EXPECT_EQ(macroCode(1), 0xB0);
    EXPECT_EQ(macroCode(48), 0xDF);
    EXPECT_EQ(macroSlotOffset(1), 384);
    EXPECT_EQ(macroSlotOffset(48), 1888);                 // Pentra's last slot ends the table
    // Slot 47 starts at 384 + 46 * 32 = 1856 and ends 32 bytes later.
    EXPECT_EQ(macroSlotOffset(47) + macroSlotSize, 1888); // Quesk's likewise
    // The codes on both sides of each limit are tested, as 0xB0 to 0xDF is the whole range.
    EXPECT_FALSE(isMacroCode(0xAF));
    EXPECT_TRUE(isMacroCode(0xB0));
    EXPECT_TRUE(isMacroCode(0xDF));
    EXPECT_FALSE(isMacroCode(0xE0));
}

TEST(TableTypes, MacrosInUseCountsOnlyBytesWithinTheTable) {
    KeyTable table;
    setTableType(table, {Chip::Bevra, Matrix::M8x8});
    EXPECT_EQ(table.length, 192);
    // The first and the last byte of the table, so that a recount that is one short at either end
    // shows.
    table.bytes[0] = 0xB0;
    table.bytes[191] = 0xDF;
    table.bytes[192] = 0xB1; // past the table
    // A leftover flag without a call: the recount has to clear flags as well as set them.
    table.macrosInUse[5] = true;
    recountMacrosInUse(table);
    for (int n = 0; n < maxMacros; ++n)
        EXPECT_EQ(table.macrosInUse[n], n == 0 || n == 47) << "flag " << n;
}

} // namespace
} // namespace tavrix
