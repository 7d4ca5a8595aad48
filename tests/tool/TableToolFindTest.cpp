// find: the positions of one key, and the exit status that tells a script
// whether the table holds it.

#include "TableFixtures.h"
#include "ToolRunner.h"

namespace tavrix::test {
namespace {

class TableToolFind : public ToolTest {};

// The Pentra table holds A at row 0 col 1 and in macro 1, which row 0 col 0
// calls; Num-Enter in the macro and at row 0 col 4; 0xA7 on FN1.
TEST_F(TableToolFind, PrintsEveryPositionThatHoldsTheKey) {
    write("macros.asm", tableFile("; Tavrix Pentra", "; 16x8 Matrix", pentraWithMacros()));
    struct Case {
        const char* key;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {"A", 0, "Normal row 0 col 0\nNormal row 0 col 1\n"},
        {"keypad enter", 0, "Normal row 0 col 0\nNormal row 0 col 4\n"},
        {"0xA7", 0, "FN1 row 15 col 7\n"},
        {"F13", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const ToolRun run = runTool({"find", "macros.asm", c.key});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
}

TEST_F(TableToolFind, TroubleIsNeitherFoundNorMissing) {
    write("macros.asm", tableFile("; Tavrix Pentra", "; 16x8 Matrix", pentraWithMacros()));
    write("empty.asm", "; nothing here\n");
    struct Case {
        std::vector<std::string> args;
        const char* err;
    };
    const Case cases[] = {
        {{"find", "macros.asm", "vol"}, "no key is named 'vol' (VolUp, VolDn?)"},
        {{"find", "macros.asm", "nothing"}, "no key is named 'nothing'"},
        {{"find", "missing.asm", "A"}, "missing.asm"},
        {{"find", "empty.asm", "A"}, "empty.asm"},
        {{"find", "macros.asm"}, "find needs a FILE and a KEY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace tavrix::test
