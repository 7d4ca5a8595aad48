#include "SourceTestSupport.h"
#include "document/HeaderBlock.h"
#include "document/TableSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

constexpr TableType bevra8x8{Chip::Bevra, Matrix::M8x8};

// A block whose Modified line the writer updates in place, so that a case
// shows only what happened to its data lines.
std::vector<std::string> withBlock(std::vector<std::string> data) {
    std::vector<std::string> lines;
    // The block takes seven lines, the empty one at its end included, so the first data line has
    // index 7.
    writeHeaderBlock(lines, bevra8x8, test::FixedClock({1999, 12, 31, 23, 59, 59}));
    lines.insert(lines.end(), data.begin(), data.end());
    return lines;
}

struct WriteRun {
    int result;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};

WriteRun write(std::vector<std::string> lines, const KeyTable& table) {
    // The scan recounts the macro flags in the table it is given. Here that happens in a copy, so
    // a test about the flags has to call scanTableSource itself.
    KeyTable copy = table;
    test::RecordingReporter reporter;
    const int result = scanTableSource(lines, copy, false, reporter, test::FixedClock());
    EXPECT_EQ(copy.bytes, table.bytes) << "write mode changed the image";
    return {result, lines, reporter.messages};
}

KeyTable tableWith(std::vector<int> bytes, TableType type = bevra8x8) {
    KeyTable table;
    setTableType(table, type);
    // Fills the image from offset 0; the bytes behind the list stay as a fresh table has them, and
    // the tests count on zeros there.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        table.bytes[i] = static_cast<std::uint8_t>(bytes[i]);
    return table;
}

TEST(TableSourceWrite, NumbersKeepTheirNotationAndTheirLine) {
    struct Row {
        const char* before;
        std::vector<int> bytes;
        const char* after;
    };
    const Row rows[] = {
        {"\tdb 1, 2", {200, 2}, "\tdb 200, 2"},
        {"keys: dw 1234h ; note", {0x34, 0x12}, "keys: dw 1234h ; note"},
        {"\tdb %101", {5}, "\tdb %101"},
        {"\tdb %101", {4}, "\tdb %100"},
        {"\tdb %101", {0x85}, "\tdb %10000101"},
        {"\tdd $1", {1, 0, 0, 0}, "\tdd $1"},
        {"\tdd $1", {2, 1, 0, 0}, "\tdd $102"},
        {"\tdb 0x0203", {3}, "\tdb 0x03"},
        {"\tdb $FFh", {255}, "\tdb $FFh"},
        {"\tdb $FFh", {254}, "\tdb $FE"},
        {"\tdb 0xffh", {0xAB}, "\tdb 0xab"},
        // Unless a digit follows: the two numbers would run into one.
        {"\tdb $0h0, 0x1H2", {0xAB, 7, 0xCD, 8}, "\tdb $0ABh7, 0xCDH8"},
        // New digits 0 or 1 straight behind a binary number get a blank between.
        {"\tdb %1012, %12Ah", {5, 1, 1, 0x1F}, "\tdb %101 1, %1 1Fh"},
        {"\tdb %1012, %12Ah", {4, 9, 1, 0x2A}, "\tdb %1009, %12Ah"},
        {"\tdb 12h", {0x12}, "\tdb 12h"},
        // A value that stays keeps its text; a new one its case and width.
        {"\tdb 0ffh", {255}, "\tdb 0ffh"},
        {"\tdb 0ffh", {0xFE}, "\tdb 0feh"},
        {"\tdw 0a000h", {0x00, 0xA0}, "\tdw 0a000h"},
        {"\tdw 0a000h", {0x00, 0xB0}, "\tdw 0b000h"},
        {"\tdw $0a000", {0x00, 0xA0}, "\tdw $0a000"},
        {"\tdw $1", {0x00, 0x90}, "\tdw $9000"},
        {"\tdw 1h", {0x00, 0x90}, "\tdw 9000h"},
        {"\tdb 007", {7}, "\tdb 007"},
        {"\tdb 007", {12}, "\tdb 012"},
        {"\tdb 007", {200}, "\tdb 200"},
        {"\tdb 01", {1}, "\tdb 01"},
        {"\tdb $1, %1, 0ffh, FFh", {1, 1, 0xFF, 0xFF}, "\tdb $1, %1, 0ffh, 0FFh"},
        {"\tdb 200", {1}, "\tdb 1"},
        {"\tdb $ab", {0xab}, "\tdb $ab"},
        {"\tdb $ab", {0xac}, "\tdb $ac"},
        {"\tdb $12", {0x05}, "\tdb $05"},
        {"\tdw 0x12", {0x05, 0x00}, "\tdw 0x05"},
        {"\tdw 1", {0xFF, 0xFF}, "\tdw 65535"},
        {"\tdd 0", {0xFF, 0xFF, 0xFF, 0xFF}, "\tdd 4294967295"},
        {"\td3 0x1", {1, 2, 3}, "\td3 0x30201"},
        {"\tdw %1", {0x01, 0x80}, "\tdw %1000000000000001"},
        {"\tDB 1,2 ,3\t; r\xe9sum\xe9", {10, 11, 12}, "\tDB 10,11 ,12\t; r\xe9sum\xe9"},
        {"\tdb 1 2", {100, 200}, "\tdb 100 200"},
        {"\tdb 1$2%11 3", {9, 8, 7, 6}, "\tdb 9$8%111 6"},
        {"row:db 5 // x", {0}, "row:db 0 // x"},
        {"\tdb", {}, "\tdb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before);
        const WriteRun run = write(withBlock({row.before}), tableWith(row.bytes));
        EXPECT_EQ(run.result, 0);
        ASSERT_GE(run.lines.size(), 8u);
        EXPECT_EQ(run.lines[7], row.after);
        EXPECT_TRUE(run.messages.empty());
    }
}

TEST(TableSourceWrite, ALetterFirstGetsALeadingZeroUnlessTheNumberOrTheFileWritesItBare) {
    struct Row {
        const char* before;
        int byte;
        const char* after;
    };
    const Row rows[] = {
        {"$FF", 0xFF, "$FF"},
        {"$0FF", 0xFF, "$0FF"},
        {"$0ff", 0xE0, "$0e0"},
        {"$0A", 0xFF, "$0FF"},
        {"$0A", 0x04, "$04"},
        // Digits that tell nothing follow the file, which writes no "$" number
        // with a letter right behind the "$".
        {"$04", 0xFF, "$0FF"},
        {"$FF", 0x0A, "$0A"},
        {"$0FF", 0x12, "$12"},
        {"$7", 0xC0, "$0C0"},
        {"$0", 0xE1, "$0E1"},
        {"0FFH", 0xFF, "0FFH"},
        {"0AH", 0xFF, "0FFH"},
        {"0AH", 0x04, "04H"},
        {"12H", 0xAB, "0ABH"},
        // "FFH" is a symbol to an assembler: the number is mended.
        {"FFH", 0xFF, "0FFH"},
        {"0xFF", 0xFF, "0xFF"},
        {"0ffh", 0xE0, "0e0h"},
        // One digit more than the bytes need, a 0 first: the padding stays.
        {"00Ah", 0x12, "012h"},
        {"$00A", 0x12, "$012"},
        {"$00A", 0xFF, "$0FF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before);
        const WriteRun run =
            write(withBlock({std::string("\tdb ") + row.before}), tableWith({row.byte}));
        ASSERT_GE(run.lines.size(), 8u);
        EXPECT_EQ(run.lines[7], std::string("\tdb ") + row.after);
    }
}

TEST(TableSourceWrite, AppendedLinesFollowTheLastDollarNumberThatShowsItsForm) {
    struct Row {
        const char* data;
        const char* appended;
    };
    // $04 shows neither form, so in the third row the $FF before it decides. Numbers without a $
    // do not count, and where nothing decides, the form with the 0 is used. The form comes from
    // the text as it was read: the image holds 0 at both places, so after writing $0AA and $FF
    // look alike.
    const Row rows[] = {
        {"\tdb $0AA, $FF", "\tdb   $AA, $AB"}, {"\tdb $FF, $0AA", "\tdb   $0AA, $0AB"},
        {"\tdb $FF, $04", "\tdb   $AA, $AB"},  {"\tdb $04, 0FFH", "\tdb   $0AA, $0AB"},
        {"\tdb 1, 2", "\tdb   $0AA, $0AB"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.data);
        std::vector<std::string> data(23, "\tdb 0, 0, 0, 0, 0, 0, 0, 0");
        data.push_back("\tdb 0, 0, 0, 0");
        data.push_back(row.data); // 190 bytes: two short
        KeyTable table = tableWith({});
        // Both missing bytes begin with a letter in hex; with a digit first the two forms could
        // not be told apart.
        table.bytes[190] = 0xAA;
        table.bytes[191] = 0xAB;
        const WriteRun run = write(withBlock(data), table);
        // Seven header lines, 25 data lines and one appended line.
        ASSERT_EQ(run.lines.size(), 7u + 26u);
        EXPECT_EQ(run.lines.back(), row.appended);
    }
}

TEST(TableSourceWrite, OffsetsRunOnAcrossLinesAndScanningGoesOnBehindTheNewText) {
    const std::vector<std::string> data = {
        "\tdb 1, 2", "; comment $00", "", "lbl: db 3 ; four", "\tdw 5", "other:", "\tdb 6,7",
    };
    // dw 5 takes bytes 103 and 104 and becomes 103 + 104 * 256 = 26727, so the last line goes on
    // with 105. The new numbers are longer than the old ones; a scan that went on at the old end
    // would take the last digits of 100 for another number.
    const WriteRun run = write(withBlock(data), tableWith({100, 101, 102, 103, 104, 105, 106}));
    const std::vector<std::string> expected = {
        "\tdb 100, 101", "; comment $00", "", "lbl: db 102 ; four", "\tdw 26727",
        "other:",        "\tdb 105,106",
    };
    // Behind these seven lines come the appended ones, which are left out of the comparison.
    EXPECT_EQ(std::vector<std::string>(run.lines.begin() + 7, run.lines.begin() + 14), expected);
}

TEST(TableSourceWrite, NewTableGetsDataLinesAndAHeader) {
    const WriteRun run = write({}, tableWith({}));
    // 192 bytes in groups of eight make 24 lines behind the seven of the header.
    ASSERT_EQ(run.lines.size(), 7u + 24u);
    EXPECT_EQ(run.lines[0], headerSeparator);
    EXPECT_EQ(run.lines[1], "; Tavrix Bevra");
    EXPECT_EQ(run.lines[3], std::string("; Created: ") + test::fixedDate);
    EXPECT_EQ(run.lines[4], std::string("; Modified: ") + test::fixedDate);
    EXPECT_EQ(run.lines[6], "");
    for (std::size_t i = 7; i < run.lines.size(); ++i)
        EXPECT_EQ(run.lines[i], "\tdb   $00, $00, $00, $00, $00, $00, $00, $00");
}

TEST(TableSourceWrite, MissingBytesAreAppendedBehindEverything) {
    std::vector<std::string> data(23, "\tdb 0, 0, 0, 0, 0, 0, 0, 0");
    data.push_back("\tdb 0, 0, 0"); // 187 bytes: five short
    data.push_back("; trailing comment");
    KeyTable table = tableWith({});
    for (int i = 187; i < 192; ++i)
        table.bytes[i] = static_cast<std::uint8_t>(0xAA + i - 187);
    // Were the length taken from the image and not from the table, this byte would turn up in the
    // appended line.
    table.bytes[192] = 0x77; // not part of the table
    const WriteRun run = write(withBlock(data), table);
    ASSERT_EQ(run.lines.size(), 7u + 25u + 1u);
    EXPECT_EQ(run.lines[31], "; trailing comment");
    // The text has no $ number to follow, so the appended ones take the form with a leading 0.
    EXPECT_EQ(run.lines[32], "\tdb   $0AA, $0AB, $0AC, $0AD, $0AE");
}

TEST(TableSourceWrite, NothingIsAppendedWhenTheNumbersCoverTheTableOrMore) {
    std::vector<std::string> data(25, "\tdb 0, 0, 0, 0, 0, 0, 0, 0"); // 200 bytes
    KeyTable table = tableWith({});
    table.bytes[199] = 0x42; // past the table, still in the image
    const WriteRun run = write(withBlock(data), table);
    EXPECT_EQ(run.lines.size(), 7u + 25u);
    EXPECT_EQ(run.lines.back(), "\tdb 0, 0, 0, 0, 0, 0, 0, 66");
    EXPECT_TRUE(run.messages.empty()) << "only a read reports an overlong table";
}

TEST(TableSourceWrite, NumbersPastTheImageKeepTheirText) {
    std::vector<std::string> data(1023, "\tdd 0"); // bytes 0 .. 4091
    data.push_back("\tdb 1, 2, 3");                // 4092 .. 4094
    data.push_back("\tdw 5, 6");                   // 4095 .. 4098: straddles the end
    data.push_back("\tdb 0x7, $8h");               // 4099, 4100
    KeyTable table = tableWith({});
    table.bytes.fill(0x33);
    const WriteRun run = write(withBlock(data), table);
    ASSERT_EQ(run.lines.size(), 7u + 1026u);
    EXPECT_EQ(run.lines[7 + 1023], "\tdb 51, 51, 51");
    // The first of the two numbers needs bytes 4095 and 4096, and the image ends with 4095. A
    // number is rewritten only if all its bytes exist, so half a value is not written.
    EXPECT_EQ(run.lines[7 + 1024], "\tdw 5, 6");
    // Both would look different after a rewrite even with the same value: 0x7 would be filled up
    // to 0x07 and $8h would lose its h.
    EXPECT_EQ(run.lines[7 + 1025], "\tdb 0x7, $8h");
}

TEST(TableSourceWrite, ModifiedLineRules) {
    const std::string now = std::string("; Modified: ") + test::fixedDate;
    {
        SCOPED_TRACE("a Modified line further down is updated in place");
        const WriteRun run = write({"; x", "; Modified: long ago", "\tdb 1"}, tableWith({}));
        EXPECT_EQ(run.lines[0], "; x");
        EXPECT_EQ(run.lines[1], now);
        EXPECT_EQ(run.lines[2], "\tdb 0");
    }
    {
        SCOPED_TRACE("a Modified line on the first line counts as missing");
        const WriteRun run = write({"; Modified: long ago", "\tdb 1"}, tableWith({}));
        ASSERT_GE(run.lines.size(), 9u);
        // A whole new block goes in front, with its Modified line at index 4, and the old line
        // moves from index 0 to 7 as ordinary text.
        EXPECT_EQ(run.lines[4], now);
        EXPECT_EQ(run.lines[7], "; Modified: long ago");
    }
    {
        SCOPED_TRACE("only the first of two Modified lines is updated");
        // The empty first line matters: with the Modified line at the very top this would be the
        // missing case.
        const WriteRun run = write({"", "; Modified: a", "; Modified: b"}, tableWith({}));
        EXPECT_EQ(run.lines[1], now);
        EXPECT_EQ(run.lines[2], "; Modified: b");
    }
    {
        SCOPED_TRACE("'; modified: ' in other case is no Modified line");
        const WriteRun run = write({"", "; modified: a"}, tableWith({}));
        EXPECT_EQ(run.lines[0], headerSeparator);
        // The block's seven lines and the empty line stand before it.
        EXPECT_EQ(run.lines[8], "; modified: a");
    }
}

TEST(TableSourceWrite, ErrorKeepsWhatWasWrittenAndStillFinishesTheText) {
    const WriteRun run = write({"\tdb 1, 2, $", "\tdb 9"}, tableWith({10, 20}));
    EXPECT_EQ(run.result, -1);
    EXPECT_EQ(run.messages,
              std::vector<std::string>{"ERROR: wrong number at 1:14 [\tdb 10, 20, $]"});
    // No Modified line, so the block is added. The scan covered two bytes, and the remaining 190
    // need 24 lines, the last one with six. The 9 on the second line was not reached and does not
    // count as covering a byte.
    ASSERT_EQ(run.lines.size(), 7u + 2u + 24u);
    EXPECT_EQ(run.lines[7], "\tdb 10, 20, $");
    EXPECT_EQ(run.lines[8], "\tdb 9");                                        // not reached
    EXPECT_EQ(run.lines[9], "\tdb   $00, $00, $00, $00, $00, $00, $00, $00"); // from byte 2

    const WriteRun unknown = write({"; Modified: -", "\tdb 1", "\tnop"}, tableWith({4}));
    EXPECT_EQ(unknown.result, -5);
    EXPECT_EQ(unknown.messages, std::vector<std::string>{"ERROR: unknown Size at 3:2 [\tnop]"});
    EXPECT_EQ(unknown.lines[8], "\tdb 4");
}

TEST(TableSourceWrite, MacroFlagsFollowTheImage) {
    KeyTable table = tableWith({0xB0, 0xB2}, {Chip::Pentra, Matrix::M16x8});
    // Offset 1919 is the last byte of the 1920-byte table and still counts.
    table.bytes[1919] = 0xDF;
    table.bytes[1920] = 0xB9; // past the table
    table.macrosInUse[30] = true;
    // With no text at all the flags can come only from the image.
    std::vector<std::string> lines;
    test::RecordingReporter reporter;
    scanTableSource(lines, table, false, reporter, test::FixedClock());
    for (int n = 0; n < maxMacros; ++n)
        EXPECT_EQ(table.macrosInUse[n], n == 0 || n == 2 || n == 47) << "flag " << n;
}

TEST(TableSourceWrite, AppendDataLinesGroupsOfEight) {
    KeyTable table = tableWith({});
    for (int i = 0; i < 20; ++i)
        table.bytes[100 + i] = static_cast<std::uint8_t>(0xF0 + i);
    std::vector<std::string> lines = {"keep"};
    // A count of zero or less adds nothing and leaves the lines already there alone.
    appendDataLines(lines, table, 100, 0);
    appendDataLines(lines, table, 100, -3);
    EXPECT_EQ(lines.size(), 1u);
    appendDataLines(lines, table, 100, 10);
    // The groups of eight count from the start offset, not from multiples of eight. The count ends
    // the output at byte 109, although the bytes behind it are filled too.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "keep", "\tdb   $0F0, $0F1, $0F2, $0F3, $0F4, $0F5, $0F6, $0F7",
                         "\tdb   $0F8, $0F9"}));
    lines.clear();
    // The start lies far behind this table's 192 bytes; the end of the image is the limit, which
    // leaves three of the eight bytes asked for.
    appendDataLines(lines, table, imageSize - 3, 8); // only what the image holds
    EXPECT_EQ(lines, std::vector<std::string>{"\tdb   $00, $00, $00"});
}

} // namespace
} // namespace tavrix
