// diff: tables compared by their keys, for a human, a script and git.

#include "TableFixtures.h"
#include "ToolRunner.h"

#include <cstdint>

namespace tavrix::test {
namespace {

class TableToolDiff : public ToolTest {
protected:
    // Bevra 8x8 with A and, on FN2, Esc, drawn on a layout; Bevra 16x8 (two
    // levels, more rows) with the A and a B on row 8.
    void writeBevraPair() {
        std::vector<std::uint8_t> small(192);
        small[0] = 0x04;
        small[128] = 0x29;
        write("a.asm",
              "; Layout: pad.json\r\n" + tableFile("; Tavrix Bevra", "; 8x8 Matrix", small));
        std::vector<std::uint8_t> tall(256);
        tall[0] = 0x04;
        tall[8 * 8 + 3] = 0x05;
        write("b.asm", tableFile("; Tavrix Bevra", "; 16x8 Matrix", tall));
    }
};

// Three keys, a macro and the type. The position that calls the changed
// macro is not listed again; a macro no key calls may hold anything.
TEST_F(TableToolDiff, ListsTheKeysMacrosAndTypeThatDiffer) {
    std::vector<std::uint8_t> before = pentraWithMacros();
    write("a.asm", tableFile("; Tavrix Pentra", "; 16x8 Matrix", before));
    std::vector<std::uint8_t> after = before;
    after.resize(1888);
    after[1] = 0x05;                // Normal row 0 col 1: A to B
    after[4] = 0x00;                // Normal row 0 col 4: Num-Enter taken away
    after[128 + 8 + 2] = 0xE0;      // FN1 row 1 col 2: L-Ctrl added
    after[384 + 4] = 0x00;          // macro 1 loses its Num-Enter
    after[384 + 32 * 4 + 1] = 0x06; // macro 5, which no key calls
    write("b.asm", tableFile("; Tavrix Quesk", "; 16x8 Matrix", after));

    const ToolRun run = runTool({"diff", "a.asm", "b.asm"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Normal row 0 col 1: A -> B\n"
                       "Normal row 0 col 4: Num-Enter -> (empty)\n"
                       "FN1 row 1 col 2: (empty) -> L-Ctrl\n"
                       "macro 1: L-Shift | A | Num-Enter -> L-Shift | A\n"
                       "type: Tavrix Pentra 16x8 Matrix -> Tavrix Quesk 16x8 Matrix\n");
}

TEST_F(TableToolDiff, ComparesTablesOfTwoMatricesByPosition) {
    writeBevraPair();
    const ToolRun run = runTool({"diff", "a.asm", "b.asm"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Normal row 8 col 3: only in b.asm: B\n"
                       "FN2 row 0 col 0: only in a.asm: Esc\n"
                       "type: Tavrix Bevra 8x8 Matrix -> Tavrix Bevra 16x8 Matrix\n"
                       "layout: pad.json -> (none)\n");

    const ToolRun json = runTool({"diff", "--json", "a.asm", "b.asm"});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(
        json.out,
        R"({"a":"a.asm","b":"b.asm","alike":false,"positions":[)"
        R"({"level":0,"levelName":"Normal","row":8,"column":3,"a":null,)"
        R"("b":{"keys":[{"code":5,"caption":"B"}],"macro":null}},)"
        R"({"level":2,"levelName":"FN2","row":0,"column":0,)"
        R"("a":{"keys":[{"code":41,"caption":"Esc"}],"macro":null},"b":null}],)"
        R"("macros":[],"type":{"a":{"chip":"bevra","matrix":"8x8","combo":false},)"
        R"("b":{"chip":"bevra","matrix":"16x8","combo":false}},"layout":{"a":"pad.json","b":null}})"
        "\n");
}

// By meaning: the numbers' notation, comments and dates do not count.
TEST_F(TableToolDiff, TablesAlikePrintNothing) {
    write("a.asm", crlf(concat(headerLines("; Tavrix Bevra", "; 8x8 Matrix"), {"\tdb 4, 0, 41"})));
    write("b.asm", crlf(concat(headerLines("; Tavrix Bevra", "; 8x8 Matrix", "1 Jan 2001 10:00:00"),
                               {"keys: DB $04, 0 ; A", "\tdb 29h"})));
    for (const auto& [a, b] : {std::pair{"a.asm", "a.asm"}, std::pair{"a.asm", "b.asm"}}) {
        const ToolRun run = runTool({"diff", a, b});
        EXPECT_EQ(run.status, 0) << b;
        EXPECT_EQ(run.out, "") << b;
        EXPECT_EQ(run.err, "") << b;
    }
}

// 1 means different, so anything that keeps the tables from being compared
// is 2, and nothing is printed on stdout.
TEST_F(TableToolDiff, TroubleIsStatusTwo) {
    write("good.asm", tableFile("; Tavrix Bevra", "; 8x8 Matrix", {4}));
    write("bad.asm", crlf({"; Tavrix Bevra", "\tdb 1", "org 0", "\tdb 2"}));
    const ToolRun rejected = runTool({"diff", "good.asm", "bad.asm"});
    EXPECT_EQ(rejected.status, 2);
    EXPECT_EQ(rejected.err, "bad.asm:3:1: error: unknown Size\n 3 | org 0\n   | ^\n");
    EXPECT_EQ(rejected.out, "");

    const ToolRun missing = runTool({"diff", "--json", "gone.asm", "good.asm"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("gone.asm"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, "");

    // Read with the type the header lacks, as the other commands read it.
    write("plain.asm", crlf({"\tdb 4"}));
    const ToolRun noType = runTool({"diff", "plain.asm", "good.asm"});
    EXPECT_EQ(noType.status, 2);
    EXPECT_EQ(noType.out, "");
    const ToolRun typed =
        runTool({"diff", "--chip", "bevra", "--matrix", "8x8", "plain.asm", "good.asm"});
    EXPECT_EQ(typed.status, 0) << typed.err;

    const ToolRun oneFile = runTool({"diff", "good.asm"});
    EXPECT_EQ(oneFile.status, 2);
    EXPECT_EQ(oneFile.err, "tavrix-table: diff needs two FILEs, not 1\n"
                           "Try 'tavrix-table --help'.\n");
}

// git's seven arguments: path, then name, hash and mode of each side;
// /dev/null for a side that is not there. Different is no failure to git.
TEST_F(TableToolDiff, TakesGitsArgumentsForAnExternalDiff) {
    writeBevraPair();
    const ToolRun changed = runTool(
        {"diff", "--git", "-keys.asm", "a.asm", "1234", "100644", "b.asm", "5678", "100644"});
    EXPECT_EQ(changed.status, 0);
    EXPECT_EQ(changed.out, "diff a/-keys.asm b/-keys.asm\n"
                           "Normal row 8 col 3: only in b/-keys.asm: B\n"
                           "FN2 row 0 col 0: only in a/-keys.asm: Esc\n"
                           "type: Tavrix Bevra 8x8 Matrix -> Tavrix Bevra 16x8 Matrix\n"
                           "layout: pad.json -> (none)\n");

    const ToolRun deleted =
        runTool({"diff", "--git", "keys.asm", "a.asm", "1234", "100644", "/dev/null", ".", "."});
    EXPECT_EQ(deleted.status, 0);
    EXPECT_EQ(deleted.out, "diff a/keys.asm b/keys.asm\n"
                           "Normal row 0 col 0: only in a/keys.asm: A\n"
                           "FN2 row 0 col 0: only in a/keys.asm: Esc\n"
                           "type: Tavrix Bevra 8x8 Matrix -> (no table)\n"
                           "layout: pad.json -> (none)\n");

    const ToolRun alike = runTool(
        {"diff", "--git", "keys.asm", "a.asm", "1234", "100644", "a.asm", "5678", "100644"});
    EXPECT_EQ(alike.status, 0);
    EXPECT_EQ(alike.out, "diff a/keys.asm b/keys.asm\n"
                         "(the keys, macros, type and layout are alike)\n");

    const ToolRun unmerged = runTool({"diff", "--git", "keys.asm"});
    EXPECT_EQ(unmerged.status, 0);
    EXPECT_EQ(unmerged.out, "diff keys.asm: unmerged, no tables to compare\n");
}

} // namespace
} // namespace tavrix::test
