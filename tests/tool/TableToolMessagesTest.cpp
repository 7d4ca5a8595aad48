// What the reader says, in the form compilers use, and the files it turns
// away as no table at all.

#include "ToolRunner.h"

namespace tavrix::test {
namespace {

class TableToolMessages : public ToolTest {};

const std::string pngStart = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

TEST_F(TableToolMessages, AFileThatIsNoTableGetsOneLineAndStatus2) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"a.png", pngStart, "no data lines found"},
        {"a.json", "{\"keys\": [1, 2]}\n", "no data lines found"},
        {"notes.txt", "Keys for the panel\nwith a dbase of them\n", "no data lines found"},
        // A stray line that reads as data among binary bytes.
        {"b.bin", pngStart + "\n\tdb 1\n", "binary data"},
    };
    for (const Case& c : cases)
        for (const char* command : {"check", "dump", "save"}) {
            SCOPED_TRACE(std::string(command) + " " + c.name);
            write(c.name, c.bytes);
            const ToolRun run = runTool({command, c.name, "--chip", "bevra", "--matrix", "8x8"});
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, std::string(c.name) + ": not a key table source (" + c.why + ")\n");
            EXPECT_TRUE(run.out.empty()) << run.out;
            EXPECT_EQ(read(c.name), c.bytes);
        }
}

TEST_F(TableToolMessages, ErrorsNameFileLineAndColumnThenShowTheLine) {
    write("t.asm",
          crlf({"; Tavrix Bevra", "; 8x8 Matrix", "", "", "", "", "", "", "\tdb $07, $, $08"}));
    const ToolRun run = runTool({"check", "t.asm"});
    EXPECT_EQ(run.status, 1);
    // The mark stands under the column once the tab is shown as blanks.
    EXPECT_EQ(run.err, "t.asm:9:11: error: wrong number\n"
                       " 9 |         db $07, $, $08\n"
                       "   |                  ^\n");
    // A control character of the line would act on the terminal.
    write("c.asm", crlf({"; Tavrix Bevra", "\tdb 1 \x1B[2J 2"}));
    EXPECT_EQ(runTool({"check", "c.asm"}).err, "c.asm:2:7: error: wrong number\n"
                                               " 2 |         db 1 ?[2J 2\n"
                                               "   |              ^\n");
}

TEST_F(TableToolMessages, CheckWarnsOfUnevenLinesAndAShortTable) {
    const std::string eight = "\tdb 1, 2, 3, 4, 5, 6, 7, 8";
    write("short.asm",
          crlf({"; Tavrix Bevra", "; 8x8 Matrix", eight, eight, "\tdb 1, 2, 3, 4, 5, 6, 7", eight,
                eight + ", 9", eight, "\tdb 1, 2"}));
    const ToolRun run = runTool({"check", "short.asm"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "short.asm:5:5: warning: line 5 holds 7 numbers where lines 4 and 6 hold 8\n"
                       " 5 |         db 1, 2, 3, 4, 5, 6, 7\n"
                       "   |            ^\n"
                       "short.asm:7:5: warning: line 7 holds 9 numbers where lines 6 and 8 hold 8\n"
                       " 7 |         db 1, 2, 3, 4, 5, 6, 7, 8, 9\n"
                       "   |            ^\n"
                       "short.asm: warning: the file holds 50 of 192 bytes; the rest reads as "
                       "empty and a save appends it\n");
    // Only check looks for them: the table reads as it always did.
    const ToolRun dump = runTool({"dump", "short.asm"});
    EXPECT_EQ(dump.status, 0);
    EXPECT_TRUE(dump.err.empty()) << dump.err;
}

} // namespace
} // namespace tavrix::test
