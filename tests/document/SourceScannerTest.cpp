/*
 * Checks the functions that read a source line piece by piece, and the text of the messages about
 * such a line. Positions count from 1 and are passed by reference, so a reader moves its caller's
 * position past what it took. Most tests run a table of rows, each giving a text, the expected
 * result and the position afterwards. The position matters as much as the result, since the next
 * reader starts there.
 */
#include "document/SourceScanner.h"
#include "SourceTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrix {
namespace {

TEST(SourceScanner, BlanksCommentsAndLabels) {
    struct Row {
        const char* line;
        int labelEnd; // position after skipBlanks, skipLabel, skipBlanks from 1
        bool comment; // isCommentAt there
    };
    const Row rows[] = {
        {"", 1, false},           {" \t ", 4, false},         {"\t; note", 2, true},
        {"// note", 1, true},     {"/ note", 1, false},       {"/", 1, false},
        {"start:db 1", 7, false}, {"start : db 1", 9, false}, {"_x1:\tdb 1", 6, false},
        {"start db 1", 1, false}, // no colon: no label
        {"1st: db 1", 1, false},  // a digit starts no label
        {"  lbl:  ; c", 9, true}, {"lbl", 1, false},          {"lbl  ", 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        int pos = 1;
        // The order is that of the start of a source line: blanks, label, blanks. For "start : db
        // 1" the first call stays at 1, the label with its colon ends at 8, and the last call goes
        // on to 9, the "d". Without a colon the position stays at the word.
        skipBlanks(row.line, pos);
        skipLabel(row.line, pos);
        skipBlanks(row.line, pos);
        EXPECT_EQ(pos, row.labelEnd);
        EXPECT_EQ(isCommentAt(row.line, pos), row.comment);
    }
}

TEST(SourceScanner, PositionsPastTheEndStay) {
    // The end of "ab" is position 3, so 5 lies beyond it. The readers must neither read there nor
    // pull the position back.
    int pos = 5;
    skipBlanks("ab", pos);
    EXPECT_EQ(pos, 5);
    skipLabel("ab", pos);
    EXPECT_EQ(pos, 5);
    EXPECT_FALSE(isCommentAt("ab", 5));
    EXPECT_FALSE(isCommentAt("a/", 2)); // a single "/" at the end
    EXPECT_EQ(readDataSize("ab", pos), 0);
    std::uint32_t value = 7;
    EXPECT_EQ(readHexNumber("ab", pos, value), -1);
    EXPECT_EQ(pos, 5);
}

TEST(SourceScanner, DataSizeKeywords) {
    struct Row {
        const char* text;
        int size;
        int posAfter;
    };
    const Row rows[] = {
        {"DB", 1, 3},  {"dB", 1, 3},  {"Dl", 1, 3}, {"Dw", 2, 3},  {"d3", 3, 3},
        {"dD", 4, 3},  {"dq", 0, 1},  {"d", 0, 1},  {"db5", 1, 3}, {"dword", 2, 3},
        {"xdb", 0, 1}, {" db", 0, 1}, {"", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        int pos = 1;
        // Size 0 means no keyword and leaves the position alone. A match takes two characters and
        // asks for no word boundary: "dword" gives 2, with "ord" left over.
        EXPECT_EQ(readDataSize(row.text, pos), row.size);
        EXPECT_EQ(pos, row.posAfter);
    }
}

TEST(SourceScanner, Numbers) {
    enum Reader { Hex, Dec, Bin };
    struct Row {
        Reader reader;
        const char* text;
        int start;
        int error;
        std::uint32_t value;
        int posAfter;
    };
    const Row rows[] = {
        {Hex, "$", 2, -1, 0, 2},
        {Hex, "0FFh", 1, 0, 255, 5},
        {Hex, "1bH", 1, 0, 27, 4},
        {Hex, "$FFh, 1", 2, 0, 255, 5},
        {Hex, "$h", 2, -1, 0, 3}, // the suffix goes even without digits
        {Hex, "$ffffffff", 2, 0, 0xFFFFFFFFu, 10},
        {Hex, "$123456789", 2, 0, 0x23456789u, 11}, // wraps modulo 2^32
        {Hex, "$aF", 2, 0, 0xAF, 4},
        {Hex, "$G", 2, -1, 0, 2},
        {Dec, "4294967297", 1, 0, 1, 11},
        {Dec, "4294967295,", 1, 0, 4294967295u, 11},
        {Dec, "12h", 1, 0, 12, 3}, // no suffix for decimal
        {Dec, "x", 1, -1, 0, 1},
        {Bin, "%1021", 2, 0, 2, 4},
        {Bin, "%", 2, -1, 0, 2},
        {Bin, "%2", 2, -1, 0, 2},
        {Bin, "%1000000000000000000000000000000001", 2, 0, 1, 36}, // 2^33 + 1 wraps to 1
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Rows with a "$" or "%" start at 2, because the caller has already passed the prefix.
        // From there "%1021" takes 1 and 0 and stops at the 2, giving value 2 and position 4.
        int pos = row.start;
        std::uint32_t value = 99;
        int error = 0;
        switch (row.reader) {
        case Hex:
            error = readHexNumber(row.text, pos, value);
            break;
        case Dec:
            error = readDecimalNumber(row.text, pos, value);
            break;
        case Bin:
            error = readBinaryNumber(row.text, pos, value);
            break;
        }
        EXPECT_EQ(error, row.error);
        // After a failure only the error and the position count, so the 0 in the value column of
        // those rows is not compared.
        if (error == 0) {
            EXPECT_EQ(value, row.value);
        }
        EXPECT_EQ(pos, row.posAfter);
    }
}

TEST(SourceScanner, MessageTextAndReport) {
    // The column is 8 where "$" stands at 7: it names the place right after the prefix, where a
    // digit was expected.
    EXPECT_EQ(sourceMessageText("ERROR", "wrong number", 12, "\tdb   $, 1", 8),
              "ERROR: wrong number at 12:8 [\tdb   $, 1]");
    test::RecordingReporter reporter;
    reportSourceMessage(reporter, "WARNING", "number too big", 3, "db \xE9 256", 10);
    // The text has eight characters and the column is 10, so the position is printed as given. The
    // byte E9 passes through unchanged.
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], "WARNING: number too big at 3:10 [db \xE9 256]");
}

} // namespace
} // namespace tavrix
