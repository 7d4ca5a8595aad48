// check, save, new and the command line itself.

#include "ToolRunner.h"
#include "Version.h"

#include <map>
#include <sstream>

namespace tavrix::test {
namespace {

class TableToolFile : public ToolTest {};

const std::vector<std::string> sylvoHeader = headerLines(
    "; Tavrix Sylvo Combo", "; 8x8 Matrix", "1 Jan 2001 10:00:00", "2 Jan 2001 11:00:00");

// Appended data lines for `count` zero bytes.
std::vector<std::string> zeroLines(int count) {
    std::vector<std::string> lines;
    // Eight values a line, with the remainder on the last. 1523 bytes make 190 full lines and one
    // of three values; a count of zero makes no line.
    for (; count > 0; count -= 8) {
        std::string line = "\tdb   $00";
        for (int i = 1; i < std::min(count, 8); ++i)
            line += ", $00";
        lines.push_back(line);
    }
    return lines;
}

// 13 bytes in all: eight from the first line, two from the dw and three from the last. The first
// eight are one Sylvo position with a gap between its keys A and B, and the rest mixes notations,
// so a save has something to tidy and something to preserve.
const std::vector<std::string> sylvoData = {
    "keys:   db 4, 0, 5, 0, 0, 0, 0, 0 ; A, B",
    "        dw 1234h",
    "        db %101, $1, 10h",
};

TEST_F(TableToolFile, HelpAndUsageErrors) {
    const ToolRun help = runTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tavrix-table COMMAND", 0), 0u);

    struct Case {
        std::vector<std::string> Args;
        const char* says;
    };
    const Case cases[] = {
        {{}, "no command given"},
        {{"show", "a.asm"}, "unknown command 'show'"},
        {{"check", "a.asm", "--verbose"}, "unknown option '--verbose'"},
        {{"check"}, "check needs a FILE"},
        {{"check", "a.asm", "b.asm"}, "more than one FILE ('a.asm', 'b.asm')"},
        {{"check", "a.asm", "-o", "b.asm"}, "-o is not an option of check"},
        {{"check", "a.asm", "--all-macros"}, "--all-macros is not an option of check"},
        // The first of them as they stand.
        {{"check", "a.asm", "--to", "x", "-o", "b.asm"}, "--to is not an option of check"},
        {{"save", "a.asm", "--json"}, "--json is not an option of save"},
        {{"check", "a.asm", "--chip", "sylvo"},
         "--chip sylvo is missing its --matrix M: a table's type is given as a chip and a matrix"},
        {{"save", "a.asm", "--matrix", "16x8"},
         "--matrix 16x8 is missing its --chip C: a table's type is given as a chip and a matrix"},
        {{"convert", "a.asm", "--to", "pentra", "--chip", "bevra"},
         "--chip bevra is missing its --matrix M: a table's type is given as a chip and a matrix"},
        {{"convert", "a.asm", "--to", "pentra", "--matrix", "8x8"},
         "convert cannot make that table: Tavrix Pentra has no 8x8 table (it has 16x8, 20x12)"},
        {{"convert", "a.asm", "--to", "bevra", "--matrix", "20x12", "--combo"},
         "convert cannot make that table: 20x12 tables cannot be Combo"},
        {{"convert", "a.asm", "--to", "mirsk", "--combo"},
         "convert cannot make that table: Tavrix Mirsk tables cannot be Combo"},
        {{"convert", "a.asm", "--to", "bevra", "--matrix", "9x9"},
         "unknown matrix '9x9' (8x8, 16x8, 20x12)"},
        {{"dump", "a.asm", "--list-all"}, "unknown option '--list-all'"},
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
        // An empty argument names no file (new took an empty -o for no table).
        {{"check", ""}, "check needs a FILE, not ''"},
        {{"save", "a.asm", "-o", ""}, "-o needs a file name, not ''"},
        {{"new", "--chip", "bevra", "--matrix", "8x8", "-o", ""}, "-o needs a file name, not ''"},
        {{"convert", "a.asm", "--to=sylvo", "-o", "b.asm", "--to", "bevra"},
         "option '--to' given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const ToolRun run = runTool(c.Args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "tavrix-table: " + std::string(c.says) + "\nTry 'tavrix-table --help'.\n");
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_FALSE(exists("n.asm"));
}

// The version comes from the build's one version header, the same the editor
// and the package carry; behind "--" the word is a file name again.
TEST_F(TableToolFile, VersionIsTheProjectVersion) {
    // keys.asm does not exist here: --version is answered before the command looks at its file.
    const ToolRun version = runTool({"check", "keys.asm", "--version"});
    EXPECT_EQ(version.status, 0);
    // The literals are joined at compile time, so TAVRIX_VERSION must be a string literal.
    EXPECT_EQ(version.out, "tavrix-table " TAVRIX_VERSION "\n");
    EXPECT_TRUE(version.err.empty());

    const ToolRun asFile = runTool({"check", "--", "--version"});
    // Now "--version" is a missing file, so the run fails and names it.
    EXPECT_EQ(asFile.status, 2);
    EXPECT_TRUE(asFile.out.empty());
    EXPECT_NE(asFile.err.find("--version"), std::string::npos);
}

// devices and download read their command line as the file commands do, with
// their own options.
TEST_F(TableToolFile, CommandLinesOfTheDeviceCommands) {
    // The cases that get as far as a dry run need a readable table. Its header already says Sylvo
    // Combo 8x8, so giving the same type by options must not change the output.
    write("keys.asm", crlf(concat(sylvoHeader, sylvoData)));
    const auto usage = [](const std::string& says) {
        return "tavrix-table: " + says + "\nTry 'tavrix-table --help'.\n";
    };
    // The plain form of the command, whose output the longer spellings below must match.
    const std::vector<std::string> dryRun = {"download", "--dry-run", "keys.asm"};
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
        std::vector<std::string> sameOutAs = {}; // empty: prints nothing
    };
    // The cases pair the two spellings of a value, "--device 1" and "--device=0", and count them
    // as the same option. A value given twice is refused, while the bare switch --dry-run may be
    // repeated. After "--" even "--dry-run" is a file name, hence the complaint about a second
    // FILE. An unknown chip number is no usage error, so its message lacks the help line.
    const Case cases[] = {
        {{"download"}, 2, usage("download needs a FILE")},
        {{"download", "keys.asm", "b.asm"}, 2, usage("more than one FILE ('keys.asm', 'b.asm')")},
        {{"download", "keys.asm", "--bogus"}, 2, usage("unknown option '--bogus'")},
        {{"download", "keys.asm", "--top"}, 2, usage("unknown option '--top'")},
        {{"download", "keys.asm", "--dry-run=yes"}, 2, usage("unknown option '--dry-run'")},
        {{"download", "keys.asm", "--device"}, 2, usage("option '--device' needs a value")},
        {{"download", "keys.asm", "--device=x"},
         2,
         usage("--device needs a chip number such as 0, not 'x'")},
        {{"download", "keys.asm", "--device", "-1"},
         2,
         usage("--device needs a chip number such as 0, not '-1'")},
        {{"download", "keys.asm", "--device", "1", "--device=0", "--dry-run"},
         2,
         usage("option '--device' given twice")},
        {{"download", "keys.asm", "-o", "b.asm"}, 2, usage("'-o' is not an option of download")},
        {{"download", "keys.asm", "--to=bevra"},
         2,
         usage("'--to=bevra' is not an option of download")},
        {{"download", "keys.asm", "--chip", "sylvo"},
         2,
         usage("--chip sylvo is missing its --matrix M: a table's type is given as a chip and "
               "a matrix")},
        {{"download", "--", "keys.asm", "--dry-run"},
         2,
         usage("more than one FILE ('keys.asm', '--dry-run')")},
        {{"download", "keys.asm", "--device", "99", "--dry-run"},
         2,
         "tavrix-table: no chip 'Tavrix 99' (1 attached)\n"},
        {{"download", "keys.asm", "--help"}, 0, "", {"--help"}},
        {{"download", "keys.asm", "--device", "0", "--dry-run"}, 0, "", dryRun},
        {{"download", "--dry-run", "--device=0", "--chip=sylvo", "--matrix=8x8", "--combo",
          "--dry-run", "--", "keys.asm"},
         0,
         "",
         dryRun},
        {{"devices", "--dry-run=yes"}, 2, usage("unknown option '--dry-run'")},
        {{"devices", "--device=0"}, 2, usage("unknown option '--device'")},
        {{"devices", "-"}, 2, usage("devices takes no FILE ('-')")},
        {{"devices", "--vendor-id", "1", "--vendor-id=2"},
         2,
         usage("option '--vendor-id' given twice")},
        {{"devices", "--vendor-id"}, 2, usage("option '--vendor-id' needs a value")},
        {{"check", "keys.asm", "--vendor-id", "1"}, 2, usage("unknown option '--vendor-id'")},
        {{"udev-rule", "keys.asm"}, 2, usage("udev-rule takes no FILE ('keys.asm')")},
        {{"udev-rule", "--dry-run"}, 2, usage("unknown option '--dry-run'")},
        {{"udev-rule", "-o", "x"}, 2, usage("'-o' is not an option of udev-rule")},
        {{"devices", "keys.asm"}, 2, usage("devices takes no FILE ('keys.asm')")},
        {{"devices", "--", "keys.asm"}, 2, usage("devices takes no FILE ('keys.asm')")},
        {{"devices", "--"}, 0, "", {"devices"}},
        {{"check", "keys.asm", "--device", "0"}, 2, usage("unknown option '--device'")},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args)
            line += " " + arg;
        // Many cases share a status or a message, so the whole command line is what tells a
        // failure apart.
        SCOPED_TRACE(line);
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        if (c.sameOutAs.empty()) {
            EXPECT_TRUE(run.out.empty()) << run.out;
        } else {
            // The expected text comes from a second run, because it depends on the table or on the
            // attached chips.
            const ToolRun reference = runTool(c.sameOutAs);
            // Without this check two empty outputs would count as a match.
            EXPECT_FALSE(reference.out.empty());
            EXPECT_EQ(run.out, reference.out);
        }
    }
}

TEST_F(TableToolFile, CheckPrintsTheTypeAndTheReadersMessages) {
    // The four values count as four bytes, the oversized one included. They all fall into the
    // first position of eight bytes, which gives "positions in use 1". The full length is 64
    // positions * 8 bytes * 3 levels = 1536.
    write("keys.asm", crlf(concat(sylvoHeader, {"t:  db 4, 5 ; A B", "    db %101, 0x0203"})));
    const ToolRun run = runTool({"check", "keys.asm"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Tavrix Sylvo Combo 8x8 Matrix - keys.asm\n"
                       "length 1536 bytes, levels 3, positions in use 1\n");
    // The column is the one just after the number: 0x0203 fills columns 14 to 19, so the caret
    // stands at 20.
    EXPECT_EQ(run.err, "keys.asm:9:20: warning: number too big\n"
                       " 9 |     db %101, 0x0203\n"
                       "   |                    ^\n"
                       "keys.asm: warning: the file holds 4 of 1536 bytes; the rest reads as "
                       "empty and a save appends it\n");
}

TEST_F(TableToolFile, CheckOfAFileTheReaderRejects) {
    // The header has no matrix line, yet the type is reported as 8x8.
    write("bad.asm", crlf({"; Tavrix Bevra", "\tdb 1", "org 0", "\tdb 2"}));
    const ToolRun run = runTool({"check", "bad.asm"});
    // Status 1 says that check read the file and found it wrong; a file it cannot read at all
    // gives 2, as in the next test. The type line is printed even so.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "bad.asm:3:1: error: unknown Size\n 3 | org 0\n   | ^\n");
    EXPECT_EQ(run.out, "Tavrix Bevra 8x8 Matrix - bad.asm\n");
}

TEST_F(TableToolFile, AFileWithoutATypeNeedsTheTypeOptions) {
    write("plain.asm", crlf({"\tdb 4, 5"}));
    const ToolRun bare = runTool({"check", "plain.asm"});
    EXPECT_EQ(bare.status, 2);
    EXPECT_EQ(bare.err, "tavrix-table: plain.asm names no table type; give one with --chip C "
                        "--matrix M [--combo]\n");

    const ToolRun typed = runTool({"check", "plain.asm", "--chip", "bevra", "--matrix", "20x12"});
    EXPECT_EQ(typed.status, 0);
    // Compares the first line alone; the line with length and levels follows it.
    EXPECT_EQ(typed.out.substr(0, typed.out.find('\n')), "Tavrix Bevra 20x12 Matrix - plain.asm");
    // A 20x12 table has 240 positions, here with one byte each and a single level.
    EXPECT_EQ(typed.err, "plain.asm: warning: the file holds 2 of 240 bytes; the rest reads as "
                         "empty and a save appends it\n");

    const ToolRun missing = runTool({"check", "missing.asm"});
    EXPECT_EQ(missing.status, 2);
    // The text after the colon gives the cause and is left open, so just the beginning is
    // compared.
    EXPECT_EQ(missing.err.rfind("tavrix-table: Cannot read \"missing.asm\": ", 0), 0u)
        << missing.err;
}

TEST_F(TableToolFile, SaveWritesTheNumbersInPlaceAndAppendsTheRest) {
    write("keys.asm", crlf(concat(sylvoHeader, sylvoData)));
    const ToolRun run = runTool({"save", "keys.asm"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_EQ(run.out, "Tavrix Sylvo Combo 8x8 Matrix - keys.asm\n");

    std::vector<std::string> header = sylvoHeader;
    header[4] = std::string("; Modified: ") + toolDate;
    const std::vector<std::string> data = {
        "keys:   db 4, 5, 0, 0, 0, 0, 0, 0 ; A, B", // the grid closes up the gap
        "        dw 1234h",
        "        db %101, $1, 10h", // values that stay keep their text
    };
    EXPECT_EQ(read("keys.asm"), crlf(concat(concat(header, data), zeroLines(1536 - 13))));
}

// The image a dry run sends: the four data bytes at the end of each report.
std::vector<unsigned char> sentImage(const std::string& reports) {
    // Reads each line as hex numbers separated by spaces. Counting from the end makes the number
    // of leading bytes irrelevant; a line with fewer than four fields adds nothing, and stoi()
    // throws on a field that does not begin with a hex number.
    std::vector<unsigned char> image;
    std::istringstream lines(reports);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::vector<unsigned char> bytes;
        for (std::string hex; fields >> hex;)
            bytes.push_back(static_cast<unsigned char>(std::stoi(hex, nullptr, 16)));
        if (bytes.size() >= 4)
            image.insert(image.end(), bytes.end() - 4, bytes.end());
    }
    return image;
}

// A table written for an assembler that reads "$" before a letter as a
// symbol prefix must still assemble after an unedited save.
TEST_F(TableToolFile, SavedNasmTableAssemblesToTheImageADownloadSends) {
#ifndef TAVRIX_NASM
    // Reported as skipped, so that a build without nasm does not look as if it had checked the
    // assembly.
    GTEST_SKIP() << "nasm is not installed";
#else
    // Works on a copy, because the save below writes over its file.
    std::filesystem::copy_file(std::string(TAVRIX_TEST_DATA) + "/quesk_16x8_nasm.asm",
                               dir / "table.asm");
    ASSERT_EQ(runTool({"save", "table.asm"}).status, 0);
    // "-f bin" gives the bare bytes without an object file around them, so they can be compared
    // directly with the image. The paths are quoted for the shell.
    const std::string assemble = "cd " + quote(dir.string()) + " && " + quote(TAVRIX_NASM) +
                                 " -f bin -o table.bin table.asm";
    ASSERT_EQ(std::system(assemble.c_str()), 0) << read("table.asm");
    const std::string assembled = read("table.bin");
    const ToolRun download = runTool({"download", "table.asm", "--dry-run"});
    ASSERT_EQ(download.status, 0) << download.err;
    std::vector<unsigned char> sent = sentImage(download.out);
    // Must hold before the resize: a shorter image would be filled up with zeros there and could
    // then match by accident.
    ASSERT_GE(sent.size(), assembled.size());
    sent.resize(assembled.size()); // the last report is padded to four bytes
    EXPECT_EQ(std::vector<unsigned char>(assembled.begin(), assembled.end()), sent);
    // The fixed length rules out that both images are cut short in the same way.
    EXPECT_EQ(assembled.size(), 1888u);
#endif
}

// A "$" value that starts with a letter gets its 0 unless the file writes
// such numbers bare, in the numbers of a save and a conversion and in the
// lines they append; the forms come from the user's own text.
TEST_F(TableToolFile, NewValuesTakeTheFormsOfTheUsersOwnNumbers) {
    struct Case {
        const char* name;
        std::vector<std::string> data;
        std::vector<std::string> command;  // on table.asm, writing out.asm
        std::vector<std::string> expected; // lines of out.asm
        bool nasm;                         // whether nasm reads the file
    };
    const std::vector<std::string> save = {"save", "table.asm", "-o", "out.asm"};
    const std::vector<std::string> toMirsk = {"convert", "table.asm", "--to",
                                              "mirsk",   "-o",        "out.asm"};
    const Case cases[] = {
        {"sylvo", {"\tdb $0, $0FF"}, save, {"\tdb $0FF, $00"}, true},
        {"bevra",
         {"\tdb $0, 0E1h"},
         {"convert", "table.asm", "--to", "sylvo", "-o", "out.asm"},
         {"\tdb $0, 00h", "\tdb   $00, $00, $00, $00, $00, $00, $0E1, $00"},
         true},
        {"bare",
         {"\tdb $0, 0E1h, $FF"},
         {"convert", "table.asm", "--to", "sylvo", "-o", "out.asm"},
         {"\tdb $0, 00h, $00", "\tdb   $00, $00, $00, $00, $00, $E1, $00, $00"},
         false},
        {"sylvo",
         {"\tdw $0A", "\tdb $FF, 0, 0, 0, 0, 0"},
         save,
         {"\tdw $0FF0A", "\tdb $00, 0, 0, 0, 0, 0"},
         false},
        {"sylvo",
         {"\tdw $0A", "\tdb $FF, 0, 0, 0, 0, 0"},
         toMirsk,
         {"\tdw $0FF0A", "\tdb $00, 0, 0, 0, 0, 0"},
         false},
        {"sylvo",
         {"\tdw $0A", "\tdb 0FFh, 0, 0, 0, 0, 0"},
         toMirsk,
         {"\tdw $0FF0A", "\tdb 00h, 0, 0, 0, 0, 0"},
         true},
        {"sylvo",
         {"\tdd 00077D1h", "\tdw 00A00h"},
         toMirsk,
         {"\tdd 00A77D1h", "\tdw 00000h"},
         true},
    };
    const std::map<std::string, std::vector<std::string>> headers = {
        {"sylvo", headerLines("; Tavrix Sylvo", "; 8x8 Matrix")},
        {"bevra", headerLines("; Tavrix Bevra", "; 8x8 Matrix")},
        {"bare", headerLines("; Tavrix Bevra", "; 8x8 Matrix")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.front() + " " + c.command.front());
        write("table.asm", crlf(concat(headers.at(c.name), c.data)));
        const ToolRun run = runTool(c.command);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string out = read("out.asm");
        for (const std::string& line : c.expected)
            EXPECT_NE(out.find("\r\n" + line + "\r\n"), std::string::npos) << line << "\n" << out;
#ifdef TAVRIX_NASM
        if (!c.nasm)
            continue;
        const std::string assemble = "cd " + quote(dir.string()) + " && " + quote(TAVRIX_NASM) +
                                     " -f bin -o out.bin out.asm";
        ASSERT_EQ(std::system(assemble.c_str()), 0) << out;
        const std::string assembled = read("out.bin");
        const ToolRun download = runTool({"download", "out.asm", "--dry-run"});
        ASSERT_EQ(download.status, 0) << download.err;
        std::vector<unsigned char> sent = sentImage(download.out);
        ASSERT_GE(sent.size(), assembled.size());
        sent.resize(assembled.size());
        EXPECT_EQ(std::vector<unsigned char>(assembled.begin(), assembled.end()), sent);
#endif
    }
}

TEST_F(TableToolFile, SaveToAnotherFileLeavesTheSourceAlone) {
    const std::string source = crlf(concat(sylvoHeader, sylvoData));
    write("keys.asm", source);
    const ToolRun run = runTool({"save", "keys.asm", "-o", "copy.asm"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Tavrix Sylvo Combo 8x8 Matrix - copy.asm\n");
    // The source must stay the same byte for byte, its modified date included.
    EXPECT_EQ(read("keys.asm"), source);
    // One line in the user's own notation is enough to show that the copy is made from the source
    // text and not written afresh from the bytes.
    EXPECT_NE(read("copy.asm").find("        dw 1234h\r\n"), std::string::npos);
}

TEST_F(TableToolFile, SaveWritesNothingWhenItCannot) {
    const std::string rejected = crlf({"; Tavrix Bevra", "\tdb 1,,2"});
    write("bad.asm", rejected);
    const ToolRun bad = runTool({"save", "bad.asm", "-o", "out.asm"});
    EXPECT_EQ(bad.status, 1);
    // The column counts the tab as one character, which puts the second comma at 7. The quoted
    // line shows the tab as eight spaces, and the caret is moved along with it.
    EXPECT_EQ(bad.err, "bad.asm:2:7: error: wrong number\n"
                       " 2 |         db 1,,2\n"
                       "   |              ^\n");
    EXPECT_EQ(read("bad.asm"), rejected);
    // The rejected file leaves no trace under the output name either.
    EXPECT_FALSE(exists("out.asm"));

    write("keys.asm", crlf(concat(sylvoHeader, sylvoData)));
    const ToolRun nowhere = runTool({"save", "keys.asm", "-o", "no/such/folder/out.asm"});
    // A table that cannot be read as such ends with 1, an output that cannot be written with 2.
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_EQ(nowhere.err.rfind("tavrix-table: Cannot write \"no/such/folder/out.asm\": ", 0), 0u)
        << nowhere.err;
    // The type line on stdout names the file written, so it must not appear when none was.
    EXPECT_TRUE(nowhere.out.empty());
}

TEST_F(TableToolFile, SaveWithTheTypeOptionsPutsTheTypeIntoTheHeader) {
    write("plain.asm", crlf({"; my keys", "\tdb 4"}));
    const ToolRun run = runTool({"save", "plain.asm", "--chip", "bevra", "--matrix", "20x12"});
    EXPECT_EQ(run.status, 0);
    // The new header goes above the user's first comment, which stays with the data as it was.
    const std::vector<std::string> header =
        concat(headerLines("; Tavrix Bevra", "; 20x12 Matrix"), {"; my keys", "\tdb 4"});
    // 240 bytes less the one given leaves 239 zeros: 29 full lines and one of seven.
    EXPECT_EQ(read("plain.asm"), crlf(concat(header, zeroLines(239))));
    // From now on the file names its type itself.
    EXPECT_EQ(runTool({"check", "plain.asm"}).status, 0);
}

TEST_F(TableToolFile, NewWritesAnEmptyTable) {
    const ToolRun run =
        runTool({"new", "--chip", "bevra", "--matrix", "8x8", "--combo", "-o", "n.asm"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Tavrix Bevra Combo 8x8 Matrix - n.asm\n");
    const std::vector<std::string> header = headerLines("; Tavrix Bevra Combo", "; 8x8 Matrix");
    // 192 zeros are the three levels of 64 positions that an 8x8 Bevra table has, written out as
    // 24 lines.
    EXPECT_EQ(read("n.asm"), crlf(concat(header, zeroLines(192))));

    // An existing file is the user's: only --force replaces it.
    write("n.asm", "; my table\r\n");
    const ToolRun refused = runTool({"new", "--chip", "bevra", "--matrix", "8x8", "-o", "n.asm"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("give --force"), std::string::npos) << refused.err;
    // Checked before the forced run, which replaces this text.
    EXPECT_EQ(read("n.asm"), "; my table\r\n");
    EXPECT_EQ(
        runTool({"new", "--chip", "bevra", "--matrix", "8x8", "-o", "n.asm", "--force"}).status, 0);
    // A table begins with the separator line of its header, so the old text is gone.
    EXPECT_EQ(read("n.asm").rfind(separator, 0), 0u);
}

TEST_F(TableToolFile, TheExampleTableReadsCleanly) {
    const std::string example =
        std::string(TAVRIX_TEST_DATA) + "/../../resources/examples/keypad.asm";
    // The path leads out of the test data to the file in the source tree, so the test sticks to
    // check and dump, which leave their FILE unwritten.
    const ToolRun check = runTool({"check", example});
    EXPECT_EQ(check.status, 0);
    // An empty stderr also means that the example is complete, since a short file would bring the
    // warning about missing bytes.
    EXPECT_TRUE(check.err.empty()) << check.err;
    // The table is named by its file name, without the folders of the path.
    EXPECT_EQ(check.out.substr(0, check.out.find('\n')), "Tavrix Bevra 8x8 Matrix - keypad.asm");
    const ToolRun dump = runTool({"dump", example});
    EXPECT_EQ(dump.status, 0);
    EXPECT_TRUE(dump.err.empty()) << dump.err;
    // The line breaks on both sides tie the search to a whole line, so a position with a further
    // key would not match.
    EXPECT_NE(dump.out.find("\nNormal row 3 col 3: Num-Enter\n"), std::string::npos);
    EXPECT_NE(dump.out.find("\nFN2 row 4 col 3: FN1\n"), std::string::npos);
}

} // namespace
} // namespace tavrix::test
