// dump and convert.

#include "TableFixtures.h"
#include "ToolRunner.h"

#include <cstdint>

namespace tavrix::test {
namespace {

class TableToolTable : public ToolTest {};

// What dump prints for pentraWithMacros() before its macro list. Rows and columns count from zero,
// with 128 bytes a level: byte 255 is 128 + 15 * 8 + 7, so FN1 row 15 col 7. Macro 1 starts with
// the byte 1 and reads "typing", macro 2 with 0 and reads "stable". The zero between two keys of
// macro 1 leaves no gap in the output.
const char* const pentraPositions =
    "Tavrix Pentra 16x8 Matrix - macros.asm\n"
    "Normal row 0 col 0: macro 1 (typing): L-Shift | A | Num-Enter\n"
    "Normal row 0 col 1: A\n"
    "Normal row 0 col 2: macro 2 (stable):\n"
    "Normal row 0 col 3: FN1\n"
    "Normal row 0 col 4: Num-Enter\n"
    "FN1 row 15 col 7: 0xA7\n";

// A macro's keys read as a position's: the same separator, a two-line
// caption on one line; only the macros that keys call are listed.
TEST_F(TableToolTable, DumpListsPositionsAndTheMacrosInUse) {
    write("macros.asm", tableFile("; Tavrix Pentra", "; 16x8 Matrix", pentraWithMacros()));
    const ToolRun run = runTool({"dump", "macros.asm"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    // Macro 2 is listed although it is empty, because a key calls it; macro 5 holds a key but is
    // left out, because none does.
    EXPECT_EQ(run.out, std::string(pentraPositions) + "Macros:\n"
                                                      " 1:  L-Shift | A | Num-Enter\n"
                                                      " 2:  (empty)\n");
}

TEST_F(TableToolTable, DumpWithAllMacrosListsTheUnusedOnesToo) {
    write("macros.asm", tableFile("; Tavrix Pentra", "; 16x8 Matrix", pentraWithMacros()));
    const ToolRun run = runTool({"dump", "--all-macros", "macros.asm"});
    EXPECT_EQ(run.status, 0);
    // The image has room for 48 macros: 1920 bytes less 384 for the keys, at 32 bytes each.
    // Numbers below 10 are padded to two columns.
    std::string expected = std::string(pentraPositions) + "Macros:\n"
                                                          " 1:  L-Shift | A | Num-Enter\n"
                                                          " 2:  (empty)\n";
    // Macro 5 has keys, but a slot that no key calls is not read.
    for (int n = 3; n <= 48; ++n)
        expected += (n < 10 ? " " : "") + std::to_string(n) + ":  (unused)\n";
    EXPECT_EQ(run.out, expected);
}

TEST_F(TableToolTable, DumpShowsMirskRowsSevenAndEightOnTheFn1LevelOnly) {
    std::vector<std::uint8_t> bytes(1600);
    // Eight bytes make up one position, so the whole sequence appears as the keys of row 0 col 0.
    const std::uint8_t sequence[] = {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B};
    std::copy(std::begin(sequence), std::end(sequence), bytes.begin());
    // The 64 bytes from 1536 on are two rows of eight positions with four bytes each. Position 9
    // is the second column of the second row. The note at the end of the line counts from one, the
    // dump from zero, so it prints row 7 col 1.
    bytes[1536 + 4 * 9] = 0x29; // FN1, row 8, column 2
    write("mirsk.asm", tableFile("; Tavrix Mirsk", "; 8x8 Matrix", bytes));
    const ToolRun run = runTool({"dump", "mirsk.asm"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Tavrix Mirsk 8x8 Matrix - mirsk.asm\n"
                       "Normal row 0 col 0: A | B | C | D | E | F | G | H\n"
                       "FN1 row 7 col 1: Esc\n");
}

// Kept apart from the header because the conversion must leave these lines as they are, with their
// label, comments and mixed notation.
const std::vector<std::string> keyLines = {"keys:   db 4, 5 ; A B", "        db 0x29 ; Esc"};
const std::vector<std::string> bevraFile = concat(
    headerLines("; Tavrix Bevra", "; 8x8 Matrix", "1 Jan 2001 10:00:00", "2 Jan 2001 11:00:00"),
    keyLines);

// Pentra has no 8x8 table, so the conversion has to widen the matrix and says so. Both matrices
// have eight columns, which is why the three keys keep their places.
TEST_F(TableToolTable, ConvertRewritesHeaderAndDataOfTheFile) {
    write("keys.asm", crlf(bevraFile));
    const ToolRun run = runTool({"convert", "keys.asm", "--to", "pentra"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "tavrix-table: warning: The matrix changes from 8x8 to 16x8.\n");
    EXPECT_EQ(run.out, "Tavrix Pentra 16x8 Matrix - keys.asm\n");

    const std::string written = read("keys.asm");
    // The first date is carried over from the old file, while the second is left to headerLines().
    const std::string header = crlf(
        concat(headerLines("; Tavrix Pentra", "; 16x8 Matrix", "1 Jan 2001 10:00:00"), keyLines));
    // Just the start of the file is compared with the expected text; the dump below checks the
    // table as a whole.
    EXPECT_EQ(written.substr(0, header.size()), header);
    EXPECT_EQ(runTool({"dump", "keys.asm"}).out, "Tavrix Pentra 16x8 Matrix - keys.asm\n"
                                                 "Normal row 0 col 0: A\n"
                                                 "Normal row 0 col 1: B\n"
                                                 "Normal row 0 col 2: Esc\n"
                                                 "Macros: none in use\n");
}

// What the new type cannot hold is named line by line; the table is
// converted and written all the same.
TEST_F(TableToolTable, ConvertWarnsOfWhatIsLost) {
    std::vector<std::uint8_t> bytes(1920);
    bytes[0] = 0xB0;   // Normal row 0 col 0: macro 1
    bytes[1] = 0x04;   // Normal row 0 col 1: A
    // Byte 300 is 256 + 5 * 8 + 4, one position on the FN2 level. A 16x8 Bevra table has no such
    // level, so this key is lost.
    bytes[300] = 0x05; // FN2
    bytes[384 + 1] = 0x06;
    write("macros.asm", tableFile("; Tavrix Pentra", "; 16x8 Matrix", bytes));
    const ToolRun run = runTool({"convert", "macros.asm", "--to", "bevra", "-o", "bevra.asm"});
    EXPECT_EQ(run.status, 0);
    // The losses come in the order level, macro, position. The matrix stays 16x8, so no warning
    // about it may appear.
    EXPECT_EQ(run.err, "tavrix-table: warning: The FN2 level is dropped with 1 position in use: "
                       "Tavrix Bevra 16x8 tables have no FN2 level.\n"
                       "tavrix-table: warning: Macro 1 is dropped: Tavrix Bevra 16x8 tables have "
                       "no macros.\n"
                       "tavrix-table: warning: Normal row 0 col 0 calls macro 1 and becomes "
                       "empty.\n");
    EXPECT_EQ(run.out, "Tavrix Bevra 16x8 Matrix - bevra.asm\n");
    EXPECT_EQ(runTool({"dump", "bevra.asm"}).out, "Tavrix Bevra 16x8 Matrix - bevra.asm\n"
                                                  "Normal row 0 col 1: A\n");
}

// In place the old table would be gone with the file: a conversion that
// loses anything goes over FILE only with --force. A wider matrix alone
// loses nothing (ConvertRewritesHeaderAndDataOfTheFile).
TEST_F(TableToolTable, ConvertLosesNothingInPlaceWithoutForce) {
    std::vector<std::uint8_t> bytes(1920);
    // This call is what the conversion to Bevra loses; the A next to it would survive.
    bytes[0] = 0xB0; // macro 1
    bytes[1] = 0x04;
    const std::string pentra = tableFile("; Tavrix Pentra", "; 16x8 Matrix", bytes);
    const std::string refusal = "tavrix-table: nothing was written: converting macros.asm in "
                                "place would lose what is named above; give -o OUT, or --force "
                                "to overwrite it\n";
    const std::vector<std::string> refused[] = {
        {"convert", "macros.asm", "--to", "bevra"},
        // FILE by another name is FILE all the same.
        {"convert", "macros.asm", "--to", "bevra", "-o", "./macros.asm"},
    };
    for (const std::vector<std::string>& args : refused) {
        SCOPED_TRACE(args.back());
        // Written anew for each case, so that a run that did overwrite the file cannot spoil the
        // next one.
        write("macros.asm", pentra);
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 2);
        // The warnings stand before the refusal, which speaks of "what is named above", so one is
        // searched for and the other must end the output.
        EXPECT_NE(run.err.find("warning: Macro 1 is dropped"), std::string::npos) << run.err;
        EXPECT_TRUE(run.err.ends_with(refusal)) << run.err;
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(read("macros.asm"), pentra);
    }
    // The refused runs left the Pentra table in place, so the forced run converts that same table.
    const ToolRun forced = runTool({"convert", "macros.asm", "--to", "bevra", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(forced.out, "Tavrix Bevra 16x8 Matrix - macros.asm\n");
    EXPECT_EQ(runTool({"dump", "macros.asm"}).out, "Tavrix Bevra 16x8 Matrix - macros.asm\n"
                                                   "Normal row 0 col 1: A\n");
}

// Two ways to write nothing: a conversion that is impossible ends with 1, one that is not needed
// ends with 0.
TEST_F(TableToolTable, ConvertWritesNothingWhenThereIsNothingToDo) {
    const std::string wide = crlf({"; Tavrix Bevra", "; 16x8 Matrix", "\tdb 4"});
    write("wide.asm", wide);
    // Mirsk has 8x8 tables only, and a 16x8 table is not cut down to fit.
    const ToolRun refused = runTool({"convert", "wide.asm", "--to", "mirsk", "-o", "out.asm"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Conversion from non-8x8 table to Mirsk not possible\n");
    EXPECT_TRUE(refused.out.empty());

    const ToolRun same = runTool({"convert", "wide.asm", "--to", "bevra", "-o", "out.asm"});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.err, "tavrix-table: the table already is a Tavrix Bevra table; nothing "
                        "converted, nothing written\n");
    // Both runs read wide.asm and name out.asm, so these two checks cover them together.
    EXPECT_EQ(read("wide.asm"), wide);
    EXPECT_FALSE(exists("out.asm"));
}

TEST_F(TableToolTable, ConvertToAnotherFileAndBack) {
    write("keys.asm", crlf(bevraFile));
    // ASSERT, because the rest of the test reads the file this run makes.
    ASSERT_EQ(runTool({"convert", "keys.asm", "--to", "sylvo", "-o", "sylvo.asm"}).status, 0);
    EXPECT_EQ(read("keys.asm"), crlf(bevraFile));
    // Goes over sylvo.asm without --force: each position in use holds a single key, so the way
    // back to Bevra loses nothing.
    ASSERT_EQ(runTool({"convert", "sylvo.asm", "--to", "bevra"}).status, 0);
    EXPECT_EQ(runTool({"dump", "sylvo.asm"}).out, "Tavrix Bevra 8x8 Matrix - sylvo.asm\n"
                                                  "Normal row 0 col 0: A\n"
                                                  "Normal row 0 col 1: B\n"
                                                  "Normal row 0 col 2: Esc\n");
}

// --matrix and --combo without --chip give the type convert makes; a key
// keeps its level, row and column, and a change of matrix alone goes over
// FILE.
TEST_F(TableToolTable, ConvertToAMatrixAndCombo) {
    write("keys.asm", crlf(bevraFile));
    // A combination that does not exist is refused as a usage error, and the next run still finds
    // the 8x8 table in keys.asm.
    const ToolRun wider =
        runTool({"convert", "keys.asm", "--to", "sylvo", "--matrix", "20x12", "--combo"});
    EXPECT_EQ(wider.status, 2);
    EXPECT_EQ(wider.err, "tavrix-table: convert cannot make that table: 20x12 tables cannot be "
                         "Combo\nTry 'tavrix-table --help'.\n");

    const ToolRun run =
        runTool({"convert", "keys.asm", "--to", "sylvo", "--matrix", "16x8", "--combo"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "tavrix-table: warning: The matrix changes from 8x8 to 16x8.\n");
    EXPECT_EQ(run.out, "Tavrix Sylvo Combo 16x8 Matrix - keys.asm\n");
    // One text serves both dumps, since neither change of matrix moves a key.
    const std::string dumped = "Normal row 0 col 0: A\n"
                               "Normal row 0 col 1: B\n"
                               "Normal row 0 col 2: Esc\n";
    EXPECT_EQ(runTool({"dump", "keys.asm"}).out,
              "Tavrix Sylvo Combo 16x8 Matrix - keys.asm\n" + dumped);

    // No --matrix is given, so the table's present 16x8 stands and the request names the type the
    // file already has. With --combo on the command line the message spells out the full type.
    const ToolRun same = runTool({"convert", "keys.asm", "--to", "sylvo", "--combo"});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.err, "tavrix-table: the table already is of that type (Tavrix Sylvo Combo "
                        "16x8 Matrix); nothing converted, nothing written\n");

    // Combo stays where the new type has it.
    const ToolRun smaller = runTool({"convert", "keys.asm", "--to", "bevra", "--matrix", "8x8"});
    // Narrowing in place needs no --force here, because the keys all lie in row 0, which an 8x8
    // table has too.
    EXPECT_EQ(smaller.status, 0);
    EXPECT_EQ(smaller.err, "tavrix-table: warning: The matrix changes from 16x8 to 8x8.\n");
    EXPECT_EQ(runTool({"dump", "keys.asm"}).out,
              "Tavrix Bevra Combo 8x8 Matrix - keys.asm\n" + dumped);
}

// A key keeps its level where the new type has it, though the new chip's own
// matrix lacks it; a Combo table becomes a plain 20x12 one, the loss named.
TEST_F(TableToolTable, ConvertKeepsFn2AndDropsComboWhereTheNewTypeLacksThem) {
    std::vector<std::uint8_t> bytes(1920);
    bytes[256] = 0x29; // FN2 row 0 col 0: Esc
    write("pentra.asm", tableFile("; Tavrix Pentra", "; 16x8 Matrix", bytes));
    const ToolRun fn2 =
        runTool({"convert", "pentra.asm", "--to", "bevra", "--matrix", "8x8", "-o", "bevra.asm"});
    EXPECT_EQ(fn2.status, 0) << fn2.err;
    EXPECT_EQ(fn2.err, "tavrix-table: warning: The matrix changes from 16x8 to 8x8.\n");
    EXPECT_EQ(runTool({"dump", "bevra.asm"}).out, "Tavrix Bevra 8x8 Matrix - bevra.asm\n"
                                                  "FN2 row 0 col 0: Esc\n");

    write("combo.asm", crlf(concat(headerLines("; Tavrix Bevra Combo", "; 8x8 Matrix"), keyLines)));
    const ToolRun plain =
        runTool({"convert", "combo.asm", "--to", "sylvo", "--matrix", "20x12", "-o", "sylvo.asm"});
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.err, "tavrix-table: warning: The matrix changes from 8x8 to 20x12.\n"
                         "tavrix-table: warning: Combo is dropped: Tavrix Sylvo 20x12 tables "
                         "have no mouse buttons.\n");
    EXPECT_EQ(plain.out, "Tavrix Sylvo 20x12 Matrix - sylvo.asm\n");
    EXPECT_EQ(runTool({"dump", "sylvo.asm"}).out, "Tavrix Sylvo 20x12 Matrix - sylvo.asm\n"
                                                  "Normal row 0 col 0: A\n"
                                                  "Normal row 0 col 1: B\n"
                                                  "Normal row 0 col 2: Esc\n");
}

// A long run of losses of one kind is cut short, unless --list-all.
TEST_F(TableToolTable, ConvertListsEveryLossWithListAll) {
    std::vector<std::uint8_t> bytes(2048);
    for (int row = 0; row < 13; ++row) { // Sylvo: eight bytes a position
        // A row takes 8 columns * 8 bytes = 64 bytes, so this puts A and B into column 0 of each
        // of the 13 rows. Bevra holds one key a position, which makes 13 losses of the same kind.
        bytes[64 * row] = 0x04;
        bytes[64 * row + 1] = 0x05;
    }
    write("seq.asm", tableFile("; Tavrix Sylvo", "; 16x8 Matrix", bytes));
    std::string every;
    for (int row = 0; row < 13; ++row)
        every += "tavrix-table: warning: Normal row " + std::to_string(row) +
                 " col 0 keeps only the first of its 2 keys.\n";
    const ToolRun whole =
        runTool({"convert", "seq.asm", "--to", "bevra", "-o", "all.asm", "--list-all"});
    EXPECT_EQ(whole.status, 0);
    // An exact comparison: the matrix stays 16x8 and the second level is empty, so nothing else is
    // warned of.
    EXPECT_EQ(whole.err, every);

    const ToolRun cut = runTool({"convert", "seq.asm", "--to", "bevra", "-o", "cut.asm"});
    EXPECT_EQ(cut.status, 0);
    // Row 10 is the eleventh line, as rows count from zero. Searching back from it finds the line
    // break that ends row 9, so the expected text keeps ten lines and the summary counts the other
    // 13 - 10 = 3.
    const std::size_t tenLines = every.find("Normal row 10");
    EXPECT_EQ(cut.err, every.substr(0, every.rfind('\n', tenLines) + 1) +
                           "tavrix-table: warning: 3 more positions keep only their first "
                           "key.\n");
}

} // namespace
} // namespace tavrix::test
