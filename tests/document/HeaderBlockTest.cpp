#include "HeaderBlock.h"
#include "SourceTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tavrix {
namespace {

using Lines = std::vector<std::string>;

TEST(HeaderBlock, DateFormat) {
    EXPECT_EQ(FormatHeaderDate({2007, 3, 5, 14, 3, 9}), "5 Mar 2007 14:03:09");
    EXPECT_EQ(FormatHeaderDate({2024, 12, 31, 0, 0, 0}), "31 Dec 2024 00:00:00");
    EXPECT_EQ(FormatHeaderDate({2000, 1, 1, 23, 59, 59}), "1 Jan 2000 23:59:59");
}

TEST(HeaderBlock, SystemClockReadsAPlausibleLocalTime) {
    const TDateTime now = SystemClock().Now();
    EXPECT_GE(now.Year, 2020);
    EXPECT_GE(now.Month, 1);
    EXPECT_LE(now.Month, 12);
    EXPECT_LE(now.Second, 59);
}

TEST(HeaderBlock, WriteOnEmptyAndExistingText) {
    Lines lines;
    WriteHeaderBlock(lines, {txcSylvo, txm16x8, true}, test::TFixedClock());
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
    EXPECT_EQ(HeaderSeparator.size(), 50u);

    Lines text = {"\tdb 1", "; Tavrix Bevra"};
    WriteHeaderBlock(text, {txcMirsk, txm8x8}, test::TFixedClock());
    ASSERT_EQ(text.size(), 9u);
    EXPECT_EQ(text[1], "; Tavrix Mirsk");
    EXPECT_EQ(text[2], "; 8x8 Matrix");
    EXPECT_EQ(text[7], "\tdb 1");
    EXPECT_EQ(text[8], "; Tavrix Bevra");
}

TEST(HeaderBlock, FindLineStartingWith) {
    const Lines lines = {" ; Modified: x", "; modified: x", "; Modified: a", "; Modified: b"};
    EXPECT_EQ(FindLineStartingWith(lines, "; Modified: "), 2);
    EXPECT_EQ(FindLineStartingWith(lines, ""), 0);
    EXPECT_EQ(FindLineStartingWith(lines, "; Created: "), -1);
    EXPECT_EQ(FindLineStartingWith({}, ";"), -1);
}

TEST(HeaderBlock, Detection) {
    struct Row {
        const char* what;
        Lines lines;
        std::optional<TTableType> type; // empty: nothing named
    };
    const Row rows[] = {
        {"chip and matrix", {"; Tavrix Pentra", "; 16x8 Matrix"}, TTableType{txcPentra, txm16x8}},
        {"Combo in the chip line",
         {"; Tavrix Quesk Combo", "; 20x12 Matrix"},
         TTableType{txcQuesk, txm20x12, true}},
        {"Combo elsewhere",
         {"; Tavrix Bevra", "; Combo", "; 16x8 Matrix"},
         TTableType{txcBevra, txm16x8}},
        {"first chip in order wins",
         {"; Tavrix Mirsk", "; Tavrix Sylvo", "; 8x8 Matrix"},
         TTableType{txcSylvo, txm8x8}},
        {"first matrix in order wins",
         {"; 20x12 Matrix", "; 16x8 Matrix"},
         TTableType{txcBevra, txm16x8}},
        {"matrix only", {"; 20x12 Matrix"}, TTableType{txcBevra, txm20x12}},
        {"chip only", {"; Tavrix Sylvo Combo"}, TTableType{txcSylvo, txm8x8, true}},
        {"anywhere in the file",
         {"\tdb 1", "", "\tdb 2", "; Tavrix Mirsk"},
         TTableType{txcMirsk, txm8x8}},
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
        TKeyTable table;
        SetTableType(table, {txcSylvo, txm20x12, true});
        table.Bytes[5] = 9;
        const TKeyTable before = table;
        EXPECT_EQ(DetectTableType(row.lines, table), row.type.has_value());
        const TTableType expected = row.type.value_or(before.TableType);
        EXPECT_EQ(table.TableType, expected);
        EXPECT_EQ(table.Length, TableLength(expected));
        EXPECT_EQ(table.Bytes, before.Bytes);
    }
}

TEST(HeaderBlock, RewriteKeepsCreatedAndEverythingBehindTheBlock) {
    Lines lines;
    WriteHeaderBlock(lines, {txcBevra, txm8x8}, test::TFixedClock({2001, 2, 3, 4, 5, 6}));
    const Lines body = {"; my notes", "", "\tdb 1, 2", "; Tavrix Mirsk is next"};
    lines.insert(lines.end(), body.begin(), body.end());
    RewriteHeaderBlock(lines, {txcSylvo, txm16x8, true}, test::TFixedClock());
    Lines expected = {
        std::string(HeaderSeparator),
        "; Tavrix Sylvo Combo",
        "; 16x8 Matrix",
        "; Created: 3 Feb 2001 04:05:06",
        "; Modified: 5 Mar 2007 14:03:09",
        std::string(HeaderSeparator),
        "",
    };
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(lines, expected);
}

TEST(HeaderBlock, RewriteAtTheOldPlaceBelowLeadingText) {
    Lines lines = {"; title of the project"};
    Lines block;
    WriteHeaderBlock(block, {txcPentra, txm16x8}, test::TFixedClock({2001, 2, 3, 4, 5, 6}));
    lines.insert(lines.end(), block.begin(), block.end());
    lines.push_back("\tdb 1");
    RewriteHeaderBlock(lines, {txcBevra, txm16x8}, test::TFixedClock());
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "; title of the project");
    EXPECT_EQ(lines[1], HeaderSeparator);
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
    const Row rows[] = {
        {"type lines without separators or dates",
         {"; Tavrix Bevra Combo", "; 8x8 Matrix", "\tdb 1"},
         {"\tdb 1"}},
        {"one separator, no Created line",
         {std::string(HeaderSeparator), "; Tavrix Bevra", "; 16x8 Matrix", "; Modified: x",
          "; note", "\tdb 1", "; Tavrix Bevra again"},
         {std::string(HeaderSeparator), "; note", "\tdb 1"}},
        {"two separators, no Created line",
         {std::string(HeaderSeparator), "; Tavrix Mirsk", std::string(HeaderSeparator)},
         {std::string(HeaderSeparator), std::string(HeaderSeparator)}},
        {"no header at all", {"\tdb 1", "\tdb 2"}, {"\tdb 1", "\tdb 2"}},
        {"empty text", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Lines lines = row.lines;
        const TTableType type{txcSylvo, txm20x12};
        RewriteHeaderBlock(lines, type, test::TFixedClock());
        Lines expected;
        WriteHeaderBlock(expected, type, test::TFixedClock());
        expected.insert(expected.end(), row.kept.begin(), row.kept.end());
        EXPECT_EQ(lines, expected);
        TKeyTable table;
        ASSERT_TRUE(DetectTableType(lines, table));
        EXPECT_EQ(table.TableType, type);
    }
}

TEST(HeaderBlock, Description) {
    EXPECT_EQ(TableDescription({txcSylvo, txm16x8, true}, "/home/u/keys.asm"),
              "Tavrix Sylvo Combo 16x8 Matrix - keys.asm");
    EXPECT_EQ(TableDescription({txcMirsk, txm8x8}, "Untitled1.asm"),
              "Tavrix Mirsk 8x8 Matrix - Untitled1.asm");
    EXPECT_EQ(TableDescription({txcQuesk, txm20x12}, "/a/b/"), "Tavrix Quesk 20x12 Matrix - ");
}

} // namespace
} // namespace tavrix
