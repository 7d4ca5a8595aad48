#include "SourceTestSupport.h"
#include "document/HeaderBlock.h"
#include "document/SourceFile.h"
#include "document/TableSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

using Lines = std::vector<std::string>;

struct Fixture {
    const char* name;
    TableType type;
    int bytesInFile;
};

const Fixture fixtures[] = {
    {"bevra_8x8.asm", {Chip::Bevra, Matrix::M8x8}, 192},
    {"sylvo_16x8_combo.asm", {Chip::Sylvo, Matrix::M16x8, true}, 2048},
    {"pentra_16x8_macros.asm", {Chip::Pentra, Matrix::M16x8}, 1920},
    {"mirsk_8x8.asm", {Chip::Mirsk, Matrix::M8x8}, 1600},
};

// A failed load is recorded but does not stop the test, since ASSERT cannot be used in a function
// that returns a value.
Lines loadFixture(const std::string& name) {
    Lines lines;
    std::string error;
    EXPECT_TRUE(loadSourceLines(std::string(TAVRIX_TEST_DATA) + "/" + name, lines, error)) << error;
    return lines;
}

// Detects and reads a fixture as Open does.
KeyTable readFixture(const Lines& original, test::RecordingReporter& reporter) {
    KeyTable table;
    EXPECT_TRUE(detectTableType(original, table));
    // The scan takes its lines by a changeable reference, so it works on a copy and the caller's
    // original stays fit for comparison.
    Lines lines = original;
    EXPECT_EQ(scanTableSource(lines, table, true, reporter, test::FixedClock()), 0);
    return table;
}

TEST(SourceRoundTrip, FixturesComeBackByteForByteApartFromTheModifiedLine) {
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        const Lines original = loadFixture(fixture.name);
        test::RecordingReporter reporter;
        KeyTable table = readFixture(original, reporter);
        EXPECT_TRUE(reporter.messages.empty());
        EXPECT_EQ(table.tableType, fixture.type);

        // The fixtures write every number at the width the writer uses.
        Lines written = original;
        // The same scan with false goes the other way and puts the table's bytes into the numbers
        // of the lines.
        scanTableSource(written, table, false, reporter, test::FixedClock());
        Lines expected = original;
        // The fifth line of the header holds the date of the last change, the one line an unedited
        // save may alter.
        expected[4] = std::string("; Modified: ") + test::fixedDate;
        EXPECT_EQ(joinSourceLines(written), joinSourceLines(expected));
        EXPECT_TRUE(reporter.messages.empty());
    }
}

// Padded words, lower-case "h" and "$" before a letter: what an unedited
// save writes reads back to the very image the original gave.
TEST(SourceRoundTrip, NasmFixtureReadsToTheSameImageAfterASave) {
    const Lines original = loadFixture("quesk_16x8_nasm.asm");
    test::RecordingReporter reporter;
    KeyTable table = readFixture(original, reporter);
    Lines written = original;
    scanTableSource(written, table, false, reporter, test::FixedClock());
    const KeyTable again = readFixture(written, reporter);
    // The texts may differ in how numbers are written, so the images and macro flags are compared
    // instead.
    EXPECT_EQ(again.bytes, table.bytes);
    EXPECT_EQ(again.macrosInUse, table.macrosInUse);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(SourceRoundTrip, ChangedBytesReachOnlyTheirNumbers) {
    const Lines original = loadFixture("bevra_8x8.asm");
    test::RecordingReporter reporter;
    KeyTable table = readFixture(original, reporter);
    // These values make sure that the edits below are real changes. With one byte for each
    // position, FN1 starts at 64, so row 5, column 7 is 64 + 4*8 + 6 = 102.
    EXPECT_EQ(table.bytes[0], 0x29);
    EXPECT_EQ(table.bytes[102], 0xFF); // FN1 row 5, column 7
    EXPECT_EQ(table.bytes[128], 0x40);
    table.bytes[0] = 0x3A;   // "$29" in the first row
    table.bytes[128] = 0x07; // low byte of the first word of FN2
    Lines written = original;
    scanTableSource(written, table, false, reporter, test::FixedClock());
    // Equal sizes are required before the loop uses one index for both lists.
    ASSERT_EQ(written.size(), original.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (written[i] != original[i])
            changed.push_back(i);
    const int row0 = findLineStartingWith(original, "\tdb\t$29");
    const int fn2 = findLineStartingWith(original, "\tdw $4140");
    // A negative result would turn into a huge index in the casts below, so both searches must
    // have succeeded first.
    ASSERT_GE(row0, 0);
    ASSERT_GE(fn2, 0);
    EXPECT_EQ(changed, (std::vector<std::size_t>{4, std::size_t(row0), std::size_t(fn2)}));
    // Only the number changes: the tabs, the "$" style and the comment behind it stay.
    EXPECT_EQ(written[row0], "\tdb\t$3A, $1E, $1F, $20, $21, $22, $23, $2A\t; row 0");
    // Words are stored low byte first, so byte 128 is the 40 of $4140 and the word becomes $4107.
    EXPECT_EQ(written[fn2], "\tdw $4107, $4342, $4544, $4746");
}

TEST(SourceRoundTrip, MacroTableFlagsAndSlots) {
    test::RecordingReporter reporter;
    const KeyTable table = readFixture(loadFixture("pentra_16x8_macros.asm"), reporter);
    EXPECT_TRUE(table.macrosInUse[0]);
    EXPECT_TRUE(table.macrosInUse[1]);
    EXPECT_TRUE(table.macrosInUse[2]);
    EXPECT_FALSE(table.macrosInUse[3]);
    // The first byte of a slot is its mode and the keys start right behind it.
    EXPECT_EQ(table.bytes[macroSlotOffset(2)], 1); // typing macro
    EXPECT_EQ(table.bytes[macroSlotOffset(2) + 1], 0x17);
}

TEST(SourceRoundTrip, FileWithoutHeaderGainsOneAndTheMissingBytes) {
    const Lines original = loadFixture("no_header.asm");
    KeyTable table;
    EXPECT_FALSE(detectTableType(original, table));
    setTableType(table, {Chip::Bevra, Matrix::M16x8}); // as chosen in the type dialog
    Lines lines = original;
    writeHeaderBlock(lines, table.tableType, test::FixedClock());
    test::RecordingReporter reporter;
    ASSERT_EQ(scanTableSource(lines, table, true, reporter, test::FixedClock()), 0);
    scanTableSource(lines, table, false, reporter, test::FixedClock());
    ASSERT_EQ(lines.size(), 7u + original.size() + (256u - 64u) / 8u);
    EXPECT_EQ(lines[7 + 2], original[2]);
    EXPECT_EQ(lines.back(), "\tdb   $00, $00, $00, $00, $00, $00, $00, $00");

    KeyTable again;
    ASSERT_TRUE(detectTableType(lines, again));
    EXPECT_EQ(again.tableType, table.tableType);
    EXPECT_EQ(scanTableSource(lines, again, true, reporter, test::FixedClock()), 0);
    EXPECT_EQ(again.bytes, table.bytes);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(SourceRoundTrip, RejectedFixtures) {
    struct Row {
        const char* name;
        int result;
        std::string message;
    };
    // Columns count from 1 and a tab is one column: in the first message, column 11 is the comma
    // behind the bare "$". Both files have a header that is recognised, so it is the scan that
    // turns them down.
    const Row rows[] = {
        {"bad_number.asm", -1, "ERROR: wrong number at 9:11 [\tdb $07, $, $08]"},
        {"unknown_size.asm", -5, "ERROR: unknown Size at 8:2 [\torg 0100h]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Lines lines = loadFixture(row.name);
        KeyTable table;
        ASSERT_TRUE(detectTableType(lines, table));
        test::RecordingReporter reporter;
        EXPECT_EQ(scanTableSource(lines, table, true, reporter, test::FixedClock()), row.result);
        EXPECT_EQ(reporter.messages, std::vector<std::string>{row.message});
    }
}

} // namespace
} // namespace tavrix
