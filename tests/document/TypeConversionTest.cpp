#include "document/TypeConversion.h"
#include "SourceTestSupport.h"
#include "document/TableKeys.h"

#include "TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

using test::RecordingReporter;

using test::typeName;

// Marker keys at a few positions of every table, each where a conversion rule
// can lose it: the levels, row 7, row 9, the second key of a sequence, an FN
// key (high codes move like any key) and a macro.
enum Marker { mNormal, mSecond, mFn1, mFn2, mRow7, mRow9, mFnKey, mMacro, MarkerCount };

// Levels count from 0, rows and columns from 1, so {0, 20, 12} is the last position of a 20x12
// table.
struct Place {
    int level, row, column;
};

// Gives the place for the type at hand. Only mRow7 depends on the type, so it can sit on a
// different level before and after a conversion; the others keep one place, whether or not the
// type has it.
Place placeOf(Marker marker, TableType type) {
    switch (marker) {
    case mNormal:
    case mSecond:
        // Both share one position: mSecond is the second key of the sequence that mNormal begins.
        return {0, 1, 2};
    case mFn1:
        return {1, 2, 3};
    case mFn2:
        return {2, 6, 8};
    case mRow7: // FN1, or Normal in a table of one level
        // When a table of several levels becomes one of a single level, the key was placed on
        // level 1 but is looked for on level 0. It therefore counts as lost, although the new
        // matrix may well have a row 7.
        return {levelCount(type) > 1 ? 1 : 0, 7, 1};
    case mRow9:
        return {0, 9, 1};
    case mFnKey:
        return {0, 1, 3};
    default:
        return {0, 1, 1};
    }
}

// Indexed by Marker, so the order must follow the enum. The values all differ, which keeps a key
// that strays to another marker's place from being taken for that marker.
constexpr std::uint16_t markerKey[MarkerCount] = {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0xFF, 0x0A};

// keyOffset gives no value for a position outside the type's layout, and that is how a marker is
// skipped for a type that lacks its level, row or column.
bool hasPlace(TableType type, Place place) {
    return keyOffset(type, place.level, place.row, place.column).has_value();
}

// The markers that the type can hold, entered as the editor enters keys: a
// second marker at a place goes behind the first, the macro is called first.
KeyTable markedTable(TableType type, unsigned& placed) {
    // Builds the source table and sets bit m of `placed` for each marker entered. Callers must
    // mask their expectation with it, since a marker the source never held cannot survive.
    KeyTable table;
    setTableType(table, type);
    const bool sequences = type.chip == Chip::Sylvo || type.chip == Chip::Mirsk;
    const bool macros = type.chip == Chip::Pentra || type.chip == Chip::Quesk;
    placed = 0;
    for (int m = 0; m < MarkerCount; ++m) {
        const Place place = placeOf(Marker(m), type);
        // Leaves out markers the type has no room for: a position outside the layout, a second key
        // where the chip takes one key only, or a macro where the chip has none.
        if (!hasPlace(type, place) || (m == mSecond && !sequences) || (m == mMacro && !macros))
            continue;
        const KeyPosition at{place.level, place.row, place.column};
        // Takes the keys already there and adds one behind them. At the shared place mNormal
        // leaves {0x04} and mSecond makes it {0x04, 0x05}, so mNormal must come before mSecond in
        // the enum.
        std::vector<std::uint16_t> keys = keysAt(table, at).keys;
        keys.push_back(markerKey[m]);
        if (m == mMacro)
            keyEdit::callMacro(table, at, 1);
        keyEdit::enterKeys(table, at, keys);
        placed |= 1u << m;
    }
    return table;
}

// The markers found in the table, read as the editor reads a position.
unsigned foundMarkers(const KeyTable& table, int& positionsInUse) {
    // Reads the type from the table itself, so after a conversion the markers are sought where the
    // new type has them, not where the source had them.
    const TableType type = table.tableType;
    unsigned found = 0;
    for (int m = 0; m < MarkerCount; ++m) {
        const Place place = placeOf(Marker(m), type);
        if (!hasPlace(type, place))
            continue;
        const PositionKeys held = keysAt(table, {place.level, place.row, place.column});
        const std::size_t index = m == mSecond ? 1 : 0;
        // The index is checked first because a shorter sequence has no second key. The last
        // condition wants macro 1 still called at the mMacro place and not called at the others,
        // so a key that survives without its macro does not count as found.
        if (index < held.keys.size() && held.keys[index] == markerKey[m] &&
            (m == mMacro) == (held.macro == 1))
            found |= 1u << m;
    }
    // Counts over the whole layout, not just the marker places, so that leftover or misplaced keys
    // show up as well.
    positionsInUse = 0;
    forEachPosition(type,
                    [&](KeyPosition at) { positionsInUse += keysAt(table, at).empty() ? 0 : 1; });
    return found;
}

int positionCount(unsigned markers) {
    // Number of positions the markers take up. mSecond is skipped because it lies at mNormal's
    // place: mNormal, mSecond and mFnKey together make two positions.
    int count = 0;
    for (int m = 0; m < MarkerCount; ++m)
        if (m != mSecond && (markers & (1u << m)))
            ++count;
    return count;
}

constexpr unsigned bit(Marker m) {
    return 1u << m;
}
// With eight markers the masks come to all 0xFF, noSequence 0xFD, keys 0x7D, keysNoFn2 0x75 and
// mirskKeeps 0xCF.
constexpr unsigned all = (1u << MarkerCount) - 1;
constexpr unsigned noSequence = all & ~bit(mSecond);
constexpr unsigned keys = noSequence & ~bit(mMacro);             // what a one-byte chip keeps
constexpr unsigned keysNoFn2 = keys & ~bit(mFn2);                // to a 16x8 chip of two levels
constexpr unsigned mirskKeeps = all & ~bit(mRow7) & ~bit(mRow9); // rows 1 to 6 only

// One change of chip and the type it must lead to. `survivors` may name markers the source cannot
// hold, such as mSecond for a Bevra table, because the tests mask it with what was placed.
struct ConversionCase {
    TableType from;
    Chip to;
    TableType expected;
    unsigned survivors; // of the markers the source holds
};

// Also drives the last test, so a row added here must be a conversion that succeeds. An 8x8 source
// becomes 16x8 on Pentra and Quesk, and Mirsk is a target only from 8x8; its refusals have a test
// of their own.
const ConversionCase conversionCases[] = {
    {{Chip::Bevra, Matrix::M8x8}, Chip::Sylvo, {Chip::Sylvo, Matrix::M8x8}, all},
    {{Chip::Bevra, Matrix::M8x8}, Chip::Pentra, {Chip::Pentra, Matrix::M16x8}, all},
    {{Chip::Bevra, Matrix::M8x8}, Chip::Quesk, {Chip::Quesk, Matrix::M16x8}, all},
    {{Chip::Bevra, Matrix::M8x8}, Chip::Mirsk, {Chip::Mirsk, Matrix::M8x8}, mirskKeeps},
    {{Chip::Bevra, Matrix::M16x8}, Chip::Sylvo, {Chip::Sylvo, Matrix::M16x8}, all},
    {{Chip::Bevra, Matrix::M16x8}, Chip::Pentra, {Chip::Pentra, Matrix::M16x8}, all},
    {{Chip::Bevra, Matrix::M16x8}, Chip::Quesk, {Chip::Quesk, Matrix::M16x8}, all},
    {{Chip::Bevra, Matrix::M20x12}, Chip::Sylvo, {Chip::Sylvo, Matrix::M20x12}, all},
    {{Chip::Bevra, Matrix::M20x12}, Chip::Pentra, {Chip::Pentra, Matrix::M20x12}, all},
    {{Chip::Bevra, Matrix::M20x12}, Chip::Quesk, {Chip::Quesk, Matrix::M20x12}, all},
    {{Chip::Sylvo, Matrix::M8x8}, Chip::Bevra, {Chip::Bevra, Matrix::M8x8}, noSequence},
    {{Chip::Sylvo, Matrix::M8x8}, Chip::Pentra, {Chip::Pentra, Matrix::M16x8}, noSequence},
    {{Chip::Sylvo, Matrix::M8x8}, Chip::Quesk, {Chip::Quesk, Matrix::M16x8}, noSequence},
    {{Chip::Sylvo, Matrix::M8x8}, Chip::Mirsk, {Chip::Mirsk, Matrix::M8x8}, mirskKeeps},
    {{Chip::Sylvo, Matrix::M16x8}, Chip::Bevra, {Chip::Bevra, Matrix::M16x8}, noSequence},
    {{Chip::Sylvo, Matrix::M16x8}, Chip::Pentra, {Chip::Pentra, Matrix::M16x8}, noSequence},
    {{Chip::Sylvo, Matrix::M16x8}, Chip::Quesk, {Chip::Quesk, Matrix::M16x8}, noSequence},
    {{Chip::Sylvo, Matrix::M20x12}, Chip::Bevra, {Chip::Bevra, Matrix::M20x12}, noSequence},
    {{Chip::Sylvo, Matrix::M20x12}, Chip::Pentra, {Chip::Pentra, Matrix::M20x12}, noSequence},
    {{Chip::Sylvo, Matrix::M20x12}, Chip::Quesk, {Chip::Quesk, Matrix::M20x12}, noSequence},
    {{Chip::Pentra, Matrix::M16x8}, Chip::Bevra, {Chip::Bevra, Matrix::M16x8}, keysNoFn2},
    {{Chip::Pentra, Matrix::M16x8}, Chip::Sylvo, {Chip::Sylvo, Matrix::M16x8}, keysNoFn2},
    {{Chip::Pentra, Matrix::M16x8}, Chip::Quesk, {Chip::Quesk, Matrix::M16x8}, all},
    {{Chip::Pentra, Matrix::M20x12}, Chip::Bevra, {Chip::Bevra, Matrix::M20x12}, keys},
    {{Chip::Pentra, Matrix::M20x12}, Chip::Sylvo, {Chip::Sylvo, Matrix::M20x12}, keys},
    {{Chip::Pentra, Matrix::M20x12}, Chip::Quesk, {Chip::Quesk, Matrix::M20x12}, all},
    {{Chip::Quesk, Matrix::M16x8}, Chip::Bevra, {Chip::Bevra, Matrix::M16x8}, keysNoFn2},
    {{Chip::Quesk, Matrix::M16x8}, Chip::Sylvo, {Chip::Sylvo, Matrix::M16x8}, keysNoFn2},
    {{Chip::Quesk, Matrix::M16x8}, Chip::Pentra, {Chip::Pentra, Matrix::M16x8}, all},
    {{Chip::Quesk, Matrix::M20x12}, Chip::Bevra, {Chip::Bevra, Matrix::M20x12}, keys},
    {{Chip::Quesk, Matrix::M20x12}, Chip::Sylvo, {Chip::Sylvo, Matrix::M20x12}, keys},
    {{Chip::Quesk, Matrix::M20x12}, Chip::Pentra, {Chip::Pentra, Matrix::M20x12}, all},
    {{Chip::Mirsk, Matrix::M8x8}, Chip::Bevra, {Chip::Bevra, Matrix::M8x8}, keys & ~bit(mRow7)},
    {{Chip::Mirsk, Matrix::M8x8}, Chip::Sylvo, {Chip::Sylvo, Matrix::M8x8}, all & ~bit(mRow7)},
    {{Chip::Mirsk, Matrix::M8x8}, Chip::Pentra, {Chip::Pentra, Matrix::M16x8}, keys & ~bit(mRow7)},
    {{Chip::Mirsk, Matrix::M8x8}, Chip::Quesk, {Chip::Quesk, Matrix::M16x8}, keys & ~bit(mRow7)},
};

TEST(TypeConversion, EachChipToEachOtherKeepsWhatTheNewLayoutHolds) {
    for (const ConversionCase& c : conversionCases) {
        // Names the pair in any failure below, since all cases run in one test.
        SCOPED_TRACE(typeName(c.from) + " to " + typeName(c.expected));
        unsigned placed = 0;
        KeyTable table = markedTable(c.from, placed);
        // Set beforehand so that the check after the conversion proves the flags were cleared and
        // were not merely false from the start.
        table.macrosInUse.fill(true);
        RecordingReporter reporter;
        // A failed ASSERT ends the whole test, so the cases after it do not run.
        ASSERT_TRUE(convertTableType(table, c.to, reporter));
        EXPECT_TRUE(reporter.messages.empty());
        EXPECT_EQ(table.tableType, c.expected);
        EXPECT_EQ(table.length, tableLength(c.expected));
        for (bool inUse : table.macrosInUse)
            ASSERT_FALSE(inUse);

        const unsigned expected = placed & c.survivors;
        int positionsInUse = 0;
        // This call fills positionsInUse, so it must stay ahead of the check on the count.
        EXPECT_EQ(foundMarkers(table, positionsInUse), expected);
        EXPECT_EQ(positionsInUse, positionCount(expected)) << "keys where no marker was";
    }
}

TEST(TypeConversion, ConversionsToMirskFromTablesOtherThan8x8AreRefusedAndChangeNothing) {
    const TableType refused[] = {{Chip::Bevra, Matrix::M16x8, true}, {Chip::Bevra, Matrix::M20x12},
                                 {Chip::Sylvo, Matrix::M16x8},       {Chip::Sylvo, Matrix::M20x12},
                                 {Chip::Pentra, Matrix::M16x8},      {Chip::Pentra, Matrix::M20x12},
                                 {Chip::Quesk, Matrix::M16x8},       {Chip::Quesk, Matrix::M20x12}};
    for (TableType type : refused) {
        SCOPED_TRACE(typeName(type));
        unsigned placed = 0;
        KeyTable table = markedTable(type, placed);
        // A successful conversion clears these flags; one set here shows that a refusal leaves
        // them alone.
        table.macrosInUse[0] = true;
        const KeyTable before = table;
        RecordingReporter reporter;
        EXPECT_FALSE(convertTableType(table, Chip::Mirsk, reporter));
        EXPECT_EQ(reporter.messages,
                  std::vector<std::string>{"Conversion from non-8x8 table to Mirsk not possible"});
        EXPECT_EQ(table.tableType, before.tableType);
        EXPECT_EQ(table.length, before.length);
        EXPECT_EQ(table.bytes, before.bytes);
        EXPECT_EQ(table.macrosInUse, before.macrosInUse);
    }
}

// Both calls return false without a message, unlike a refused change to Mirsk, which reports its
// reason.
TEST(TypeConversion, TheCurrentChipOrNoTableIsNoConversion) {
    unsigned placed = 0;
    KeyTable table = markedTable({Chip::Sylvo, Matrix::M16x8}, placed);
    const TableImage before = table.bytes;
    RecordingReporter reporter;
    EXPECT_FALSE(convertTableType(table, Chip::Sylvo, reporter));
    EXPECT_EQ(table.bytes, before);

    KeyTable none; // as the editor starts: no table loaded
    EXPECT_FALSE(convertTableType(none, Chip::Pentra, reporter));
    EXPECT_EQ(none.length, 0);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(TypeConversion, ComboStaysUnlessMirskIsOnEitherSide) {
    struct Case {
        TableType from;
        Chip to;
        bool combo;
    };
    // Every source has combo on, so each case shows whether the conversion keeps the flag or drops
    // it. The tables stay empty because only the flag is compared.
    const Case cases[] = {
        {{Chip::Bevra, Matrix::M8x8, true}, Chip::Pentra, true},
        {{Chip::Sylvo, Matrix::M16x8, true}, Chip::Bevra, true},
        {{Chip::Sylvo, Matrix::M8x8, true}, Chip::Mirsk, false},
        {{Chip::Mirsk, Matrix::M8x8, true}, Chip::Bevra, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(typeName(c.from));
        KeyTable table;
        setTableType(table, c.from);
        RecordingReporter reporter;
        ASSERT_TRUE(convertTableType(table, c.to, reporter));
        EXPECT_EQ(table.tableType.combo, c.combo);
    }
}

TEST(TypeConversion, BevraToSylvoAndBackGivesTheSameTable) {
    for (Matrix matrix : {Matrix::M8x8, Matrix::M16x8, Matrix::M20x12}) {
        KeyTable table;
        setTableType(table, {Chip::Bevra, matrix});
        // Fills the table with values from 0x04 to 0xA3, never 0, so a lost byte shows. The
        // pattern repeats every 160 bytes, so blocks 512 bytes apart differ: offset 0 holds 0x04
        // and offset 512 holds 0x24.
        for (int i = 0; i < table.length; ++i)
            table.bytes[i] = static_cast<std::uint8_t>(0x04 + i % 0xA0);
        const KeyTable original = table;
        RecordingReporter reporter;
        ASSERT_TRUE(convertTableType(table, Chip::Sylvo, reporter));
        ASSERT_TRUE(convertTableType(table, Chip::Bevra, reporter));
        EXPECT_EQ(table.tableType, original.tableType);
        EXPECT_EQ(table.bytes, original.bytes);
    }
}

TEST(TypeConversion, SylvoToMirskAndBackKeepsRowsOneToSixWithAllTheirKeys) {
    KeyTable table;
    setTableType(table, {Chip::Sylvo, Matrix::M8x8});
    for (int i = 0; i < table.length; ++i)
        table.bytes[i] = static_cast<std::uint8_t>(0x04 + i % 0xA0);
    const TableImage original = table.bytes;
    RecordingReporter reporter;

    ASSERT_TRUE(convertTableType(table, Chip::Mirsk, reporter));
    for (int i = 0; i < imageSize; ++i) {
        // Three levels of 512 bytes make 1536, and six rows of 64 bytes make 384. Offset 383 is
        // thus the last byte kept on the first level, 384 to 511 must be 0, and 512 begins the
        // next level's kept rows.
        const bool rowsOneToSix = i < 1536 && i % 512 < 384;
        ASSERT_EQ(table.bytes[i], rowsOneToSix ? original[i] : 0) << "offset " << i;
    }

    ASSERT_TRUE(convertTableType(table, Chip::Sylvo, reporter));
    for (int i = 0; i < 1536; ++i) // rows 7 and 8 come back empty
        ASSERT_EQ(table.bytes[i], i % 512 < 384 ? original[i] : 0) << "offset " << i;
}

TEST(TypeConversion, PentraAndQueskCarryTheirMacrosButQueskHasNoMacro48) {
    KeyTable table;
    setTableType(table, {Chip::Pentra, Matrix::M16x8});
    table.bytes[0] = 0xDE;   // macro 47
    table.bytes[1] = 0xDF;   // macro 48
    table.bytes[300] = 0x04; // FN2 level
    table.bytes[macroSlotOffset(47)] = 1;
    table.bytes[macroSlotOffset(47) + 1] = 0x05;
    table.bytes[macroSlotOffset(48) + 1] = 0x06;
    // Copied before the conversion, so whatever is not cleared in the next two lines must come
    // through unchanged, including macro 47 and the key on the FN2 level.
    TableImage expected = table.bytes;
    expected[1] = 0;
    std::fill(expected.begin() + macroSlotOffset(48), expected.end(), 0);
    RecordingReporter reporter;

    ASSERT_TRUE(convertTableType(table, Chip::Quesk, reporter));
    EXPECT_EQ(table.tableType, (TableType{Chip::Quesk, Matrix::M16x8}));
    EXPECT_EQ(table.bytes, expected);

    // Going back does not restore macro 48: its call and its slot were dropped on the way to
    // Quesk, so the same expected image holds.
    ASSERT_TRUE(convertTableType(table, Chip::Pentra, reporter));
    EXPECT_EQ(table.bytes, expected);
}

// A whole target type: the chip changes as it alone would, then each key
// keeps its level, row and column where the new matrix has them.
TEST(TypeConversion, ToAWholeTypeKeepsWhatTheNewMatrixHolds) {
    struct Case {
        TableType from;
        TableType to;
        unsigned survivors; // of the markers placed in `from`
    };
    const unsigned keys = (1u << mNormal) | (1u << mFn1) | (1u << mFn2) | (1u << mRow7) |
                          (1u << mRow9) | (1u << mFnKey);
    const unsigned normal = (1u << mNormal) | (1u << mRow9) | (1u << mFnKey);
    const Case cases[] = {
        // A wider matrix keeps every key of the levels it has; an 8x8 table
        // to Pentra may choose 20x12 over the 16x8 a change of chip gives.
        {{Chip::Bevra, Matrix::M8x8}, {Chip::Bevra, Matrix::M16x8}, keys & ~(1u << mFn2)},
        {{Chip::Bevra, Matrix::M8x8}, {Chip::Pentra, Matrix::M20x12}, normal},
        // FN2 of a macro chip's 16x8 table reaches an 8x8 table of a chip
        // whose own 16x8 tables have no FN2.
        {{Chip::Pentra, Matrix::M16x8}, {Chip::Bevra, Matrix::M8x8}, keys & ~(1u << mRow9)},
        {{Chip::Quesk, Matrix::M16x8}, {Chip::Sylvo, Matrix::M8x8}, keys & ~(1u << mRow9)},
        // A 20x12 table has one level.
        {{Chip::Sylvo, Matrix::M16x8}, {Chip::Sylvo, Matrix::M20x12}, normal | (1u << mSecond)},
        // Macros keep their slots through a change of matrix.
        {{Chip::Pentra, Matrix::M16x8}, {Chip::Quesk, Matrix::M20x12}, normal | (1u << mMacro)},
        {{Chip::Mirsk, Matrix::M8x8},
         {Chip::Sylvo, Matrix::M20x12},
         (1u << mNormal) | (1u << mSecond) | (1u << mFnKey)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(typeName(c.from) + " to " + typeName(c.to));
        unsigned placed = 0;
        KeyTable table = markedTable(c.from, placed);
        RecordingReporter reporter;
        ASSERT_TRUE(convertTableType(table, c.to, reporter));
        EXPECT_TRUE(reporter.messages.empty());
        EXPECT_EQ(table.tableType, c.to);
        EXPECT_EQ(table.length, tableLength(c.to));
        const unsigned expected = placed & c.survivors;
        int positionsInUse = 0;
        EXPECT_EQ(foundMarkers(table, positionsInUse), expected);
        EXPECT_EQ(positionsInUse, positionCount(expected)) << "keys where no marker was";
    }
}

// A smaller matrix keeps the keys of its rows and columns on the level they
// had, though the marker places of the new type lie elsewhere.
TEST(TypeConversion, ASmallerMatrixKeepsItsRowsAndColumns) {
    KeyTable table;
    setTableType(table, {Chip::Bevra, Matrix::M20x12});
    const KeyPosition kept[] = {{0, 7, 1}, {0, 8, 8}};
    // Outside 8x8 by row, by column and by both. They get another key than the kept ones, so a
    // lost key that ends up on a kept place is noticed.
    const KeyPosition lost[] = {{0, 9, 1}, {0, 8, 9}, {0, 20, 12}};
    for (KeyPosition at : kept)
        keyEdit::enterKeys(table, at, {0x04});
    for (KeyPosition at : lost)
        keyEdit::enterKeys(table, at, {0x05});
    RecordingReporter reporter;
    ASSERT_TRUE(convertTableType(table, TableType{Chip::Bevra, Matrix::M8x8}, reporter));
    for (KeyPosition at : kept)
        EXPECT_EQ(keysAt(table, at).keys, std::vector<std::uint16_t>{0x04});
    int positionsInUse = 0;
    // Called only for the count; the markers it returns mean nothing here, as the keys were not
    // placed by markedTable.
    foundMarkers(table, positionsInUse);
    EXPECT_EQ(positionsInUse, 2);
}

// Combo is the target's where the new type allows it; a type that does not
// exist, the current type and a refused change of chip change nothing.
TEST(TypeConversion, ToAWholeTypeSetsComboAndRefusesWhatCannotBeMade) {
    // `made` is the type after the call in either outcome, so for a refused conversion it repeats
    // `from`.
    struct Case {
        TableType from;
        TableType to;
        bool converts;
        TableType made;
    };
    // In order: combo alone is a change; combo goes off when the target has it off; 20x12 drops it
    // even when asked for; then the three refusals, for the current type, for a Pentra type that
    // does not exist, and for Mirsk from 16x8.
    const Case cases[] = {
        {{Chip::Bevra, Matrix::M8x8},
         {Chip::Bevra, Matrix::M8x8, true},
         true,
         {Chip::Bevra, Matrix::M8x8, true}},
        {{Chip::Sylvo, Matrix::M16x8, true},
         {Chip::Pentra, Matrix::M16x8},
         true,
         {Chip::Pentra, Matrix::M16x8}},
        {{Chip::Bevra, Matrix::M8x8, true},
         {Chip::Bevra, Matrix::M20x12, true},
         true,
         {Chip::Bevra, Matrix::M20x12}},
        {{Chip::Bevra, Matrix::M16x8},
         {Chip::Bevra, Matrix::M16x8},
         false,
         {Chip::Bevra, Matrix::M16x8}},
        {{Chip::Bevra, Matrix::M16x8},
         {Chip::Pentra, Matrix::M8x8},
         false,
         {Chip::Bevra, Matrix::M16x8}},
        {{Chip::Bevra, Matrix::M16x8},
         {Chip::Mirsk, Matrix::M8x8},
         false,
         {Chip::Bevra, Matrix::M16x8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(typeName(c.from) + " to " + typeName(c.to));
        unsigned placed = 0;
        KeyTable table = markedTable(c.from, placed);
        RecordingReporter reporter;
        EXPECT_EQ(convertTableType(table, c.to, reporter), c.converts);
        EXPECT_EQ(table.tableType, c.made);
    }
}

// A change of chip alone and the same change asked as the type it makes
// give the same table.
TEST(TypeConversion, TheTypeAChangeOfChipMakesGivesTheSameTable) {
    for (const ConversionCase& c : conversionCases) {
        SCOPED_TRACE(typeName(c.from) + " to " + typeName(c.expected));
        unsigned placed = 0;
        KeyTable byChip = markedTable(c.from, placed);
        // Copied before either conversion, so both start from the same bytes.
        KeyTable byType = byChip;
        // The two queries must agree with the conversion itself: convertsTo says that it is
        // possible and convertedType names the result, which then serves as the target for the
        // second table.
        EXPECT_TRUE(convertsTo(c.from, c.to));
        EXPECT_EQ(convertedType(c.from, c.to), c.expected);
        RecordingReporter reporter;
        ASSERT_TRUE(convertTableType(byChip, c.to, reporter));
        ASSERT_TRUE(convertTableType(byType, convertedType(c.from, c.to), reporter));
        EXPECT_EQ(byType.tableType, byChip.tableType);
        EXPECT_EQ(byType.bytes, byChip.bytes);
    }
}

} // namespace
} // namespace tavrix
