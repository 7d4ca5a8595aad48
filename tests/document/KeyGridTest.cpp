#include "KeyGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tavrix {
namespace {

TKeyTable MakeTable(TTableType type) {
    TKeyTable table;
    SetTableType(table, type);
    return table;
}

std::string Name(TTableType type) {
    static const char* chips[] = {"Bevra", "Sylvo", "Pentra", "Quesk", "Mirsk"};
    static const char* matrices[] = {"8x8", "16x8", "20x12"};
    return std::string(chips[type.Chip]) + " " + matrices[type.Matrix];
}

// The byte areas that hold key positions, type by type, as the layout gives
// them; everything else of the image below the macro slots belongs to no key.
struct TLayoutCase {
    TTableType Type;
    std::vector<std::pair<int, int>> KeyAreas; // first and last offset
};

const TLayoutCase LayoutCases[] = {
    {{txcBevra, txm8x8}, {{0, 191}}},
    {{txcBevra, txm16x8}, {{0, 255}}},
    {{txcBevra, txm20x12}, {{0, 239}}},
    {{txcSylvo, txm8x8}, {{0, 1535}}},
    {{txcSylvo, txm16x8}, {{0, 2047}}},
    {{txcSylvo, txm20x12}, {{0, 1919}}},
    {{txcPentra, txm16x8}, {{0, 383}}},
    {{txcPentra, txm20x12}, {{0, 239}}},
    {{txcQuesk, txm16x8}, {{0, 383}}},
    {{txcQuesk, txm20x12}, {{0, 239}}},
    {{txcMirsk, txm8x8}, {{0, 383}, {512, 895}, {1024, 1407}, {1536, 1599}}},
};

// A key code that is never 0 and never a macro code.
std::uint8_t KeyAt(int offset) {
    return static_cast<std::uint8_t>(0x04 + offset % 0x60);
}

TEST(KeyGridTransfer, EveryKeyByteOfEveryTypeGoesToTheGridAndBackUnchanged) {
    for (const TLayoutCase& c : LayoutCases) {
        SCOPED_TRACE(Name(c.Type));
        TKeyTable table = MakeTable(c.Type);
        for (auto [first, last] : c.KeyAreas)
            for (int i = first; i <= last; ++i)
                table.Bytes[i] = KeyAt(i);
        const TImage original = table.Bytes;
        TPlainGrid grid(c.Type);
        ImageToGrid(table, grid);
        EXPECT_FALSE(GridToImage(table, grid));
        EXPECT_EQ(table.Bytes, original);
    }
}

TEST(KeyGridTransfer, BytesOutsideTheKeyPositionsBecomeZeroAndCountAsChangesOnlyWithinLength) {
    for (const TLayoutCase& c : LayoutCases) {
        SCOPED_TRACE(Name(c.Type));
        TKeyTable table = MakeTable(c.Type);
        table.Bytes.fill(0x2C);
        TPlainGrid grid(c.Type);
        ImageToGrid(table, grid);
        // Bevra 20x12 and Sylvo 16x8 use every byte of their length for keys.
        const bool gapsWithinLength =
            c.KeyAreas.back().second + 1 < table.Length || c.KeyAreas.size() > 1;
        EXPECT_EQ(GridToImage(table, grid), gapsWithinLength);
        int area = 0;
        for (int i = 0; i < ImageSize; ++i) {
            while (area < static_cast<int>(c.KeyAreas.size()) && i > c.KeyAreas[area].second)
                ++area;
            const bool isKey =
                area < static_cast<int>(c.KeyAreas.size()) && i >= c.KeyAreas[area].first;
            ASSERT_EQ(table.Bytes[i], isKey ? 0x2C : 0) << "offset " << i;
        }
    }
}

TEST(KeyGridTransfer, WorkedOffsetsLandOnTheirGridPositions) {
    struct TCase {
        TTableType Type;
        int Level, Row, Column, Offset;
    };
    const TCase cases[] = {
        {{txcBevra, txm8x8}, 2, 8, 8, 191},      {{txcSylvo, txm16x8}, 1, 1, 1, 1024},
        {{txcPentra, txm20x12}, 0, 20, 12, 239}, {{txcMirsk, txm8x8}, 2, 6, 8, 1400},
        {{txcMirsk, txm8x8}, 1, 8, 8, 1596},     {{txcMirsk, txm8x8}, 1, 7, 1, 1536},
        {{txcMirsk, txm8x8}, 1, 1, 1, 512},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Name(c.Type) + " offset " + std::to_string(c.Offset));
        TKeyTable table = MakeTable(c.Type);
        table.Bytes[c.Offset] = 0x1E;
        TPlainGrid grid(c.Type);
        ImageToGrid(table, grid);
        EXPECT_EQ(grid.At(c.Level, c.Row, c.Column).Keys, std::vector<std::uint16_t>{0x1E});
        grid.At(c.Level, c.Row, c.Column).Keys = {0x1F};
        EXPECT_TRUE(GridToImage(table, grid));
        EXPECT_EQ(table.Bytes[c.Offset], 0x1F);
    }
}

TEST(KeyGridTransfer, ZeroBytesInsideAPositionAreSkippedAndCloseUpOnWriting) {
    TKeyTable table = MakeTable({txcSylvo, txm8x8});
    const std::uint8_t bytes[] = {0x04, 0x00, 0x05, 0x00, 0x00, 0x06, 0x00, 0x00};
    std::copy(std::begin(bytes), std::end(bytes), table.Bytes.begin() + 8);
    TPlainGrid grid(table.TableType);
    ImageToGrid(table, grid);
    EXPECT_EQ(grid.At(0, 1, 2).Keys, (std::vector<std::uint16_t>{0x04, 0x05, 0x06}));
    EXPECT_TRUE(GridToImage(table, grid));
    const std::uint8_t packed[] = {0x04, 0x05, 0x06, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(packed), std::end(packed), table.Bytes.begin() + 8));
}

TEST(KeyGridTransfer, PentraMacroReferenceBringsItsSlotAndIsWrittenBack) {
    TKeyTable table = MakeTable({txcPentra, txm16x8});
    table.Bytes[5] = 0xB2; // macro 3, slot at 448
    const std::uint8_t slot[] = {1, 0x04, 0x05};
    std::copy(std::begin(slot), std::end(slot), table.Bytes.begin() + 448);
    table.Bytes[6] = 0x07; // a plain key next to it
    TPlainGrid grid(table.TableType);
    ImageToGrid(table, grid);

    const TPlainSlot& button = grid.At(0, 1, 6);
    EXPECT_EQ(button.Macro(), 3);
    EXPECT_FALSE(button.Stable());
    EXPECT_EQ(button.Keys, (std::vector<std::uint16_t>{0x04, 0x05}));
    EXPECT_EQ(grid.At(0, 1, 7).Macro(), 0);
    EXPECT_EQ(grid.At(0, 1, 7).Keys, std::vector<std::uint16_t>{0x07});
    for (int n = 1; n <= MaxMacros; ++n)
        EXPECT_EQ(table.MacrosInUse[n - 1], n == 3) << "macro " << n;

    const TImage original = table.Bytes;
    EXPECT_FALSE(GridToImage(table, grid));
    EXPECT_EQ(table.Bytes, original);
}

TEST(KeyGridTransfer, MacroModeAndGapsAreNormalisedOnWriting) {
    TKeyTable table = MakeTable({txcQuesk, txm16x8});
    table.Bytes[0] = 0xB0;
    const std::uint8_t slot[] = {7, 0, 0x04, 0, 0x05}; // odd mode byte, zeros between keys
    std::copy(std::begin(slot), std::end(slot), table.Bytes.begin() + 384);
    TPlainGrid grid(table.TableType);
    ImageToGrid(table, grid);
    EXPECT_FALSE(grid.At(0, 1, 1).Stable());
    EXPECT_EQ(grid.At(0, 1, 1).Keys, (std::vector<std::uint16_t>{0x04, 0x05}));

    EXPECT_TRUE(GridToImage(table, grid));
    const std::uint8_t written[] = {1, 0x04, 0x05, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(written), std::end(written), table.Bytes.begin() + 384));
}

TEST(KeyGridTransfer, QueskReferenceToMacro48KeepsItsSlotPastTheTableEnd) {
    TKeyTable table = MakeTable({txcQuesk, txm20x12});
    table.Bytes[0] = 0xDF;
    table.Bytes[1888] = 0; // slot 48 lies at 1888..1919, beyond Length 1888
    table.Bytes[1889] = 0x04;
    TPlainGrid grid(table.TableType);
    ImageToGrid(table, grid);
    EXPECT_EQ(grid.At(0, 1, 1).Macro(), 48);
    EXPECT_TRUE(table.MacrosInUse[47]);
    EXPECT_EQ(grid.At(0, 1, 1).Keys, std::vector<std::uint16_t>{0x04});

    // A change that lies only in the slot is past Length: not a change of the table.
    grid.At(0, 1, 1).Keys.push_back(0x05);
    EXPECT_FALSE(GridToImage(table, grid));
    EXPECT_EQ(table.Bytes[0], 0xDF);
    EXPECT_EQ(table.Bytes[1890], 0x05);
}

TEST(KeyGridTransfer, LoadingATableClearsWhatTheGridHeldBefore) {
    TKeyTable first = MakeTable({txcPentra, txm16x8});
    first.Bytes[0] = 0xB0;
    first.Bytes[385] = 0x04;
    TPlainGrid grid(first.TableType);
    ImageToGrid(first, grid);

    TKeyTable empty = MakeTable({txcPentra, txm16x8});
    empty.MacrosInUse[0] = true;
    ImageToGrid(empty, grid);
    EXPECT_EQ(grid.At(0, 1, 1).Macro(), 0);
    EXPECT_EQ(grid.At(0, 1, 1).KeyCount(), 0);
    EXPECT_FALSE(empty.MacrosInUse[0]);
}

TEST(KeyGridTransfer, SeveralPositionsCallingOneMacroLeaveTheLastOneWritten) {
    TKeyTable table = MakeTable({txcPentra, txm16x8});
    TPlainGrid grid(table.TableType);
    grid.At(0, 1, 1).SetMacro(2);
    grid.At(0, 1, 1).Keys = {0x04, 0x05};
    grid.At(1, 1, 1).SetMacro(2);
    grid.At(1, 1, 1).SetStable(false);
    grid.At(1, 1, 1).Keys = {0x06};
    EXPECT_TRUE(GridToImage(table, grid));
    EXPECT_EQ(table.Bytes[0], 0xB1);
    EXPECT_EQ(table.Bytes[128], 0xB1);
    EXPECT_EQ(table.Bytes[416], 1);
    EXPECT_EQ(table.Bytes[417], 0x06);
    EXPECT_EQ(table.Bytes[418], 0);
    EXPECT_TRUE(table.MacrosInUse[1]);
}

TEST(KeyGridTransfer, ClearKeyButtonReleasesTheMacro) {
    TKeyTable table = MakeTable({txcPentra, txm16x8});
    table.MacrosInUse[4] = true;
    TPlainSlot slot;
    slot.SetMacro(5);
    slot.Keys = {0x04, 0x05};
    slot.SetStable(false);
    ClearKeyButton(table, slot);
    EXPECT_FALSE(table.MacrosInUse[4]);
    EXPECT_EQ(slot.Macro(), 0);
    EXPECT_EQ(slot.KeyCount(), 0);
    EXPECT_FALSE(slot.Stable()); // the mode stays as it was
}

TEST(PlainGrid, SlotsHoldAsManyKeysAsTheKeyButtonsOfTheirChip) {
    struct TCase {
        TTableType Type;
        int Row;
        int Limit;
    };
    const TCase cases[] = {
        {{txcBevra, txm8x8}, 1, 1},     {{txcSylvo, txm16x8}, 1, 8}, {{txcPentra, txm16x8}, 1, 31},
        {{txcQuesk, txm20x12}, 20, 31}, {{txcMirsk, txm8x8}, 6, 8},  {{txcMirsk, txm8x8}, 7, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Name(c.Type) + " row " + std::to_string(c.Row));
        TPlainGrid grid(c.Type);
        TPlainSlot& slot = grid.At(1, c.Row, 1);
        for (int i = 0; i < c.Limit; ++i)
            slot.AddKeyCode(static_cast<std::uint16_t>(0x04 + i));
        EXPECT_EQ(slot.KeyCount(), c.Limit);
        EXPECT_EQ(slot.KeyCode(c.Limit - 1), 0x04 + c.Limit - 1);
        EXPECT_EQ(slot.KeyCode(c.Limit), 0);
        // A key past the limit starts the position again with that key alone.
        slot.AddKeyCode(0x29);
        EXPECT_EQ(slot.Keys, std::vector<std::uint16_t>{0x29});
    }
}

TEST(PlainGrid, PositionsOutsideTheLargestGridAreRefused) {
    TPlainGrid grid({txcBevra, txm20x12});
    EXPECT_NO_THROW(grid.At(2, 20, 12));
    EXPECT_THROW(grid.At(3, 1, 1), std::out_of_range);
    EXPECT_THROW(grid.At(0, 21, 1), std::out_of_range);
    EXPECT_THROW(grid.At(0, 1, 0), std::out_of_range);
}

} // namespace
} // namespace tavrix
