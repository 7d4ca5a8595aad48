/*
 * Checks the comment block that names a table's type at the top of its source: how it is written,
 * recognised, rewritten and extended by a layout line. The functions work on a plain list of lines
 * and change it in place. What writeHeaderBlock puts there, detectTableType must be able to read
 * back, and rewriteHeaderBlock must replace without losing the creation date or the text around
 * it. A fixed clock makes the dates comparable as whole strings.
 */
#include "document/HeaderBlock.h"
#include "SourceTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tavrix {
namespace {

using Lines = std::vector<std::string>;

// The day has no leading zero, while hours, minutes and seconds are padded to two digits. Months
// count from 1, so 3 gives Mar.
TEST(HeaderBlock, DateFormat) {
    EXPECT_EQ(formatHeaderDate({2007, 3, 5, 14, 3, 9}), "5 Mar 2007 14:03:09");
    EXPECT_EQ(formatHeaderDate({2024, 12, 31, 0, 0, 0}), "31 Dec 2024 00:00:00");
    EXPECT_EQ(formatHeaderDate({2000, 1, 1, 23, 59, 59}), "1 Jan 2000 23:59:59");
}

TEST(HeaderBlock, SystemClockReadsAPlausibleLocalTime) {
    // The real clock gives no value to compare with, so only ranges are checked; a machine whose
    // clock stands before 2020 fails here.
    const DateTime now = systemClock().now();
    EXPECT_GE(now.year, 2020);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_LE(now.second, 59);
}

TEST(HeaderBlock, WriteOnEmptyAndExistingText) {
    Lines lines;
    // On empty text the result is the block alone: seven lines, the last one empty to set it off
    // from what follows. Both dates are the same in a new block.
    writeHeaderBlock(lines, {Chip::Sylvo, Matrix::M16x8, true}, test::FixedClock());
    const Lines block = {
        ";=================================================",
        "; Tavrix Sylvo Combo",
        "; 16x8 Matrix",
        "; Created: 5 Mar 2007 14:03:09",
        "; Modified: 5 Mar 2007 14:03:09",
        ";=================================================",
        "",
    };
    EXPECT_EQ(lines, block);
    EXPECT_EQ(headerSeparator.size(), 50u);

    Lines text = {"\tdb 1", "; Tavrix Bevra"};
    writeHeaderBlock(text, {Chip::Mirsk, Matrix::M8x8}, test::FixedClock());
    // Seven lines of block and the two old ones. Writing only inserts at the top: the old line
    // that looks like a type line is kept, unlike in a rewrite.
    ASSERT_EQ(text.size(), 9u);
    EXPECT_EQ(text[1], "; Tavrix Mirsk");
    EXPECT_EQ(text[2], "; 8x8 Matrix");
    EXPECT_EQ(text[7], "\tdb 1");
    EXPECT_EQ(text[8], "; Tavrix Bevra");
}

TEST(HeaderBlock, FindLineStartingWith) {
    const Lines lines = {" ; Modified: x", "; modified: x", "; Modified: a", "; Modified: b"};
    EXPECT_EQ(findLineStartingWith(lines, "; Modified: "), 2);
    // An empty prefix matches the first line; with no lines at all the answer is -1.
    EXPECT_EQ(findLineStartingWith(lines, ""), 0);
    EXPECT_EQ(findLineStartingWith(lines, "; Created: "), -1);
    EXPECT_EQ(findLineStartingWith({}, ";"), -1);
}

TEST(HeaderBlock, Detection) {
    struct Row {
        const char* what;
        Lines lines;
        std::optional<TableType> type; // empty: nothing named
    };
    // "In order" means the order in which the program tries the names, not that of the lines:
    // Sylvo wins although Mirsk stands above it, and 16x8 wins over an earlier 20x12. A missing
    // chip is taken as Bevra and a missing matrix as 8x8, and Combo counts only in the chip line.
    const Row rows[] = {
        {"chip and matrix",
         {"; Tavrix Pentra", "; 16x8 Matrix"},
         TableType{Chip::Pentra, Matrix::M16x8}},
        {"Combo in the chip line",
         {"; Tavrix Quesk Combo", "; 20x12 Matrix"},
         TableType{Chip::Quesk, Matrix::M20x12, true}},
        {"Combo elsewhere",
         {"; Tavrix Bevra", "; Combo", "; 16x8 Matrix"},
         TableType{Chip::Bevra, Matrix::M16x8}},
        {"first chip in order wins",
         {"; Tavrix Mirsk", "; Tavrix Sylvo", "; 8x8 Matrix"},
         TableType{Chip::Sylvo, Matrix::M8x8}},
        {"first matrix in order wins",
         {"; 20x12 Matrix", "; 16x8 Matrix"},
         TableType{Chip::Bevra, Matrix::M16x8}},
        {"matrix only", {"; 20x12 Matrix"}, TableType{Chip::Bevra, Matrix::M20x12}},
        {"chip only", {"; Tavrix Sylvo Combo"}, TableType{Chip::Sylvo, Matrix::M8x8, true}},
        {"anywhere in the file",
         {"\tdb 1", "", "\tdb 2", "; Tavrix Mirsk"},
         TableType{Chip::Mirsk, Matrix::M8x8}},
        {"indented or other case",
         {" ; Tavrix Bevra", "; tavrix bevra", ";Tavrix Bevra"},
         std::nullopt},
        {"nothing named", {"\tdb 1"}, std::nullopt},
        {"empty text", {}, std::nullopt},
        // Types without levels are no table: asked for like an unnamed one.
        {"Pentra without matrix", {"; Tavrix Pentra"}, std::nullopt},
        {"Quesk 8x8", {"; Tavrix Quesk Combo", "; 8x8 Matrix"}, std::nullopt},
        {"Mirsk 16x8", {"; Tavrix Mirsk", "; 16x8 Matrix"}, std::nullopt},
        {"Mirsk 20x12", {"; Tavrix Mirsk", "; 20x12 Matrix"}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        KeyTable table;
        // A type that no row expects, so a detection that changes nothing cannot pass for one that
        // worked.
        setTableType(table, {Chip::Sylvo, Matrix::M20x12, true});
        table.bytes[5] = 9;
        const KeyTable before = table;
        EXPECT_EQ(detectTableType(row.lines, table), row.type.has_value());
        // When nothing usable is named, the table must keep the type it had, and the length that
        // goes with it.
        const TableType expected = row.type.value_or(before.tableType);
        EXPECT_EQ(table.tableType, expected);
        EXPECT_EQ(table.length, tableLength(expected));
        // Detection sets type and length only; the marked byte shows that the contents stay.
        EXPECT_EQ(table.bytes, before.bytes);
    }
}

TEST(HeaderBlock, RewriteKeepsCreatedAndEverythingBehindTheBlock) {
    Lines lines;
    // The block is first written at an earlier time than the rewrite, so it shows which date is
    // carried over: Created stays in 2001, Modified moves to 2007.
    writeHeaderBlock(lines, {Chip::Bevra, Matrix::M8x8}, test::FixedClock({2001, 2, 3, 4, 5, 6}));
    // The last line begins like a chip line. Behind a whole block it is the user's own text and
    // has to stay.
    const Lines body = {"; my notes", "", "\tdb 1, 2", "; Tavrix Mirsk is next"};
    lines.insert(lines.end(), body.begin(), body.end());
    rewriteHeaderBlock(lines, {Chip::Sylvo, Matrix::M16x8, true}, test::FixedClock());
    Lines expected = {
        std::string(headerSeparator),
        "; Tavrix Sylvo Combo",
        "; 16x8 Matrix",
        "; Created: 3 Feb 2001 04:05:06",
        "; Modified: 5 Mar 2007 14:03:09",
        std::string(headerSeparator),
        "",
    };
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(lines, expected);
}

TEST(HeaderBlock, RewriteAtTheOldPlaceBelowLeadingText) {
    Lines lines = {"; title of the project"};
    Lines block;
    writeHeaderBlock(block, {Chip::Pentra, Matrix::M16x8}, test::FixedClock({2001, 2, 3, 4, 5, 6}));
    lines.insert(lines.end(), block.begin(), block.end());
    lines.push_back("\tdb 1");
    rewriteHeaderBlock(lines, {Chip::Bevra, Matrix::M16x8}, test::FixedClock());
    // Title, seven lines of block and one line of data: the block is replaced where it stood, at
    // index 1, and its empty last line is not doubled.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "; title of the project");
    EXPECT_EQ(lines[1], headerSeparator);
    EXPECT_EQ(lines[2], "; Tavrix Bevra");
    EXPECT_EQ(lines[4], "; Created: 3 Feb 2001 04:05:06");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "\tdb 1");
}

TEST(HeaderBlock, RewriteWithoutAWholeBlockWritesANewOneAndDropsStaleTypeLines) {
    struct Row {
        const char* what;
        Lines lines;
        Lines kept; // what stays below the new block
    };
    // Without a Created line between two separators there is no block to replace. The new one goes
    // on top, and old chip, matrix and Modified lines are dropped wherever they stand, even below
    // the data. Separators and notes stay.
    const Row rows[] = {
        {"type lines without separators or dates",
         {"; Tavrix Bevra Combo", "; 8x8 Matrix", "\tdb 1"},
         {"\tdb 1"}},
        {"one separator, no Created line",
         {std::string(headerSeparator), "; Tavrix Bevra", "; 16x8 Matrix", "; Modified: x",
          "; note", "\tdb 1", "; Tavrix Bevra again"},
         {std::string(headerSeparator), "; note", "\tdb 1"}},
        {"two separators, no Created line",
         {std::string(headerSeparator), "; Tavrix Mirsk", std::string(headerSeparator)},
         {std::string(headerSeparator), std::string(headerSeparator)}},
        {"no header at all", {"\tdb 1", "\tdb 2"}, {"\tdb 1", "\tdb 2"}},
        {"empty text", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Lines lines = row.lines;
        // The matrix shows why stale lines must go: a leftover "; 16x8 Matrix" would win over the
        // new 20x12 in detection, and the table would be read with the wrong type.
        const TableType type{Chip::Sylvo, Matrix::M20x12};
        rewriteHeaderBlock(lines, type, test::FixedClock());
        Lines expected;
        writeHeaderBlock(expected, type, test::FixedClock());
        expected.insert(expected.end(), row.kept.begin(), row.kept.end());
        EXPECT_EQ(lines, expected);
        KeyTable table;
        // The rewritten text is read back, so the new block alone decides the type.
        ASSERT_TRUE(detectTableType(lines, table));
        EXPECT_EQ(table.tableType, type);
    }
}

TEST(HeaderBlock, Description) {
    // Only the part behind the last slash is shown; a path that ends in a slash leaves the name
    // empty.
    EXPECT_EQ(tableDescription({Chip::Sylvo, Matrix::M16x8, true}, "/home/u/keys.asm"),
              "Tavrix Sylvo Combo 16x8 Matrix - keys.asm");
    EXPECT_EQ(tableDescription({Chip::Mirsk, Matrix::M8x8}, "Untitled1.asm"),
              "Tavrix Mirsk 8x8 Matrix - Untitled1.asm");
    EXPECT_EQ(tableDescription({Chip::Quesk, Matrix::M20x12}, "/a/b/"),
              "Tavrix Quesk 20x12 Matrix - ");
}

TEST(HeaderBlock, TheLayoutLineStaysInTheBlock) {
    Lines lines = {"\tdb 1"};
    writeHeaderBlock(lines, {Chip::Bevra, Matrix::M8x8}, test::FixedClock());
    EXPECT_EQ(layoutOfTable(lines), "");
    setLayoutOfTable(lines, "layouts/numpad.json");
    // One line of data, seven of block and the layout line. It goes in at index 5, ahead of the
    // closing separator, so that a rewrite finds it as part of the block.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[5], "; Layout: layouts/numpad.json"); // behind Modified, inside the block
    EXPECT_EQ(layoutOfTable(lines), "layouts/numpad.json");

    // A conversion keeps it where it was; a second choice replaces it.
    rewriteHeaderBlock(lines, {Chip::Sylvo, Matrix::M16x8}, test::FixedClock());
    EXPECT_EQ(lines[5], "; Layout: layouts/numpad.json");
    EXPECT_EQ(lines[6], headerSeparator);
    setLayoutOfTable(lines, "other.json");
    EXPECT_EQ(layoutOfTable(lines), "other.json");
    // Still nine lines: the second choice took the place of the first and was not added to it.
    EXPECT_EQ(lines.size(), 9u);
    // An empty path takes the whole line out, which leaves the eight lines there were before.
    setLayoutOfTable(lines, "");
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_EQ(layoutOfTable(lines), "");
}

// The options chosen ride on the layout line behind its path.
TEST(HeaderBlock, TheLayoutLineKeepsTheOptionsChosen) {
    // The path itself contains " | ", so a bar alone does not mark its end; the options have to be
    // told from the path by what follows the bar.
    Lines lines = {"; Layout: my | keys.json"};
    EXPECT_TRUE(layoutOptionsOfTable(lines).empty());
    setLayoutOptionsOfTable(lines, {1, 0, 2});
    // Each pair is the option's index and its choice, and choices of 0 are left out: {1, 0, 2}
    // becomes 0,1 and 2,2. Reading fills the gap at index 1 with 0 again.
    EXPECT_EQ(lines[0], "; Layout: my | keys.json | options 0,1 2,2");
    EXPECT_EQ(layoutOfTable(lines), "my | keys.json");
    EXPECT_EQ(layoutOptionsOfTable(lines), (std::vector<int>{1, 0, 2}));
    // The same layout named from elsewhere keeps them; option 0 everywhere
    // takes them off.
    setLayoutOfTable(lines, "../my | keys.json");
    EXPECT_EQ(lines[0], "; Layout: ../my | keys.json | options 0,1 2,2");
    // With all choices at 0 there is no pair to write, so the suffix goes as well and the bare
    // path remains.
    setLayoutOptionsOfTable(lines, {0, 0});
    EXPECT_EQ(lines[0], "; Layout: ../my | keys.json");

    // What a hand wrote that does not read is passed over.
    const struct {
        // Pairs may stand in any order, and a later one for the same option wins: in the second
        // case 0,2 replaces 0,1. A word without a comma, a choice that is no number or is
        // negative, and the index 99 or choice 64 are skipped without spoiling the pairs around
        // them.
        const char* line;
        std::vector<int> chosen;
    } cases[] = {
        {"; Layout: k.json | options 1,1 0,2", {2, 1}},
        {"; Layout: k.json | options 0,1 x 3,x 99,1 1,64 2,-1 0,2", {2}},
        {"; Layout: k.json | options ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layoutOptionsOfTable({c.line}), c.chosen) << c.line;
    // Without a layout line nothing is kept.
    Lines none = {"\tdb 1"};
    // The options have no line of their own, so without a layout line the call must leave the text
    // as it is.
    setLayoutOptionsOfTable(none, {1});
    EXPECT_EQ(none, Lines{"\tdb 1"});
}

} // namespace
} // namespace tavrix
