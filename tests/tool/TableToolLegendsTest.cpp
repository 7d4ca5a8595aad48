// --legends: dump, diff, find and render name the keys as a keyboard layout
// prints them; without it every key keeps its US name.

#include "TableFixtures.h"
#include "ToolRunner.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace tavrix::test {
namespace {

// Checks how --legends changes key names in dump, diff, find and render, using one small table
// whose keys differ between the US, German and French layouts. Each test writes that table first,
// then compares the tool's text, JSON or drawn map with the names expected for a layout. The table
// bytes stay the same whatever the legends, so a change in the output comes from the naming alone.
// Layouts that cannot be read, and a command that does not take the option, must end with status
// 2.
class TableToolLegends : public ToolTest {
protected:
    // A Bevra 8x8 table holding the US keyboard's Y, Z, ; and 7, and Enter.
    void writeKeys(const std::string& name, std::uint8_t first = 0x1C) {
        // The vector starts as zeros, so the 59 positions after the five keys are empty and dump
        // does not list them.
        std::vector<std::uint8_t> bytes(64);
        const std::uint8_t keys[] = {first, 0x1D, 0x33, 0x24, 0x28};
        std::copy(std::begin(keys), std::end(keys), bytes.begin());
        write(name, tableFile("; Tavrix Bevra", "; 8x8 Matrix", bytes));
    }
};

// The option is tried with its value as a separate argument and joined by an equals sign, and with
// a variant in parentheses. French shows the 7 key as a lower-case letter because its shifted
// character is 7, not the capital.
TEST_F(TableToolLegends, DumpNamesTheKeysAsTheLayoutPrintsThem) {
    writeKeys("keys.asm");
    const struct {
        std::vector<std::string> legends;
        const char* keys; // row 0, columns 0 to 4
    } cases[] = {
        {{}, "Y Z ; 7 Return"},
        {{"--legends", "de"}, "Z Y \u00D6 7 Return"},
        {{"--legends=de(nodeadkeys)"}, "Z Y \u00D6 7 Return"},
        {{"--legends", "fr"}, "Y W M \u00E8 Return"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        std::vector<std::string> args{"dump", "keys.asm"};
        args.insert(args.end(), c.legends.begin(), c.legends.end());
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        std::string expected = "Tavrix Bevra 8x8 Matrix - keys.asm\n";
        // Names are split at spaces and numbered from column 0, so a key name in the table of
        // cases must not contain a space. For fr the second line becomes "Normal row 0 col 1: W".
        std::istringstream keys(c.keys);
        int column = 0;
        for (std::string key; keys >> key; ++column)
            expected += "Normal row 0 col " + std::to_string(column) + ": " + key + "\n";
        EXPECT_EQ(run.out, expected);
    }
}

// The US name stays where scripts read it; the legend is a field of its own.
TEST_F(TableToolLegends, JsonKeepsTheUsCaptionAndAddsTheLegend) {
    writeKeys("keys.asm");
    const std::string plain = runTool({"dump", "keys.asm", "--json"}).out;
    // The raw text is searched, not a parsed object, so the order of the fields and the compact
    // form are checked as well.
    EXPECT_NE(plain.find(R"({"code":28,"caption":"Y"})"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("\"legend\""), std::string::npos);
    const std::string german = runTool({"dump", "keys.asm", "--json", "--legends", "de"}).out;
    EXPECT_NE(german.find(R"({"code":28,"caption":"Y","legend":"Z"})"), std::string::npos)
        << german;
    // The closing brace right after the caption shows that Return gets no legend field even with a
    // layout chosen.
    EXPECT_NE(german.find(R"({"code":40,"caption":"Return"})"), std::string::npos);
}

TEST_F(TableToolLegends, DiffAndFindNameKeysByTheLegend) {
    writeKeys("a.asm");
    // Only the first key differs, code 0x04 instead of 0x1C, so diff prints one line and ends with
    // status 1. The US A key prints Q on a French keyboard.
    writeKeys("b.asm", 0x04);
    const ToolRun diff = runTool({"diff", "a.asm", "b.asm", "--legends", "fr"});
    EXPECT_EQ(diff.status, 1) << diff.err;
    EXPECT_EQ(diff.out, "Normal row 0 col 0: Y -> Q\n");

    // With German legends "Z" is the key that prints Z: the US Y key.
    const ToolRun german = runTool({"find", "a.asm", "Z", "--legends", "de"});
    EXPECT_EQ(german.status, 0) << german.err;
    EXPECT_EQ(german.out, "Normal row 0 col 0\n");
    const ToolRun us = runTool({"find", "a.asm", "Z"});
    EXPECT_EQ(us.out, "Normal row 0 col 1\n");
    // The lower-case letter finds the key that dump names with the capital, so matching ignores
    // case beyond ASCII too.
    const ToolRun umlaut = runTool({"find", "a.asm", "\u00F6", "--legends", "de"});
    EXPECT_EQ(umlaut.out, "Normal row 0 col 2\n");
}

TEST_F(TableToolLegends, AKeyMapShowsTheLegends) {
    writeKeys("keys.asm");
    // The SVG is read next, so a failed render must end the test here.
    ASSERT_EQ(runTool({"render", "keys.asm", "-o", "de.svg", "--legends", "de"}).status, 0);
    const std::string svg = read("de.svg");
    EXPECT_NE(svg.find(">\u00D6</text>"), std::string::npos);
    EXPECT_NE(svg.find(">/</text>"), std::string::npos); // the German 7's shifted legend
#ifndef TAVRIX_PDFTOTEXT
    // The SVG checks have already run by now; only the PDF part is skipped.
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF's text is not read";
#else
    // The entry us-names is no layout: it marks the pass that runs without the option.
    for (const char* legends : {"us-names", "de"}) {
        SCOPED_TRACE(legends);
        std::vector<std::string> args{"render", "keys.asm", "-o", "map.pdf"};
        if (std::string(legends) != "us-names")
            args.insert(args.end(), {"--legends", legends});
        const ToolRun run = runTool(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string command = std::string(TAVRIX_PDFTOTEXT) + " " +
                                    quote((dir / "map.pdf").string()) + " " +
                                    quote((dir / "map.txt").string());
        // Both passes write the same map.pdf and map.txt, so a failed conversion must stop the
        // test before the text of the earlier pass is read again.
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string pdf = read("map.txt");
        const bool german = std::string(legends) == "de";
        // Each character must appear in exactly one of the passes: the key at col 2 is a semicolon
        // under its US name and the umlaut with German legends.
        EXPECT_EQ(pdf.find("\u00D6") != std::string::npos, german) << pdf;
        EXPECT_EQ(pdf.find(';') != std::string::npos, !german) << pdf;
    }
#endif
}

TEST_F(TableToolLegends, ALayoutThatCannotBeReadIsAUsageError) {
    // The table itself is valid, so the status 2 below can only come from the option.
    writeKeys("keys.asm");
    const struct {
        const char* layout;
        const char* err;
    } cases[] = {
        {"xx", "tavrix-table: no keyboard layout \"xx\"\n"},
        {"de(nosuch)", "tavrix-table: no keyboard layout \"de(nosuch)\"\n"},
        {"../de", "--legends needs a keyboard layout such as de or de(nodeadkeys), not '../de'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const ToolRun run = runTool({"dump", "keys.asm", "--legends", c.layout});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    // Here the layout is a good one, but check does not accept the option.
    EXPECT_EQ(runTool({"check", "keys.asm", "--legends", "de"}).status, 2);
}

} // namespace
} // namespace tavrix::test
