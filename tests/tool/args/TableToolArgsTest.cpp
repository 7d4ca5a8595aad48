// parseToolArguments called directly, for what the tool's own main cannot
// show: the parser's answer may not depend on what its caller passes in.

#include "tool/args/TableToolArgs.h"
#include "tool/args/ToolOptionRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tavrix {
namespace {

// Found by fuzz_tool_args: a caller's non-empty error string made every
// command line whose FILE was right refused, with that string as the reason.
TEST(TableToolArgs, AnErrorTheCallerHoldsIsNoRefusal) {
    const std::vector<std::vector<std::string>> commandLines = {
        {"devices"},
        {"check", "a.asm"},
        {"new", "--chip", "sylvo", "--matrix", "8x8", "--combo", "-o", "n.asm"},
        {"download", "keys.asm", "--device", "1", "--dry-run"},
        {"render", "k.asm", "--layout", "l.json", "--level", "1", "-o", "k.pdf"},
        {"dump", "k.asm", "--json", "--all-macros"},
        {"find", "k.asm", "--", "-"},
        {"convert", "k.asm", "--to", "pentra", "--matrix", "20x12", "--list-all"},
        {"diff", "--json", "--git", "k.asm", "/dev/null", ".", ".", "b.asm", "12ab", "100644"},
        {"diff", "a.asm", "b.asm"},
    };
    for (const std::vector<std::string>& args : commandLines) {
        SCOPED_TRACE(args.front());
        ToolOptions fresh, used;
        std::string none, stale = "stale error";
        ASSERT_TRUE(parseToolArguments(args, fresh, none)) << none;
        used.file = "old.asm";
        used.key = "old key";
        used.device = 9;
        used.force = true;
        used.layout = "old.json";
        used.level = 2;
        used.json = used.allMacros = true;
        used.targetMatrix = Matrix::M16x8;
        used.targetCombo = used.listAll = true;
        used.diffArgs = {"old.asm"};
        used.git = true;
        EXPECT_TRUE(parseToolArguments(args, used, stale)) << stale;
        EXPECT_EQ(used.command, fresh.command);
        EXPECT_EQ(used.file, fresh.file);
        EXPECT_EQ(used.key, fresh.key);
        EXPECT_EQ(used.output, fresh.output);
        EXPECT_EQ(used.type, fresh.type);
        EXPECT_EQ(used.device, fresh.device);
        EXPECT_EQ(used.force, fresh.force);
        EXPECT_EQ(used.layout, fresh.layout);
        EXPECT_EQ(used.level, fresh.level);
        EXPECT_EQ(used.json, fresh.json);
        EXPECT_EQ(used.allMacros, fresh.allMacros);
        EXPECT_EQ(used.targetMatrix, fresh.targetMatrix);
        EXPECT_EQ(used.targetCombo, fresh.targetCombo);
        EXPECT_EQ(used.listAll, fresh.listAll);
        EXPECT_EQ(used.diffArgs, fresh.diffArgs);
        EXPECT_EQ(used.git, fresh.git);
    }
}

// diff takes two files, or behind --git the arguments git gives an external
// diff program, which are files however they look.
TEST(TableToolArgs, DiffTakesTwoFilesOrGitsArguments) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> files; // empty for a refusal
    };
    const Case cases[] = {
        {{"diff", "a.asm", "b.asm", "--json"}, {"a.asm", "b.asm"}},
        {{"diff", "a.asm"}, {}},
        {{"diff", "a.asm", "b.asm", "c.asm"}, {}},
        {{"diff", "a.asm", ""}, {}},
        {{"diff", "--git", "-h", "--json", "x", "100644", "/dev/null", ".", "."},
         {"-h", "--json", "x", "100644", "/dev/null", ".", "."}},
        {{"diff", "--git", "--help"}, {"--help"}},
        {{"diff", "--git", "k.asm", "a", "b"}, {}},
        {{"diff", "a.asm", "b.asm", "-o", "c.asm"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + std::to_string(c.args.size()));
        ToolOptions options;
        std::string error;
        EXPECT_EQ(parseToolArguments(c.args, options, error), !c.files.empty()) << error;
        EXPECT_FALSE(options.help);
        EXPECT_EQ(options.diffArgs, c.files);
    }
}

// A table's own type needs its chip: convert reads --matrix and --combo
// without --chip as the type it makes, and with --chip as the file's.
TEST(TableToolArgs, ConvertTakesTheMatrixAndComboItMakes) {
    struct Case {
        std::vector<std::string> args;
        std::optional<TableType> type;
        std::optional<Matrix> targetMatrix;
        bool targetCombo;
    };
    const Case cases[] = {
        {{"convert", "k.asm", "--to", "pentra"}, std::nullopt, std::nullopt, false},
        {{"convert", "k.asm", "--to", "pentra", "--matrix", "20x12"},
         std::nullopt,
         Matrix::M20x12,
         false},
        {{"convert", "k.asm", "--combo", "--to", "bevra"}, std::nullopt, std::nullopt, true},
        {{"convert", "k.asm", "--to", "bevra", "--chip", "sylvo", "--matrix", "8x8", "--combo"},
         TableType{Chip::Sylvo, Matrix::M8x8, true},
         std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        ToolOptions options;
        std::string error;
        ASSERT_TRUE(parseToolArguments(c.args, options, error)) << error;
        EXPECT_EQ(options.type, c.type);
        EXPECT_EQ(options.targetMatrix, c.targetMatrix);
        EXPECT_EQ(options.targetCombo, c.targetCombo);
        EXPECT_FALSE(options.listAll);
    }
}

// Found by fuzz_tool_args: "check ''" was taken with an empty FILE, which
// ToolOptions keeps for the commands without one.
TEST(TableToolArgs, AnEmptyArgumentIsNoFile) {
    ToolOptions options;
    std::string error;
    EXPECT_FALSE(parseToolArguments({"dump", ""}, options, error));
    EXPECT_EQ(error, "dump needs a FILE, not ''");
    EXPECT_FALSE(parseToolArguments({"save", "a.asm", "-o", ""}, options, error));
    EXPECT_EQ(error, "-o needs a file name, not ''");
    // Behind "--" as well.
    EXPECT_FALSE(parseToolArguments({"download", "--", ""}, options, error));
    EXPECT_EQ(error, "download needs a FILE, not ''");
}

TEST(TableToolArgs, RenderTakesItsLayoutAndLevel) {
    ToolOptions options;
    std::string error;
    ASSERT_TRUE(parseToolArguments(
        {"render", "--level=0", "k.asm", "--layout", "-odd.json", "-o", "MAP.SVG"}, options, error))
        << error;
    EXPECT_EQ(options.command, ToolCommand::Render);
    EXPECT_EQ(options.file, "k.asm");
    EXPECT_EQ(options.layout, "-odd.json");
    EXPECT_EQ(options.level, 0);
    EXPECT_EQ(options.output, "MAP.SVG");
    ASSERT_TRUE(parseToolArguments({"render", "k.asm", "-o", "k.png"}, options, error));
    EXPECT_EQ(options.layout, std::nullopt);
    EXPECT_EQ(options.level, std::nullopt);
    EXPECT_FALSE(options.allLevels);
    EXPECT_TRUE(options.layoutOptions.empty());

    // --option is the one option given again: once for each group.
    ASSERT_TRUE(parseToolArguments(
        {"render", "k.asm", "--option", "0,1", "--option=2,3", "--levels", "all", "-o", "k.pdf"},
        options, error))
        << error;
    EXPECT_TRUE(options.allLevels);
    EXPECT_EQ(options.layoutOptions, (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}}));
    ASSERT_TRUE(parseToolArguments(
        {"render", "k.asm", "--width", "800", "--paper", "Letter", "-o", "k.png"}, options, error))
        << error;
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.paper, "Letter");

    const struct {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"render", "k.asm", "--option", "1", "-o", "k.pdf"},
         "--option needs GROUP,OPTION such as 0,1, not '1'"},
        {{"render", "k.asm", "--option", "0,64", "-o", "k.pdf"},
         "--option needs GROUP,OPTION such as 0,1, not '0,64'"},
        {{"render", "k.asm", "--option", "-1,0", "-o", "k.pdf"},
         "--option needs GROUP,OPTION such as 0,1, not '-1,0'"},
        {{"render", "k.asm", "--levels", "2", "-o", "k.pdf"},
         "--levels takes 'all' (every level on each key), not '2'"},
        {{"render", "k.asm", "--levels", "all", "--level", "1", "-o", "k.pdf"},
         "--level draws one level and --levels all every level on each key; give one"},
        {{"render", "k.asm", "--width", "0", "-o", "k.png"},
         "--width needs a number of pixels from 1 to 16000, not '0'"},
        {{"render", "k.asm", "--dpi", "96dpi", "-o", "k.png"},
         "--dpi needs a number of pixels per inch from 10 to 2400, not '96dpi'"},
        {{"render", "k.asm", "--dpi", "96", "--width", "100", "-o", "k.png"},
         "--width and --dpi both set the image's size; give one"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.error);
        ToolOptions refusedOptions;
        EXPECT_FALSE(parseToolArguments(c.args, refusedOptions, error));
        EXPECT_EQ(error, c.error);
    }
}

// A layout name goes to xkbcommon as it stands: only LAYOUT or
// LAYOUT(VARIANT) of plain words passes, on the commands that name keys.
TEST(TableToolArgs, LegendsTakeALayoutNameOnTheCommandsThatNameKeys) {
    for (const char* command : {"dump", "find", "render", "diff"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> args{command, "k.asm", "--legends=de(nodeadkeys)"};
        if (std::string(command) == "find")
            args.push_back("Z");
        if (std::string(command) == "render")
            args.insert(args.end(), {"-o", "k.pdf"});
        if (std::string(command) == "diff")
            args.push_back("b.asm");
        ToolOptions options;
        std::string error;
        ASSERT_TRUE(parseToolArguments(args, options, error)) << error;
        EXPECT_EQ(options.legends, "de(nodeadkeys)");
    }
    for (const char* name : {"de/..", "de(x", "de fr", "", "de(nodeadkeys);x", "de,fr"}) {
        SCOPED_TRACE(name);
        ToolOptions options;
        std::string error;
        EXPECT_FALSE(parseToolArguments({"dump", "k.asm", "--legends", name}, options, error));
        EXPECT_EQ(error, std::string("--legends needs a keyboard layout such as de or "
                                     "de(nodeadkeys), not '") +
                             name + "'");
    }
    ToolOptions options;
    std::string error;
    EXPECT_FALSE(parseToolArguments({"check", "k.asm", "--legends", "de"}, options, error));
}

// Found by fuzz_tool_args: "--log=-h" named a log "-h" while "--log -h"
// printed the help. A value that is itself an option is a slip, whichever
// way it is written, and "-h" there is no request for help.
TEST(TableToolArgs, AValueThatIsAnOptionIsRefusedInBothSpellings) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"download", "m", "--log", "-h"}, "option '--log' needs a value, not the option '-h'"},
        {{"download", "m", "--log=-h"}, "option '--log' needs a value, not the option '-h'"},
        {{"download", "m", "--log", "--dry-run"},
         "option '--log' needs a value, not the option '--dry-run'"},
        {{"download", "m", "--log=--dry-run"},
         "option '--log' needs a value, not the option '--dry-run'"},
        {{"save", "a.asm", "-o", "--help"}, "option '-o' needs a value, not the option '--help'"},
        {{"render", "a.asm", "--layout", "--level=1", "-o", "a.pdf"},
         "option '--layout' needs a value, not the option '--level=1'"},
        {{"render", "a.asm", "-o", "--", "a.pdf"},
         "option '-o' needs a value, not the option '--'"},
        {{"new", "--chip", "--version", "--matrix", "8x8", "-o", "n.asm"},
         "option '--chip' needs a value, not the option '--version'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        ToolOptions options;
        std::string error;
        EXPECT_FALSE(parseToolArguments(c.args, options, error));
        EXPECT_FALSE(options.help || options.version);
        EXPECT_EQ(error, c.error);
    }
    // A value that only starts with a dash is still a value, and so is a
    // word that merely looks like an option's beginning.
    ToolOptions options;
    std::string error;
    ASSERT_TRUE(parseToolArguments({"download", "m", "--log", "-bench.csv"}, options, error))
        << error;
    EXPECT_EQ(options.log, "-bench.csv");
    ASSERT_TRUE(parseToolArguments({"download", "m", "--log=--logs.csv"}, options, error)) << error;
    EXPECT_EQ(options.log, "--logs.csv");
    // -h where an option's value is not is help still.
    ASSERT_TRUE(parseToolArguments({"download", "m", "--log", "x.csv", "-h"}, options, error));
    EXPECT_TRUE(options.help);
}

// The usage text's lines of the options, made from their rows: the help in
// its column, its later lines under it, and below a name too long for the
// column; the options of the device commands are told with those.
TEST(TableToolArgs, TheUsageListsTheOptionsInAColumn) {
    const std::string usage = toolUsage();
    const char* excerpts[] = {
        "\nOptions:\n  --chip C        chip: bevra, sylvo, pentra, quesk, mirsk\n",
        "\n  --levels all    render draws every level on each key, on one page: Normal\n"
        "                  in the middle, FN1 and FN2 in corners, each in its colour\n"
        "  --option G,O    render draws",
        "\n  --legends LAYOUT\n                  name the keys as keyboard layout LAYOUT",
        "\n  -h, --help      print this help\n"
        "  --version       print the program's version\n\n--chip and --matrix give",
    };
    for (const char* excerpt : excerpts)
        EXPECT_NE(usage.find(excerpt), std::string::npos) << excerpt;
    EXPECT_EQ(usage.find("--report-ms"), std::string::npos);
}

// An option that a command takes and nothing reads would be taken and lost.
TEST(TableToolArgs, EveryOptionACommandTakesIsRead) {
    for (const OptionRow& row : toolOptionRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.read != nullptr, row.commands != 0);
        EXPECT_EQ(row.needed.empty(), row.neededBy == 0);
        EXPECT_TRUE(row.needs.empty() || findOptionRow(row.needs)) << row.needs;
    }
}

} // namespace
} // namespace tavrix
