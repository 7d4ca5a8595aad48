#include "TableTypes.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(TableTypes, LevelsAndLengthsOfEveryCombination) {
    struct Row {
        TTavrixChip chip;
        int levels[MatrixCount];
        int lengths[MatrixCount];
    };
    const Row rows[] = {
        {txcBevra, {3, 2, 1}, {192, 256, 240}},  {txcSylvo, {3, 2, 1}, {1536, 2048, 1920}},
        {txcPentra, {0, 3, 1}, {0, 1920, 1920}}, {txcQuesk, {0, 3, 1}, {0, 1888, 1888}},
        {txcMirsk, {3, 0, 0}, {1600, 0, 0}},
    };
    for (const Row& row : rows)
        for (int m = 0; m < MatrixCount; ++m)
            for (bool combo : {false, true}) {
                const TTableType type{row.chip, static_cast<TTavrixMatrix>(m), combo};
                SCOPED_TRACE(testing::Message()
                             << "chip " << int(row.chip) << " matrix " << m << " combo " << combo);
                EXPECT_EQ(LevelCount(type), row.levels[m]);
                EXPECT_EQ(TableLength(type), row.lengths[m]);
                EXPECT_EQ(TypeExists(type), row.levels[m] > 0);
                EXPECT_EQ(TableLength(type) % 4, 0);
            }
    EXPECT_EQ(MacroCount(txcPentra), 48);
    EXPECT_EQ(MacroCount(txcQuesk), 47);
    EXPECT_EQ(MacroCount(txcSylvo), 0);
}

TEST(TableTypes, WorkedOffsets) {
    struct Row {
        TTableType type;
        int level, row, column;
        int offset, width;
    };
    const Row rows[] = {
        {{txcBevra, txm8x8}, 2, 8, 8, 191, 1},        {{txcSylvo, txm16x8}, 1, 1, 1, 1024, 8},
        {{txcPentra, txm20x12}, 0, 20, 12, 239, 1},   {{txcMirsk, txm8x8}, 2, 6, 8, 1400, 8},
        {{txcMirsk, txm8x8}, 1, 8, 8, 1596, 4},       {{txcMirsk, txm8x8}, 1, 7, 1, 1536, 4},
        {{txcSylvo, txm8x8, true}, 2, 8, 8, 1528, 8}, // Combo moves nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "expected offset " << row.offset);
        EXPECT_EQ(KeyOffset(row.type, row.level, row.row, row.column), row.offset);
        EXPECT_EQ(KeyWidth(row.type, row.level, row.row), row.width);
    }
}

TEST(TableTypes, PositionsATypeLacksHaveNoOffset) {
    const TTableType mirsk{txcMirsk, txm8x8};
    EXPECT_FALSE(KeyOffset(mirsk, 0, 7, 1)); // rows 7 and 8 only on FN1
    EXPECT_FALSE(KeyOffset(mirsk, 2, 8, 8));
    EXPECT_FALSE(KeyOffset({txcBevra, txm16x8}, 2, 1, 1)); // two levels
    EXPECT_FALSE(KeyOffset({txcBevra, txm8x8}, 0, 9, 1));
    EXPECT_FALSE(KeyOffset({txcBevra, txm20x12}, 0, 1, 13));
    EXPECT_FALSE(KeyOffset({txcPentra, txm8x8}, 0, 1, 1)); // no such type
}

TEST(TableTypes, MacroCodesAndSlots) {
    EXPECT_EQ(MacroCode(1), 0xB0);
    EXPECT_EQ(MacroCode(48), 0xDF);
    EXPECT_EQ(MacroSlotOffset(1), 384);
    EXPECT_EQ(MacroSlotOffset(48), 1888);                 // Pentra's last slot ends the table
    EXPECT_EQ(MacroSlotOffset(47) + MacroSlotSize, 1888); // Quesk's likewise
    EXPECT_FALSE(IsMacroCode(0xAF));
    EXPECT_TRUE(IsMacroCode(0xB0));
    EXPECT_TRUE(IsMacroCode(0xDF));
    EXPECT_FALSE(IsMacroCode(0xE0));
}

TEST(TableTypes, MacrosInUseCountsOnlyBytesWithinTheTable) {
    TKeyTable table;
    SetTableType(table, {txcBevra, txm8x8});
    EXPECT_EQ(table.Length, 192);
    table.Bytes[0] = 0xB0;
    table.Bytes[191] = 0xDF;
    table.Bytes[192] = 0xB1; // past the table
    table.MacrosInUse[5] = true;
    RecountMacrosInUse(table);
    for (int n = 0; n < MaxMacros; ++n)
        EXPECT_EQ(table.MacrosInUse[n], n == 0 || n == 47) << "flag " << n;
}

} // namespace
} // namespace tavrix
