// templates and new --template: a table and its layout made from a template,
// drawn as the layout puts its keys.

#include "ToolRunner.h"

#include <sys/stat.h>

#include <regex>
#include <set>
#include <sstream>

namespace tavrix::test {
namespace {

class TableToolTemplates : public ToolTest {
protected:
    std::vector<std::string> templateNames() {
        const ToolRun run = runTool({"templates"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        std::vector<std::string> names;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            names.push_back(line.substr(0, line.find(' ')));
        return names;
    }
};

TEST_F(TableToolTemplates, TheListNamesEachWithItsTypeAndWhatItHolds) {
    const ToolRun run = runTool({"templates"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("numpad-17     bevra 8x8          A numpad of 17 keys: digits, "
                           "operators, Enter, Num Lock\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("tkl-ansi      bevra 16x8         A tenkeyless ANSI keyboard of 87 "
                           "keys\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("grid-RxC      bevra 8x8          A blank grid"), std::string::npos);
    EXPECT_GE(templateNames().size(), 10u);
}

TEST_F(TableToolTemplates, ANumpadTableNamesItsLayoutAndDrawsItsSeventeenDigitKeys) {
    const ToolRun made = runTool({"new", "--template", "numpad-17", "-o", "pad.asm"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "Tavrix Bevra 8x8 Matrix - pad.asm\n");
    EXPECT_EQ(made.err, "");
    EXPECT_NE(read("pad.asm").find("\r\n; Layout: pad.json\r\n"), std::string::npos);
    EXPECT_NE(read("pad.json").find("\"4,2\\nNum .\""), std::string::npos);

    const ToolRun drawn = runTool({"render", "pad.asm", "-o", "pad.svg"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(drawn.err, "");
    const std::string svg = read("pad.svg");
    EXPECT_NE(svg.find("layout: numpad-17"), std::string::npos);
    // Each key of the layout is labelled with its position; the grid would
    // have all 64 of the matrix.
    const std::regex positionLabel(">([0-9]+,[0-9]+)</text>");
    std::set<std::string> positions;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), positionLabel);
         it != std::sregex_iterator(); ++it)
        positions.insert((*it)[1]);
    EXPECT_EQ(positions.size(), 17u);
    EXPECT_TRUE(positions.count("4,2") && !positions.count("2,3") && !positions.count("4,1"));
    for (const char* key : {"Num 0", "Num 1", "Num 2", "Num 3", "Num 4", "Num 5", "Num 6",
                            "Num 7", "Num 8", "Num 9", "Num .", "Num +", "NumLock"})
        EXPECT_NE(svg.find(std::string(">") + key + "</text>"), std::string::npos) << key;
}

TEST_F(TableToolTemplates, EveryTemplatesTablePassesCheck) {
    for (std::string name : templateNames()) {
        if (name == "grid-RxC")
            name = "grid-5x9";
        SCOPED_TRACE(name);
        const ToolRun made = runTool({"new", "--template", name, "-o", name + ".asm"});
        ASSERT_EQ(made.status, 0) << made.err;
        const ToolRun checked = runTool({"check", name + ".asm"});
        EXPECT_EQ(checked.status, 0);
        EXPECT_EQ(checked.err, "");
        // The layout draws with no word about keys beyond the matrix.
        const ToolRun drawn = runTool({"render", name + ".asm", "-o", name + ".png"});
        EXPECT_EQ(drawn.status, 0);
        EXPECT_EQ(drawn.err, "");
    }
    EXPECT_NE(read("grid-5x9.asm").find("; 20x12 Matrix"), std::string::npos);
}

TEST_F(TableToolTemplates, AnotherTypeTakesTheTemplatesKeysWhereTheyFit) {
    const ToolRun sylvo = runTool({"new", "--template", "macro-3x3", "--chip", "sylvo",
                                   "--matrix", "16x8", "--combo", "-o", "pad.asm"});
    ASSERT_EQ(sylvo.status, 0) << sylvo.err;
    EXPECT_EQ(sylvo.out, "Tavrix Sylvo Combo 16x8 Matrix - pad.asm\n");
    const ToolRun dumped = runTool({"dump", "pad.asm"});
    EXPECT_NE(dumped.out.find("Normal row 2 col 2: F21\n"), std::string::npos) << dumped.out;

    const ToolRun tkl =
        runTool({"new", "--template", "tkl-ansi", "--chip", "bevra", "--matrix", "8x8", "-o",
                 "tkl.asm"});
    EXPECT_EQ(tkl.status, 2);
    EXPECT_EQ(tkl.err, "tavrix-table: new: template tkl-ansi: position 8,0 lies outside the 8x8 "
                       "matrix\n");
    EXPECT_FALSE(exists("tkl.asm") || exists("tkl.json"));
}

// Neither file of the user's is replaced without --force, and what cannot
// take a layout (a FIFO, say) stops both before either is written.
TEST_F(TableToolTemplates, WhatIsThereIsKeptAndWhatCannotBeWrittenStopsBoth) {
    write("mine.json", "my layout");
    const ToolRun kept = runTool({"new", "--template", "numpad-17", "-o", "mine.asm"});
    EXPECT_EQ(kept.status, 2);
    EXPECT_EQ(kept.err, "tavrix-table: new: \"mine.json\" exists; give --force to replace it "
                        "with the template's layout\n");
    EXPECT_EQ(read("mine.json"), "my layout");
    EXPECT_FALSE(exists("mine.asm"));
    const ToolRun forced =
        runTool({"new", "--template", "numpad-17", "-o", "mine.asm", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(read("mine.json").find("numpad-17"), std::string::npos);

    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    const ToolRun fifo =
        runTool({"new", "--template", "numpad-17", "-o", "pipe.asm", "--force"});
    EXPECT_EQ(fifo.status, 2);
    EXPECT_EQ(fifo.err, "tavrix-table: pipe.json: not a regular file\n");
    EXPECT_FALSE(exists("pipe.asm"));

    const struct {
        std::vector<std::string> args;
        const char* says;
    } refused[] = {
        {{"new", "--template", "numpad-17", "-o", "pad.json"},
         "tavrix-table: new: \"pad.json\" is the name of the template's layout; name the table "
         "*.asm\n"},
        {{"new", "--template", "keypad", "-o", "k.asm"},
         "tavrix-table: new: no template is named 'keypad'\n"},
        {{"new", "--template", "grid-21x2", "-o", "g.asm"},
         "tavrix-table: new: 'grid-21x2' is no grid: grid-RxC has 1 to 20 rows and 1 to 12 "
         "columns\n"},
        {{"new", "--template", "../numpad-17", "-o", "k.asm"},
         "tavrix-table: --template needs a template's name such as numpad-17 (see tavrix-table "
         "templates), not '../numpad-17'\nTry 'tavrix-table --help'.\n"},
        {{"new", "-o", "k.asm"},
         "tavrix-table: new needs --chip C --matrix M or --template NAME\nTry 'tavrix-table "
         "--help'.\n"},
        {{"check", "a.asm", "--template", "numpad-17"},
         "tavrix-table: --template is not an option of check\nTry 'tavrix-table --help'.\n"},
        {{"templates", "--json"},
         "tavrix-table: templates takes no options ('--json')\nTry 'tavrix-table --help'.\n"},
    };
    for (const auto& c : refused) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_EQ(run.err, c.says);
    }
    EXPECT_FALSE(exists("pad.json") || exists("k.asm") || exists("g.asm"));
}

} // namespace
} // namespace tavrix::test
