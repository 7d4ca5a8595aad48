/*
 * Reads assembler data lines into the image of a Bevra 8x8 table of 192 bytes and checks the
 * bytes, the result code and the messages. Each test calls scanTableSource in read mode, most
 * often through checkRead, which also makes sure that the text stays as it was. A scan stores
 * number after number from offset 0; a warning lets it go on, while an error ends it and keeps the
 * bytes stored so far. The macro flags are recounted from the image in either case.
 */
#include "SourceTestSupport.h"
#include "document/TableSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

constexpr TableType bevra8x8{Chip::Bevra, Matrix::M8x8};

struct ReadCase {
    std::vector<std::string> lines;
    // 0 when the scan reached the end, warnings included, -1 for a wrong number and -5 for an
    // unknown size word.
    int result;
    std::vector<int> bytes; // the first bytes of the image afterwards
    std::vector<std::string> messages;
};

void checkRead(const ReadCase& c) {
    KeyTable table;
    setTableType(table, bevra8x8);
    test::RecordingReporter reporter;
    // The scan takes the lines by a reference it may write through, so it works on a copy that can
    // be compared with the original.
    std::vector<std::string> lines = c.lines;
    EXPECT_EQ(scanTableSource(lines, table, true, reporter, test::FixedClock()), c.result);
    EXPECT_EQ(lines, c.lines) << "read mode changed the text";
    // Only the listed bytes are compared. A 0 at the end of a list shows that nothing was stored
    // behind the last number.
    for (std::size_t i = 0; i < c.bytes.size(); ++i)
        EXPECT_EQ(table.bytes[i], c.bytes[i]) << "byte " << i;
    EXPECT_EQ(reporter.messages, c.messages);
}

TEST(TableSourceRead, DirectivesAndNotations) {
    // Values are stored low byte first: dw 1234h gives 0x34, 0x12. db and dl take one byte, dw
    // two, d3 three and dd four, in upper or lower case. A number too big for its size loses its
    // high part and still fills its bytes, so db 0x0203 stores 3, and the reported column is the
    // one just behind the number.
    const ReadCase cases[] = {
        {{"\tdb 1, 2"}, 0, {1, 2, 0}, {}},
        {{"keys: dw 1234h ; note"}, 0, {0x34, 0x12, 0}, {}},
        {{"\tdb %101, $FFh, 0x7f, 0aH, 09"}, 0, {5, 255, 0x7F, 10, 9}, {}},
        {{"\tdb 1 2", "lbl:", "", "  ; c", "x: DB 3//4"}, 0, {1, 2, 3, 0}, {}},
        {{"\tdb"}, 0, {0}, {}},
        {{"\tdd $12345678", "\td3 $ABCDEF", "\tDl 7", "\tdW 0x0102"},
         0,
         {0x78, 0x56, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 7, 2, 1},
         {}},
        {{"\tdb 1$2%11 3"}, 0, {1, 2, 3, 3}, {}}, // no separator needed
        {{"\tdb 0x0203"}, 0, {3}, {"WARNING: number too big at 1:11 [\tdb 0x0203]"}},
        {{"\tdw 65536, 1", "\td3 16777216", "\tdd 4294967295"},
         0,
         {0, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
         {"WARNING: number too big at 1:10 [\tdw 65536, 1]",
          "WARNING: number too big at 2:13 [\td3 16777216]"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.lines.front());
        checkRead(c);
    }
}

TEST(TableSourceRead, ErrorsStopTheScan) {
    // A number complete before the error is still stored: db 5, 1a keeps 5 and 1 and reports the a
    // at column 9. A lone 0X10 likewise stores its 0 and stops at the capital X. Lines behind the
    // error are not read.
    const ReadCase cases[] = {
        {{"\tdb 7", "start db 1", "org 0"}, -5, {7}, {"ERROR: unknown Size at 2:1 [start db 1]"}},
        {{"  org 0"}, -5, {0}, {"ERROR: unknown Size at 1:3 [  org 0]"}},
        {{"lbl: 'a'"}, -5, {0}, {"ERROR: unknown Size at 1:6 [lbl: 'a']"}},
        {{"\tdb   $, 1"}, -1, {0}, {"ERROR: wrong number at 1:8 [\tdb   $, 1]"}},
        {{"\tdb 1,,2", "\tdb 5"}, -1, {1, 0}, {"ERROR: wrong number at 1:7 [\tdb 1,,2]"}},
        {{"\tdb 0X10"}, -1, {0}, {"ERROR: wrong number at 1:6 [\tdb 0X10]"}},
        {{"\tdb 0x"}, -1, {0}, {"ERROR: wrong number at 1:7 [\tdb 0x]"}},
        {{"\tdb %2"}, -1, {0}, {"ERROR: wrong number at 1:6 [\tdb %2]"}},
        {{"\tdb 5, 1a"}, -1, {5, 1}, {"ERROR: wrong number at 1:9 [\tdb 5, 1a]"}},
        {{"\tdb h"}, -1, {0}, {"ERROR: wrong number at 1:6 [\tdb h]"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.lines.front());
        checkRead(c);
    }
}

TEST(TableSourceRead, OverlongTableWarnsOnceAndDropsTheRest) {
    std::vector<std::string> lines;
    for (int i = 0; i < 25; ++i) // 200 bytes for a 192-byte table
        lines.push_back("\tdb 1, 2, 3, 4, 5, 6, 7, 8");
    lines.push_back("\tdd $FFFFFFFF");
    KeyTable table;
    setTableType(table, bevra8x8);
    // A value that no line contains, so that bytes the scan must not touch can be told apart.
    table.bytes.fill(0xEE);
    test::RecordingReporter reporter;
    EXPECT_EQ(scanTableSource(lines, table, true, reporter, test::FixedClock()), 0);
    EXPECT_EQ(reporter.messages,
              std::vector<std::string>{
                  "WARNING: more than 192 bytes in table at 25:6 [\tdb 1, 2, 3, 4, 5, 6, 7, 8]"});
    EXPECT_EQ(table.bytes[191], 8);
    for (int i = 192; i < imageSize; ++i)
        ASSERT_EQ(table.bytes[i], 0xEE) << "byte " << i;
}

TEST(TableSourceRead, TableThatEndsExactlyAtItsLengthGivesNoWarning) {
    // 48 * 4 = 192 bytes, so the last number ends on the table's last byte.
    std::vector<std::string> lines(48, "\tdd 0");
    KeyTable table;
    setTableType(table, bevra8x8);
    test::RecordingReporter reporter;
    EXPECT_EQ(scanTableSource(lines, table, true, reporter, test::FixedClock()), 0);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(TableSourceRead, UncoveredBytesKeepTheirValuesAndMacroFlagsFollowTheImage) {
    KeyTable table;
    setTableType(table, bevra8x8);
    table.bytes.fill(0x11);
    table.bytes[300] = 0xB5; // beyond the table: sets no flag
    // No byte calls macro 21, so this flag has to be gone after the scan.
    table.macrosInUse[20] = true;
    // The 1 is stored before the lone $ stops the scan, which leaves byte 3 at its fill value.
    std::vector<std::string> lines = {"\tdb $B0, $DF", "\tdb 1, $"};
    test::RecordingReporter reporter;
    EXPECT_EQ(scanTableSource(lines, table, true, reporter, test::FixedClock()), -1);
    EXPECT_EQ(table.bytes[0], 0xB0);
    EXPECT_EQ(table.bytes[1], 0xDF);
    EXPECT_EQ(table.bytes[2], 1);
    EXPECT_EQ(table.bytes[3], 0x11);
    // 0xB0 sets flag 0 and 0xDF flag 47, although the scan ended with an error.
    for (int n = 0; n < maxMacros; ++n)
        EXPECT_EQ(table.macrosInUse[n], n == 0 || n == 47) << "flag " << n;
}

} // namespace
} // namespace tavrix
