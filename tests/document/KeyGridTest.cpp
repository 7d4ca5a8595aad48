/*
 * Exercises the transfer between a table's byte image and a grid of key positions in both
 * directions. A test sets bytes by hand, loads them with imageToGrid, looks at the grid, then
 * writes it back with gridToImage, whose result tells whether bytes within the table's length
 * changed. Codes from 0xB0 up call a macro, so for them the transfer also follows a reference to a
 * 32-byte slot and keeps the table's macrosInUse flags in step. The last tests check the grid
 * alone: how many keys a position holds and which positions exist.
 */
#include "document/KeyGrid.h"
#include "document/PlainGrid.h"

#include "TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tavrix {
namespace {

// The tests set only the bytes they are about, so they count on the rest of the image starting as
// zero.
KeyTable makeTable(TableType type) {
    KeyTable table;
    setTableType(table, type);
    return table;
}

using test::typeName;

// The byte areas that hold key positions, type by type, as the layout gives
// them; everything else of the image below the macro slots belongs to no key.
struct LayoutCase {
    TableType type;
    // Both ends are inclusive, and the areas must stand in ascending order without overlap,
    // because the walk over the image below only ever moves forward through them.
    std::vector<std::pair<int, int>> keyAreas; // first and last offset
};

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
    // The remainder runs from 0 to 0x5F, so the codes run from 0x04 to 0x63 and then start again:
    // offset 95 gives 0x63, offset 96 gives 0x04.
    return static_cast<std::uint8_t>(0x04 + offset % 0x60);
}

TEST(KeyGridTransfer, EveryKeyByteOfEveryTypeGoesToTheGridAndBackUnchanged) {
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(typeName(c.type));
        KeyTable table = makeTable(c.type);
        for (auto [first, last] : c.keyAreas)
            for (int i = first; i <= last; ++i)
                table.bytes[i] = keyAt(i);
        // The copy has to be taken before the transfer, since gridToImage rewrites the table's
        // bytes in place.
        const TableImage original = table.bytes;
        PlainGrid grid(c.type);
        imageToGrid(table, grid);
        EXPECT_FALSE(gridToImage(table, grid));
        EXPECT_EQ(table.bytes, original);
    }
}

TEST(KeyGridTransfer, BytesOutsideTheKeyPositionsBecomeZeroAndCountAsChangesOnlyWithinLength) {
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(typeName(c.type));
        KeyTable table = makeTable(c.type);
        // This fills the whole image, past the length and through the macro slots too. 0x2C calls
        // no macro, so no slot is in use and those areas must come back as zero.
        table.bytes.fill(0x2C);
        PlainGrid grid(c.type);
        imageToGrid(table, grid);
        // Bevra 20x12 and Sylvo 16x8 use every byte of their length for keys.
        const bool gapsWithinLength =
            c.keyAreas.back().second + 1 < table.length || c.keyAreas.size() > 1;
        // Quesk 20x12 has its last key byte at 239 and a length of 1888, so clearing from 240 on
        // counts as a change. Bevra 20x12 ends at 239 with a length of 240, so what is cleared
        // behind it goes unreported.
        EXPECT_EQ(gridToImage(table, grid), gapsWithinLength);
        int area = 0;
        for (int i = 0; i < imageSize; ++i) {
            // Moves on once the offset has passed the inclusive end of an area. For Mirsk, offset
            // 384 selects the second area but lies below its start at 512, so it belongs to no
            // key.
            while (area < static_cast<int>(c.keyAreas.size()) && i > c.keyAreas[area].second)
                ++area;
            const bool isKey =
                area < static_cast<int>(c.keyAreas.size()) && i >= c.keyAreas[area].first;
            ASSERT_EQ(table.bytes[i], isKey ? 0x2C : 0) << "offset " << i;
        }
    }
}

TEST(KeyGridTransfer, WorkedOffsetsLandOnTheirGridPositions) {
    struct Case {
        TableType type;
        // Levels count from 0, rows and columns from 1.
        int level, row, column, offset;
    };
    // An offset is the number of positions ahead times the bytes each one takes. Bevra 8x8 takes
    // one byte: 2*64 + 7*8 + 7 = 191. Mirsk takes eight in rows 1 to 6, with levels 512 apart:
    // 2*512 + (5*8 + 7)*8 = 1400. Its rows 7 and 8 take four and start at 1536 for level 1: 1536 +
    // 15*4 = 1596.
    const Case cases[] = {
        {{Chip::Bevra, Matrix::M8x8}, 2, 8, 8, 191},
        {{Chip::Sylvo, Matrix::M16x8}, 1, 1, 1, 1024},
        {{Chip::Pentra, Matrix::M20x12}, 0, 20, 12, 239},
        {{Chip::Mirsk, Matrix::M8x8}, 2, 6, 8, 1400},
        {{Chip::Mirsk, Matrix::M8x8}, 1, 8, 8, 1596},
        {{Chip::Mirsk, Matrix::M8x8}, 1, 7, 1, 1536},
        {{Chip::Mirsk, Matrix::M8x8}, 1, 1, 1, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(typeName(c.type) + " offset " + std::to_string(c.offset));
        KeyTable table = makeTable(c.type);
        table.bytes[c.offset] = 0x1E;
        PlainGrid grid(c.type);
        imageToGrid(table, grid);
        EXPECT_EQ(grid.at(c.level, c.row, c.column).keys, std::vector<std::uint16_t>{0x1E});
        // A different key of the same count, so the write must report a change and touch the very
        // byte that was read.
        grid.at(c.level, c.row, c.column).keys = {0x1F};
        EXPECT_TRUE(gridToImage(table, grid));
        EXPECT_EQ(table.bytes[c.offset], 0x1F);
    }
}

TEST(KeyGridTransfer, ZeroBytesInsideAPositionAreSkippedAndCloseUpOnWriting) {
    KeyTable table = makeTable({Chip::Sylvo, Matrix::M8x8});
    const std::uint8_t bytes[] = {0x04, 0x00, 0x05, 0x00, 0x00, 0x06, 0x00, 0x00};
    // Each position takes eight bytes here, so offset 8 is the second column of the first row.
    std::copy(std::begin(bytes), std::end(bytes), table.bytes.begin() + 8);
    PlainGrid grid(table.tableType);
    imageToGrid(table, grid);
    EXPECT_EQ(grid.at(0, 1, 2).keys, (std::vector<std::uint16_t>{0x04, 0x05, 0x06}));
    // The keys are the same as before, but closing the gaps moves bytes, and that alone counts as
    // a change.
    EXPECT_TRUE(gridToImage(table, grid));
    const std::uint8_t packed[] = {0x04, 0x05, 0x06, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(packed), std::end(packed), table.bytes.begin() + 8));
}

TEST(KeyGridTransfer, PentraMacroReferenceBringsItsSlotAndIsWrittenBack) {
    KeyTable table = makeTable({Chip::Pentra, Matrix::M16x8});
    // 0xB0 calls macro 1, so 0xB2 calls macro 3. Slots start at 384 and take 32 bytes each: 384 +
    // 2*32 = 448.
    table.bytes[5] = 0xB2; // macro 3, slot at 448
    // The first byte of a slot is its mode, where 1 reads as not stable; the keys follow it.
    const std::uint8_t slot[] = {1, 0x04, 0x05};
    std::copy(std::begin(slot), std::end(slot), table.bytes.begin() + 448);
    table.bytes[6] = 0x07; // a plain key next to it
    PlainGrid grid(table.tableType);
    imageToGrid(table, grid);

    const PlainSlot& button = grid.at(0, 1, 6);
    EXPECT_EQ(button.macro(), 3);
    EXPECT_FALSE(button.stable());
    EXPECT_EQ(button.keys, (std::vector<std::uint16_t>{0x04, 0x05}));
    EXPECT_EQ(grid.at(0, 1, 7).macro(), 0);
    EXPECT_EQ(grid.at(0, 1, 7).keys, std::vector<std::uint16_t>{0x07});
    // Macro n has its flag at index n - 1. Loading sets the flag of the macro that is called and
    // leaves the others clear.
    for (int n = 1; n <= maxMacros; ++n)
        EXPECT_EQ(table.macrosInUse[n - 1], n == 3) << "macro " << n;

    const TableImage original = table.bytes;
    EXPECT_FALSE(gridToImage(table, grid));
    EXPECT_EQ(table.bytes, original);
}

TEST(KeyGridTransfer, MacroModeAndGapsAreNormalisedOnWriting) {
    KeyTable table = makeTable({Chip::Quesk, Matrix::M16x8});
    table.bytes[0] = 0xB0;
    const std::uint8_t slot[] = {7, 0, 0x04, 0, 0x05}; // odd mode byte, zeros between keys
    std::copy(std::begin(slot), std::end(slot), table.bytes.begin() + 384);
    PlainGrid grid(table.tableType);
    imageToGrid(table, grid);
    // Any mode byte other than 0 would do here: 7 loads as not stable, and the write below turns
    // it into 1.
    EXPECT_FALSE(grid.at(0, 1, 1).stable());
    EXPECT_EQ(grid.at(0, 1, 1).keys, (std::vector<std::uint16_t>{0x04, 0x05}));

    EXPECT_TRUE(gridToImage(table, grid));
    const std::uint8_t written[] = {1, 0x04, 0x05, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(written), std::end(written), table.bytes.begin() + 384));
}

TEST(KeyGridTransfer, QueskReferenceToMacro48KeepsItsSlotPastTheTableEnd) {
    KeyTable table = makeTable({Chip::Quesk, Matrix::M20x12});
    // The last macro code: 0xB0 + 47 = 0xDF, with its slot at 384 + 47*32 = 1888.
    table.bytes[0] = 0xDF;
    table.bytes[1888] = 0; // slot 48 lies at 1888..1919, beyond Length 1888
    table.bytes[1889] = 0x04;
    PlainGrid grid(table.tableType);
    imageToGrid(table, grid);
    EXPECT_EQ(grid.at(0, 1, 1).macro(), 48);
    EXPECT_TRUE(table.macrosInUse[47]);
    EXPECT_EQ(grid.at(0, 1, 1).keys, std::vector<std::uint16_t>{0x04});

    // A change that lies only in the slot is past Length: not a change of the table.
    grid.at(0, 1, 1).keys.push_back(0x05);
    // The result covers only bytes within the length, so false does not mean that nothing was
    // written: the new key still reaches offset 1890.
    EXPECT_FALSE(gridToImage(table, grid));
    EXPECT_EQ(table.bytes[0], 0xDF);
    EXPECT_EQ(table.bytes[1890], 0x05);
}

TEST(KeyGridTransfer, LoadingATableClearsWhatTheGridHeldBefore) {
    KeyTable first = makeTable({Chip::Pentra, Matrix::M16x8});
    first.bytes[0] = 0xB0;
    first.bytes[385] = 0x04;
    PlainGrid grid(first.tableType);
    imageToGrid(first, grid);

    KeyTable empty = makeTable({Chip::Pentra, Matrix::M16x8});
    // A stale flag that no key byte backs up; loading must clear it, not just add the flags it
    // finds.
    empty.macrosInUse[0] = true;
    imageToGrid(empty, grid);
    EXPECT_EQ(grid.at(0, 1, 1).macro(), 0);
    EXPECT_EQ(grid.at(0, 1, 1).keyCount(), 0);
    EXPECT_FALSE(empty.macrosInUse[0]);
}

TEST(KeyGridTransfer, SeveralPositionsCallingOneMacroLeaveTheLastOneWritten) {
    KeyTable table = makeTable({Chip::Pentra, Matrix::M16x8});
    PlainGrid grid(table.tableType);
    grid.at(0, 1, 1).setMacro(2);
    grid.at(0, 1, 1).keys = {0x04, 0x05};
    grid.at(1, 1, 1).setMacro(2);
    grid.at(1, 1, 1).setStable(false);
    grid.at(1, 1, 1).keys = {0x06};
    // Positions are written level by level, so level 1 comes after level 0 and its mode and keys
    // end up in the shared slot at 416. The second key of the longer list, 0x05, must leave no
    // trace at 418.
    EXPECT_TRUE(gridToImage(table, grid));
    EXPECT_EQ(table.bytes[0], 0xB1);
    EXPECT_EQ(table.bytes[128], 0xB1);
    EXPECT_EQ(table.bytes[416], 1);
    EXPECT_EQ(table.bytes[417], 0x06);
    EXPECT_EQ(table.bytes[418], 0);
    EXPECT_TRUE(table.macrosInUse[1]);
}

TEST(KeyGridTransfer, ClearKeyButtonReleasesTheMacro) {
    KeyTable table = makeTable({Chip::Pentra, Matrix::M16x8});
    table.macrosInUse[4] = true;
    PlainSlot slot;
    slot.setMacro(5);
    slot.keys = {0x04, 0x05};
    slot.setStable(false);
    clearKeyButton(table, slot);
    EXPECT_FALSE(table.macrosInUse[4]);
    EXPECT_EQ(slot.macro(), 0);
    EXPECT_EQ(slot.keyCount(), 0);
    EXPECT_FALSE(slot.stable()); // the mode stays as it was
}

TEST(PlainGrid, SlotsHoldAsManyKeysAsTheKeyButtonsOfTheirChip) {
    struct Case {
        TableType type;
        int row;
        int limit;
    };
    // A position holds as many keys as it has bytes, except where macros exist: there the 32-byte
    // slot less its mode byte gives 31. Mirsk changes from 8 to 4 between rows 6 and 7.
    const Case cases[] = {
        {{Chip::Bevra, Matrix::M8x8}, 1, 1},    {{Chip::Sylvo, Matrix::M16x8}, 1, 8},
        {{Chip::Pentra, Matrix::M16x8}, 1, 31}, {{Chip::Quesk, Matrix::M20x12}, 20, 31},
        {{Chip::Mirsk, Matrix::M8x8}, 6, 8},    {{Chip::Mirsk, Matrix::M8x8}, 7, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(typeName(c.type) + " row " + std::to_string(c.row));
        PlainGrid grid(c.type);
        PlainSlot& slot = grid.at(1, c.row, 1);
        for (int i = 0; i < c.limit; ++i)
            slot.addKeyCode(static_cast<std::uint16_t>(0x04 + i));
        EXPECT_EQ(slot.keyCount(), c.limit);
        EXPECT_EQ(slot.keyCode(c.limit - 1), 0x04 + c.limit - 1);
        // Asking one past the last key gives 0 and does not fail.
        EXPECT_EQ(slot.keyCode(c.limit), 0);
        // A key past the limit starts the position again with that key alone.
        slot.addKeyCode(0x29);
        EXPECT_EQ(slot.keys, std::vector<std::uint16_t>{0x29});
    }
}

TEST(PlainGrid, PositionsOutsideTheLargestGridAreRefused) {
    PlainGrid grid({Chip::Bevra, Matrix::M20x12});
    // The highest position of all: three levels counted from 0, then 20 rows and 12 columns
    // counted from 1, which is why column 0 is refused below.
    EXPECT_NO_THROW(grid.at(2, 20, 12));
    EXPECT_THROW(grid.at(3, 1, 1), std::out_of_range);
    EXPECT_THROW(grid.at(0, 21, 1), std::out_of_range);
    EXPECT_THROW(grid.at(0, 1, 0), std::out_of_range);
}

} // namespace
} // namespace tavrix
