// check, save, new and the command line itself.

#include "ToolRunner.h"

namespace tavrix::test {
namespace {

// Adds nothing to TToolTest; it gives the tests here a suite name of their own.
class TableToolFile : public TToolTest {};

const std::vector<std::string> SylvoHeader = {
    Separator,
    "; Tavrix Sylvo Combo",
    "; 8x8 Matrix",
    "; Created: 1 Jan 2001 10:00:00",
    "; Modified: 2 Jan 2001 11:00:00",
    Separator,
    "",
};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Appended data lines for `count` zero bytes.
std::vector<std::string> ZeroLines(int count) {
    // Eight bytes go on a line and the rest on a shorter last one: 239 gives 29 full lines and one
    // of 7. The first $00 is written ahead of the inner loop, which therefore starts at 1.
    std::vector<std::string> lines;
    for (; count > 0; count -= 8) {
        std::string line = "\tdb   $00";
        for (int i = 1; i < std::min(count, 8); ++i)
            line += ", $00";
        lines.push_back(line);
    }
    return lines;
}

// These lines hold 13 bytes: 8 in the first, 2 in the word and 3 in the last. They mix number
// styles and leave a gap between 4 and 5, so that a save has something to tidy in each line.
const std::vector<std::string> SylvoData = {
    "keys:   db 4, 0, 5, 0, 0, 0, 0, 0 ; A, B",
    "        dw 1234h",
    "        db %101, $1, 10h",
};

TEST_F(TableToolFile, HelpAndUsageErrors) {
    const TToolRun help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind("Usage: tavrix-table COMMAND", 0), 0u);

    struct TCase {
        std::vector<std::string> Args;
        const char* Says;
    };
    // Each command line is expected to fail with exactly the text beside it, so a change to a
    // message, or to the list of chips or matrices, has to be made here too.
    const TCase cases[] = {
        {{}, "no command given"},
        {{"show", "a.asm"}, "unknown command 'show'"},
        {{"check", "a.asm", "--verbose"}, "unknown option '--verbose'"},
        {{"check"}, "check needs a FILE"},
        {{"check", "a.asm", "b.asm"}, "more than one FILE ('a.asm', 'b.asm')"},
        {{"check", "a.asm", "-o", "b.asm"}, "-o is not an option of check"},
        {{"check", "a.asm", "--chip", "sylvo"}, "--chip and --matrix are given together"},
        {{"check", "a.asm", "--combo"}, "--combo needs --chip C --matrix M"},
        {{"check", "a.asm", "--chip", "zorbo", "--matrix", "8x8"},
         "unknown chip 'zorbo' (bevra, sylvo, pentra, quesk, mirsk)"},
        {{"check", "a.asm", "--chip", "bevra", "--matrix", "9x9"},
         "unknown matrix '9x9' (8x8, 16x8, 20x12)"},
        {{"new", "--chip", "pentra", "--matrix", "8x8", "-o", "n.asm"},
         "Tavrix Pentra has no 8x8 table (it has 16x8, 20x12)"},
        {{"new", "--chip", "mirsk", "--matrix", "16x8", "-o", "n.asm"},
         "Tavrix Mirsk has no 16x8 table (it has 8x8)"},
        {{"new", "--chip", "mirsk", "--matrix", "8x8", "--combo", "-o", "n.asm"},
         "Tavrix Mirsk tables cannot be Combo"},
        {{"new", "--chip", "bevra", "--matrix", "20x12", "--combo", "-o", "n.asm"},
         "20x12 tables cannot be Combo"},
        {{"new", "--chip", "bevra", "--matrix", "8x8"}, "new needs -o OUT"},
        {{"new", "x.asm", "--chip", "bevra", "--matrix", "8x8", "-o", "n.asm"},
         "new takes no FILE ('x.asm')"},
        {{"convert", "a.asm"}, "convert needs --to CHIP"},
        {{"convert", "a.asm", "--to", "qwerty"},
         "unknown chip 'qwerty' (bevra, sylvo, pentra, quesk, mirsk)"},
        {{"save", "a.asm", "-o"}, "option '-o' needs a value"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Says);
        const TToolRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err,
                  "tavrix-table: " + std::string(c.Says) + "\nTry 'tavrix-table --help'.\n");
        EXPECT_TRUE(run.Out.empty());
    }
    // Several of the refused commands name n.asm as their output, so this shows that none of them
    // wrote it.
    EXPECT_FALSE(Exists("n.asm"));
}

TEST_F(TableToolFile, CheckPrintsTheTypeAndTheReadersMessages) {
    Write("keys.asm", Crlf(Concat(SylvoHeader, {"t:  db 4, 5 ; A B", "    db %101, 0x0203"})));
    const TToolRun run = Run({"check", "keys.asm"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "Tavrix Sylvo Combo 8x8 Matrix - keys.asm\n"
                       "length 1536, levels 3, positions in use 1\n");
    EXPECT_EQ(run.Err, "WARNING: number too big at 9:20 [    db %101, 0x0203]\n");
}

// An error in the file's content gives status 1, where wrong usage or an unreadable file gives 2.
// The type line is still printed, with 8x8 although the file names no matrix, but the line with
// the length is not.
TEST_F(TableToolFile, CheckOfAFileTheReaderRejects) {
    Write("bad.asm", Crlf({"; Tavrix Bevra", "\tdb 1", "org 0", "\tdb 2"}));
    const TToolRun run = Run({"check", "bad.asm"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "ERROR: unknown Size at 3:1 [org 0]\n");
    EXPECT_EQ(run.Out, "Tavrix Bevra 8x8 Matrix - bad.asm\n");
}

TEST_F(TableToolFile, AFileWithoutATypeNeedsTheTypeOptions) {
    Write("plain.asm", Crlf({"\tdb 4, 5"}));
    const TToolRun bare = Run({"check", "plain.asm"});
    EXPECT_EQ(bare.Status, 2);
    EXPECT_EQ(bare.Err, "tavrix-table: plain.asm names no table type; give one with --chip C "
                        "--matrix M [--combo]\n");

    const TToolRun typed = Run({"check", "plain.asm", "--chip", "bevra", "--matrix", "20x12"});
    EXPECT_EQ(typed.Status, 0);
    EXPECT_EQ(typed.Out.substr(0, typed.Out.find('\n')), "Tavrix Bevra 20x12 Matrix - plain.asm");
    EXPECT_TRUE(typed.Err.empty());

    const TToolRun missing = Run({"check", "missing.asm"});
    EXPECT_EQ(missing.Status, 2);
    // Only the start is compared, which leaves the reason behind the colon open.
    EXPECT_EQ(missing.Err.rfind("tavrix-table: Cannot read \"missing.asm\": ", 0), 0u)
        << missing.Err;
}

// Numbers are rewritten where they stand, each in its own style but at full width: %101 becomes
// %00000101 and $1 becomes $01. Labels, comments and indents stay. The source holds 13 of the 1536
// bytes, so 1523 zero bytes follow.
TEST_F(TableToolFile, SaveWritesTheNumbersInPlaceAndAppendsTheRest) {
    Write("keys.asm", Crlf(Concat(SylvoHeader, SylvoData)));
    const TToolRun run = Run({"save", "keys.asm"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Err.empty()) << run.Err;
    EXPECT_EQ(run.Out, "Tavrix Sylvo Combo 8x8 Matrix - keys.asm\n");

    std::vector<std::string> header = SylvoHeader;
    header[4] = std::string("; Modified: ") + ToolDate;
    const std::vector<std::string> data = {
        "keys:   db 4, 5, 0, 0, 0, 0, 0, 0 ; A, B", // the grid closes up the gap
        "        dw 1234H",
        "        db %00000101, $01, 10H",
    };
    EXPECT_EQ(Read("keys.asm"), Crlf(Concat(Concat(header, data), ZeroLines(1536 - 13))));
}

// The source is compared as a whole, so even its Modified date must stay as it was, while the
// changed dw line shows that the copy was really rewritten.
TEST_F(TableToolFile, SaveToAnotherFileLeavesTheSourceAlone) {
    const std::string source = Crlf(Concat(SylvoHeader, SylvoData));
    Write("keys.asm", source);
    const TToolRun run = Run({"save", "keys.asm", "-o", "copy.asm"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "Tavrix Sylvo Combo 8x8 Matrix - copy.asm\n");
    EXPECT_EQ(Read("keys.asm"), source);
    EXPECT_NE(Read("copy.asm").find("        dw 1234H\r\n"), std::string::npos);
}

// There are two ways to fail: the reader rejects the input (status 1, at the second comma in
// column 7), or the input is good and the output's folder does not exist (status 2). In the second
// case no type line may appear, as it would report a file that was not written.
TEST_F(TableToolFile, SaveWritesNothingWhenItCannot) {
    const std::string rejected = Crlf({"; Tavrix Bevra", "\tdb 1,,2"});
    Write("bad.asm", rejected);
    const TToolRun bad = Run({"save", "bad.asm", "-o", "out.asm"});
    EXPECT_EQ(bad.Status, 1);
    EXPECT_EQ(bad.Err, "ERROR: wrong number at 2:7 [\tdb 1,,2]\n");
    EXPECT_EQ(Read("bad.asm"), rejected);
    EXPECT_FALSE(Exists("out.asm"));

    Write("keys.asm", Crlf(Concat(SylvoHeader, SylvoData)));
    const TToolRun nowhere = Run({"save", "keys.asm", "-o", "no/such/folder/out.asm"});
    EXPECT_EQ(nowhere.Status, 2);
    EXPECT_EQ(nowhere.Err.rfind("tavrix-table: Cannot write \"no/such/folder/out.asm\": ", 0), 0u)
        << nowhere.Err;
    EXPECT_TRUE(nowhere.Out.empty());
}

// The file has no header, so a whole one is put in front, with both dates the same, and its own
// comment stays below. The table has 20 x 12 = 240 bytes and the file gives one, which leaves 239
// to append.
TEST_F(TableToolFile, SaveWithTheTypeOptionsPutsTheTypeIntoTheHeader) {
    Write("plain.asm", Crlf({"; my keys", "\tdb 4"}));
    const TToolRun run = Run({"save", "plain.asm", "--chip", "bevra", "--matrix", "20x12"});
    EXPECT_EQ(run.Status, 0);
    const std::vector<std::string> header = {
        Separator,
        "; Tavrix Bevra",
        "; 20x12 Matrix",
        std::string("; Created: ") + ToolDate,
        std::string("; Modified: ") + ToolDate,
        Separator,
        "",
        "; my keys",
        "\tdb 4",
    };
    EXPECT_EQ(Read("plain.asm"), Crlf(Concat(header, ZeroLines(239))));
    // From now on the file names its type itself.
    EXPECT_EQ(Run({"check", "plain.asm"}).Status, 0);
}

// All the data is appended zeros: 192 bytes, three times the 64 positions of an 8x8 matrix, in 24
// full lines.
TEST_F(TableToolFile, NewWritesAnEmptyTable) {
    const TToolRun run =
        Run({"new", "--chip", "bevra", "--matrix", "8x8", "--combo", "-o", "n.asm"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "Tavrix Bevra Combo 8x8 Matrix - n.asm\n");
    const std::vector<std::string> header = {
        Separator,
        "; Tavrix Bevra Combo",
        "; 8x8 Matrix",
        std::string("; Created: ") + ToolDate,
        std::string("; Modified: ") + ToolDate,
        Separator,
        "",
    };
    EXPECT_EQ(Read("n.asm"), Crlf(Concat(header, ZeroLines(192))));
}

TEST_F(TableToolFile, TheExampleTableReadsCleanly) {
    const std::string example =
        std::string(TAVRIX_TEST_DATA) + "/../../resources/examples/keypad.asm";
    const TToolRun check = Run({"check", example});
    EXPECT_EQ(check.Status, 0);
    EXPECT_TRUE(check.Err.empty()) << check.Err;
    EXPECT_EQ(check.Out.substr(0, check.Out.find('\n')), "Tavrix Bevra 8x8 Matrix - keypad.asm");
    const TToolRun dump = Run({"dump", example});
    EXPECT_EQ(dump.Status, 0);
    EXPECT_TRUE(dump.Err.empty()) << dump.Err;
    // The line breaks at both ends make the match cover a whole line of the dump. This key's
    // caption has a line break in the vocabulary, and the dump must show it on one line.
    EXPECT_NE(dump.Out.find("\nNormal row 3 col 3: Num- Enter\n"), std::string::npos);
    EXPECT_NE(dump.Out.find("\nFN2 row 4 col 3: FN1\n"), std::string::npos);
}

} // namespace
} // namespace tavrix::test
