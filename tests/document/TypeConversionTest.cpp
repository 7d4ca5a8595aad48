#include "TypeConversion.h"
#include "KeyGrid.h"
#include "SourceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

using test::TRecordingReporter;

std::string Name(TTableType type) {
    static const char* chips[] = {"Bevra", "Sylvo", "Pentra", "Quesk", "Mirsk"};
    static const char* matrices[] = {"8x8", "16x8", "20x12"};
    return std::string(chips[type.Chip]) + " " + matrices[type.Matrix];
}

// Marker keys at a few positions of every table, each where a conversion rule
// can lose it: the levels, row 7, row 9, the second key of a sequence, an FN
// key (high codes move like any key) and a macro.
enum TMarker { mNormal, mSecond, mFn1, mFn2, mRow7, mRow9, mFnKey, mMacro, MarkerCount };

struct TPlace {
    int Level, Row, Column;
};

TPlace PlaceOf(TMarker marker, TTableType type) {
    switch (marker) {
    case mNormal:
    case mSecond:
        return {0, 1, 2};
    case mFn1:
        return {1, 2, 3};
    case mFn2:
        return {2, 6, 8};
    case mRow7: // FN1, or Normal in a table of one level
        return {LevelCount(type) > 1 ? 1 : 0, 7, 1};
    case mRow9:
        return {0, 9, 1};
    case mFnKey:
        return {0, 1, 3};
    default:
        return {0, 1, 1};
    }
}

constexpr std::uint16_t MarkerKey[MarkerCount] = {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0xFF, 0x0A};

bool HasPlace(TTableType type, TPlace place) {
    return KeyOffset(type, place.Level, place.Row, place.Column).has_value();
}

// The markers that the type can hold, put in through the grid as the editor
// would.
TKeyTable MarkedTable(TTableType type, unsigned& placed) {
    TKeyTable table;
    SetTableType(table, type);
    TPlainGrid grid(type);
    const bool sequences = type.Chip == txcSylvo || type.Chip == txcMirsk;
    const bool macros = type.Chip == txcPentra || type.Chip == txcQuesk;
    placed = 0;
    for (int m = 0; m < MarkerCount; ++m) {
        const TPlace place = PlaceOf(TMarker(m), type);
        if (!HasPlace(type, place) || (m == mSecond && !sequences) || (m == mMacro && !macros))
            continue;
        TPlainSlot& slot = grid.At(place.Level, place.Row, place.Column);
        slot.AddKeyCode(MarkerKey[m]);
        if (m == mMacro)
            slot.SetMacro(1);
        placed |= 1u << m;
    }
    GridToImage(table, grid);
    return table;
}

// The markers found in the table, read through the grid.
unsigned FoundMarkers(TKeyTable table, int& positionsInUse) {
    const TTableType type = table.TableType;
    TPlainGrid grid(type);
    ImageToGrid(table, grid);
    unsigned found = 0;
    for (int m = 0; m < MarkerCount; ++m) {
        const TPlace place = PlaceOf(TMarker(m), type);
        if (!HasPlace(type, place))
            continue;
        const TPlainSlot& slot = grid.At(place.Level, place.Row, place.Column);
        const int index = m == mSecond ? 1 : 0;
        if (slot.KeyCode(index) == MarkerKey[m] && (m == mMacro) == (slot.Macro() == 1))
            found |= 1u << m;
    }
    positionsInUse = 0;
    for (int level = 0; level < LevelCount(type); ++level)
        for (int row = 1; row <= MatrixRows(type.Matrix); ++row)
            for (int column = 1; column <= MatrixColumns(type.Matrix); ++column) {
                const TPlainSlot& slot = grid.At(level, row, column);
                if (HasPlace(type, {level, row, column}) &&
                    (slot.KeyCount() > 0 || slot.Macro() > 0))
                    ++positionsInUse;
            }
    return found;
}

int PositionCount(unsigned markers) {
    int count = 0;
    for (int m = 0; m < MarkerCount; ++m)
        if (m != mSecond && (markers & (1u << m)))
            ++count;
    return count;
}

constexpr unsigned Bit(TMarker m) {
    return 1u << m;
}
constexpr unsigned All = (1u << MarkerCount) - 1;
constexpr unsigned NoSequence = All & ~Bit(mSecond);
constexpr unsigned Keys = NoSequence & ~Bit(mMacro);             // what a one-byte chip keeps
constexpr unsigned KeysNoFn2 = Keys & ~Bit(mFn2);                // to a 16x8 chip of two levels
constexpr unsigned MirskKeeps = All & ~Bit(mRow7) & ~Bit(mRow9); // rows 1 to 6 only

struct TConversionCase {
    TTableType From;
    TTavrixChip To;
    TTableType Expected;
    unsigned Survivors; // of the markers the source holds
};

const TConversionCase ConversionCases[] = {
    {{txcBevra, txm8x8}, txcSylvo, {txcSylvo, txm8x8}, All},
    {{txcBevra, txm8x8}, txcPentra, {txcPentra, txm16x8}, All},
    {{txcBevra, txm8x8}, txcQuesk, {txcQuesk, txm16x8}, All},
    {{txcBevra, txm8x8}, txcMirsk, {txcMirsk, txm8x8}, MirskKeeps},
    {{txcBevra, txm16x8}, txcSylvo, {txcSylvo, txm16x8}, All},
    {{txcBevra, txm16x8}, txcPentra, {txcPentra, txm16x8}, All},
    {{txcBevra, txm16x8}, txcQuesk, {txcQuesk, txm16x8}, All},
    {{txcBevra, txm20x12}, txcSylvo, {txcSylvo, txm20x12}, All},
    {{txcBevra, txm20x12}, txcPentra, {txcPentra, txm20x12}, All},
    {{txcBevra, txm20x12}, txcQuesk, {txcQuesk, txm20x12}, All},
    {{txcSylvo, txm8x8}, txcBevra, {txcBevra, txm8x8}, NoSequence},
    {{txcSylvo, txm8x8}, txcPentra, {txcPentra, txm16x8}, NoSequence},
    {{txcSylvo, txm8x8}, txcQuesk, {txcQuesk, txm16x8}, NoSequence},
    {{txcSylvo, txm8x8}, txcMirsk, {txcMirsk, txm8x8}, MirskKeeps},
    {{txcSylvo, txm16x8}, txcBevra, {txcBevra, txm16x8}, NoSequence},
    {{txcSylvo, txm16x8}, txcPentra, {txcPentra, txm16x8}, NoSequence},
    {{txcSylvo, txm16x8}, txcQuesk, {txcQuesk, txm16x8}, NoSequence},
    {{txcSylvo, txm20x12}, txcBevra, {txcBevra, txm20x12}, NoSequence},
    {{txcSylvo, txm20x12}, txcPentra, {txcPentra, txm20x12}, NoSequence},
    {{txcSylvo, txm20x12}, txcQuesk, {txcQuesk, txm20x12}, NoSequence},
    {{txcPentra, txm16x8}, txcBevra, {txcBevra, txm16x8}, KeysNoFn2},
    {{txcPentra, txm16x8}, txcSylvo, {txcSylvo, txm16x8}, KeysNoFn2},
    {{txcPentra, txm16x8}, txcQuesk, {txcQuesk, txm16x8}, All},
    {{txcPentra, txm20x12}, txcBevra, {txcBevra, txm20x12}, Keys},
    {{txcPentra, txm20x12}, txcSylvo, {txcSylvo, txm20x12}, Keys},
    {{txcPentra, txm20x12}, txcQuesk, {txcQuesk, txm20x12}, All},
    {{txcQuesk, txm16x8}, txcBevra, {txcBevra, txm16x8}, KeysNoFn2},
    {{txcQuesk, txm16x8}, txcSylvo, {txcSylvo, txm16x8}, KeysNoFn2},
    {{txcQuesk, txm16x8}, txcPentra, {txcPentra, txm16x8}, All},
    {{txcQuesk, txm20x12}, txcBevra, {txcBevra, txm20x12}, Keys},
    {{txcQuesk, txm20x12}, txcSylvo, {txcSylvo, txm20x12}, Keys},
    {{txcQuesk, txm20x12}, txcPentra, {txcPentra, txm20x12}, All},
    {{txcMirsk, txm8x8}, txcBevra, {txcBevra, txm8x8}, Keys & ~Bit(mRow7)},
    {{txcMirsk, txm8x8}, txcSylvo, {txcSylvo, txm8x8}, All & ~Bit(mRow7)},
    {{txcMirsk, txm8x8}, txcPentra, {txcPentra, txm16x8}, Keys & ~Bit(mRow7)},
    {{txcMirsk, txm8x8}, txcQuesk, {txcQuesk, txm16x8}, Keys & ~Bit(mRow7)},
};

TEST(TypeConversion, EachChipToEachOtherKeepsWhatTheNewLayoutHolds) {
    for (const TConversionCase& c : ConversionCases) {
        SCOPED_TRACE(Name(c.From) + " to " + Name(c.Expected));
        unsigned placed = 0;
        TKeyTable table = MarkedTable(c.From, placed);
        table.MacrosInUse.fill(true);
        TRecordingReporter reporter;
        ASSERT_TRUE(ConvertTableType(table, c.To, reporter));
        EXPECT_TRUE(reporter.Messages.empty());
        EXPECT_EQ(table.TableType, c.Expected);
        EXPECT_EQ(table.Length, TableLength(c.Expected));
        for (bool inUse : table.MacrosInUse)
            ASSERT_FALSE(inUse);

        const unsigned expected = placed & c.Survivors;
        int positionsInUse = 0;
        EXPECT_EQ(FoundMarkers(table, positionsInUse), expected);
        EXPECT_EQ(positionsInUse, PositionCount(expected)) << "keys where no marker was";
    }
}

TEST(TypeConversion, ConversionsToMirskFromTablesOtherThan8x8AreRefusedAndChangeNothing) {
    const TTableType refused[] = {{txcBevra, txm16x8, true}, {txcBevra, txm20x12},
                                  {txcSylvo, txm16x8},       {txcSylvo, txm20x12},
                                  {txcPentra, txm16x8},      {txcPentra, txm20x12},
                                  {txcQuesk, txm16x8},       {txcQuesk, txm20x12}};
    for (TTableType type : refused) {
        SCOPED_TRACE(Name(type));
        unsigned placed = 0;
        TKeyTable table = MarkedTable(type, placed);
        table.MacrosInUse[0] = true;
        const TKeyTable before = table;
        TRecordingReporter reporter;
        EXPECT_FALSE(ConvertTableType(table, txcMirsk, reporter));
        EXPECT_EQ(reporter.Messages,
                  std::vector<std::string>{"Conversion from non-8x8 table to Mirsk not possible"});
        EXPECT_EQ(table.TableType, before.TableType);
        EXPECT_EQ(table.Length, before.Length);
        EXPECT_EQ(table.Bytes, before.Bytes);
        EXPECT_EQ(table.MacrosInUse, before.MacrosInUse);
    }
}

TEST(TypeConversion, TheCurrentChipOrNoTableIsNoConversion) {
    unsigned placed = 0;
    TKeyTable table = MarkedTable({txcSylvo, txm16x8}, placed);
    const TImage before = table.Bytes;
    TRecordingReporter reporter;
    EXPECT_FALSE(ConvertTableType(table, txcSylvo, reporter));
    EXPECT_EQ(table.Bytes, before);

    TKeyTable none; // as the editor starts: no table loaded
    EXPECT_FALSE(ConvertTableType(none, txcPentra, reporter));
    EXPECT_EQ(none.Length, 0);
    EXPECT_TRUE(reporter.Messages.empty());
}

TEST(TypeConversion, ComboStaysUnlessMirskIsOnEitherSide) {
    struct TCase {
        TTableType From;
        TTavrixChip To;
        bool Combo;
    };
    const TCase cases[] = {
        {{txcBevra, txm8x8, true}, txcPentra, true},
        {{txcSylvo, txm16x8, true}, txcBevra, true},
        {{txcSylvo, txm8x8, true}, txcMirsk, false},
        {{txcMirsk, txm8x8, true}, txcBevra, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Name(c.From));
        TKeyTable table;
        SetTableType(table, c.From);
        TRecordingReporter reporter;
        ASSERT_TRUE(ConvertTableType(table, c.To, reporter));
        EXPECT_EQ(table.TableType.Combo, c.Combo);
    }
}

TEST(TypeConversion, BevraToSylvoAndBackGivesTheSameTable) {
    for (TTavrixMatrix matrix : {txm8x8, txm16x8, txm20x12}) {
        TKeyTable table;
        SetTableType(table, {txcBevra, matrix});
        for (int i = 0; i < table.Length; ++i)
            table.Bytes[i] = static_cast<std::uint8_t>(0x04 + i % 0xA0);
        const TKeyTable original = table;
        TRecordingReporter reporter;
        ASSERT_TRUE(ConvertTableType(table, txcSylvo, reporter));
        ASSERT_TRUE(ConvertTableType(table, txcBevra, reporter));
        EXPECT_EQ(table.TableType, original.TableType);
        EXPECT_EQ(table.Bytes, original.Bytes);
    }
}

TEST(TypeConversion, SylvoToMirskAndBackKeepsRowsOneToSixWithAllTheirKeys) {
    TKeyTable table;
    SetTableType(table, {txcSylvo, txm8x8});
    for (int i = 0; i < table.Length; ++i)
        table.Bytes[i] = static_cast<std::uint8_t>(0x04 + i % 0xA0);
    const TImage original = table.Bytes;
    TRecordingReporter reporter;

    ASSERT_TRUE(ConvertTableType(table, txcMirsk, reporter));
    for (int i = 0; i < ImageSize; ++i) {
        const bool rowsOneToSix = i < 1536 && i % 512 < 384;
        ASSERT_EQ(table.Bytes[i], rowsOneToSix ? original[i] : 0) << "offset " << i;
    }

    ASSERT_TRUE(ConvertTableType(table, txcSylvo, reporter));
    for (int i = 0; i < 1536; ++i) // rows 7 and 8 come back empty
        ASSERT_EQ(table.Bytes[i], i % 512 < 384 ? original[i] : 0) << "offset " << i;
}

TEST(TypeConversion, PentraAndQueskCarryTheirMacrosButQueskHasNoMacro48) {
    TKeyTable table;
    SetTableType(table, {txcPentra, txm16x8});
    table.Bytes[0] = 0xDE;   // macro 47
    table.Bytes[1] = 0xDF;   // macro 48
    table.Bytes[300] = 0x04; // FN2 level
    table.Bytes[MacroSlotOffset(47)] = 1;
    table.Bytes[MacroSlotOffset(47) + 1] = 0x05;
    table.Bytes[MacroSlotOffset(48) + 1] = 0x06;
    TImage expected = table.Bytes;
    expected[1] = 0;
    std::fill(expected.begin() + MacroSlotOffset(48), expected.end(), 0);
    TRecordingReporter reporter;

    ASSERT_TRUE(ConvertTableType(table, txcQuesk, reporter));
    EXPECT_EQ(table.TableType, (TTableType{txcQuesk, txm16x8}));
    EXPECT_EQ(table.Bytes, expected);

    ASSERT_TRUE(ConvertTableType(table, txcPentra, reporter));
    EXPECT_EQ(table.Bytes, expected);
}

} // namespace
} // namespace tavrix
