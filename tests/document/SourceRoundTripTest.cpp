#include "HeaderBlock.h"
#include "SourceFile.h"
#include "SourceTestSupport.h"
#include "TableSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

using Lines = std::vector<std::string>;

struct TFixture {
    const char* name;
    TTableType type;
    int bytesInFile;
};

const TFixture Fixtures[] = {
    {"bevra_8x8.asm", {txcBevra, txm8x8}, 192},
    {"sylvo_16x8_combo.asm", {txcSylvo, txm16x8, true}, 2048},
    {"pentra_16x8_macros.asm", {txcPentra, txm16x8}, 1920},
    {"mirsk_8x8.asm", {txcMirsk, txm8x8}, 1600},
};

Lines LoadFixture(const std::string& name) {
    Lines lines;
    std::string error;
    EXPECT_TRUE(LoadSourceLines(std::string(TAVRIX_TEST_DATA) + "/" + name, lines, error)) << error;
    return lines;
}

// Detects and reads a fixture as Open does.
TKeyTable ReadFixture(const Lines& original, test::TRecordingReporter& reporter) {
    TKeyTable table;
    EXPECT_TRUE(DetectTableType(original, table));
    Lines lines = original;
    EXPECT_EQ(ScanTableSource(lines, table, true, reporter, test::TFixedClock()), 0);
    return table;
}

TEST(SourceRoundTrip, FixturesComeBackByteForByteApartFromTheModifiedLine) {
    for (const TFixture& fixture : Fixtures) {
        SCOPED_TRACE(fixture.name);
        const Lines original = LoadFixture(fixture.name);
        test::TRecordingReporter reporter;
        TKeyTable table = ReadFixture(original, reporter);
        EXPECT_TRUE(reporter.Messages.empty());
        EXPECT_EQ(table.TableType, fixture.type);

        // The fixtures write every number at the width the writer uses.
        Lines written = original;
        ScanTableSource(written, table, false, reporter, test::TFixedClock());
        Lines expected = original;
        expected[4] = std::string("; Modified: ") + test::FixedDate;
        EXPECT_EQ(JoinSourceLines(written), JoinSourceLines(expected));
        EXPECT_TRUE(reporter.Messages.empty());
    }
}

TEST(SourceRoundTrip, ChangedBytesReachOnlyTheirNumbers) {
    const Lines original = LoadFixture("bevra_8x8.asm");
    test::TRecordingReporter reporter;
    TKeyTable table = ReadFixture(original, reporter);
    EXPECT_EQ(table.Bytes[0], 0x29);
    EXPECT_EQ(table.Bytes[102], 0xFF); // FN1 row 5, column 7
    EXPECT_EQ(table.Bytes[128], 0x40);
    table.Bytes[0] = 0x3A;   // "$29" in the first row
    table.Bytes[128] = 0x07; // low byte of the first word of FN2
    Lines written = original;
    ScanTableSource(written, table, false, reporter, test::TFixedClock());
    ASSERT_EQ(written.size(), original.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (written[i] != original[i])
            changed.push_back(i);
    const int row0 = FindLineStartingWith(original, "\tdb\t$29");
    const int fn2 = FindLineStartingWith(original, "\tdw $4140");
    ASSERT_GE(row0, 0);
    ASSERT_GE(fn2, 0);
    EXPECT_EQ(changed, (std::vector<std::size_t>{4, std::size_t(row0), std::size_t(fn2)}));
    EXPECT_EQ(written[row0], "\tdb\t$3A, $1E, $1F, $20, $21, $22, $23, $2A\t; row 0");
    EXPECT_EQ(written[fn2], "\tdw $4107, $4342, $4544, $4746");
}

TEST(SourceRoundTrip, MacroTableFlagsAndSlots) {
    test::TRecordingReporter reporter;
    const TKeyTable table = ReadFixture(LoadFixture("pentra_16x8_macros.asm"), reporter);
    EXPECT_TRUE(table.MacrosInUse[0]);
    EXPECT_TRUE(table.MacrosInUse[1]);
    EXPECT_TRUE(table.MacrosInUse[2]);
    EXPECT_FALSE(table.MacrosInUse[3]);
    EXPECT_EQ(table.Bytes[MacroSlotOffset(2)], 1); // typing macro
    EXPECT_EQ(table.Bytes[MacroSlotOffset(2) + 1], 0x17);
}

TEST(SourceRoundTrip, FileWithoutHeaderGainsOneAndTheMissingBytes) {
    const Lines original = LoadFixture("no_header.asm");
    TKeyTable table;
    EXPECT_FALSE(DetectTableType(original, table));
    SetTableType(table, {txcBevra, txm16x8}); // as chosen in the type dialog
    Lines lines = original;
    WriteHeaderBlock(lines, table.TableType, test::TFixedClock());
    test::TRecordingReporter reporter;
    ASSERT_EQ(ScanTableSource(lines, table, true, reporter, test::TFixedClock()), 0);
    ScanTableSource(lines, table, false, reporter, test::TFixedClock());
    ASSERT_EQ(lines.size(), 7u + original.size() + (256u - 64u) / 8u);
    EXPECT_EQ(lines[7 + 2], "\tdb 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B");
    EXPECT_EQ(lines.back(), "\tdb   $00, $00, $00, $00, $00, $00, $00, $00");

    TKeyTable again;
    ASSERT_TRUE(DetectTableType(lines, again));
    EXPECT_EQ(again.TableType, table.TableType);
    EXPECT_EQ(ScanTableSource(lines, again, true, reporter, test::TFixedClock()), 0);
    EXPECT_EQ(again.Bytes, table.Bytes);
    EXPECT_TRUE(reporter.Messages.empty());
}

TEST(SourceRoundTrip, RejectedFixtures) {
    struct Row {
        const char* name;
        int result;
        std::string message;
    };
    const Row rows[] = {
        {"bad_number.asm", -1, "ERROR: wrong number at 9:11 [\tdb $07, $, $08]"},
        {"unknown_size.asm", -5, "ERROR: unknown Size at 8:2 [\torg 0100h]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Lines lines = LoadFixture(row.name);
        TKeyTable table;
        ASSERT_TRUE(DetectTableType(lines, table));
        test::TRecordingReporter reporter;
        EXPECT_EQ(ScanTableSource(lines, table, true, reporter, test::TFixedClock()), row.result);
        EXPECT_EQ(reporter.Messages, std::vector<std::string>{row.message});
    }
}

} // namespace
} // namespace tavrix
