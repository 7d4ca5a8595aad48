// render: the key map as PDF, SVG or PNG, with or without a layout.

#include "TableFixtures.h"
#include "ToolRunner.h"

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <regex>

namespace tavrix::test {
namespace {

// Runs the built tool's render command on small tables and checks exit status, messages and the
// file it leaves. The fixture's writers put tables and layouts into the test's own folder, runTool
// starts the tool there, and the tests then read the output back by name. A PDF is judged by its
// start and page count, a PNG by its signature alone, and an SVG by the text in it, so what is
// drawn is checked through the SVG. Inputs have to be written before the run that names them.
const std::string layouts = TAVRIX_TEST_DATA "/layouts/";
// Positions are row,column. The matrix has 20 rows and 12 columns, so columns run from 0 to 11 and
// a key at 0,12 is already outside. The text is compared whole, so the order of the keys counts
// too.
const char* const sixtyWarning = "WARNING: 9 layout keys lie outside the 20x12 matrix: 0,12 0,13 "
                                 "0,14 1,12 1,13 2,12 3,12 4,12 4,13\n";

int pageCount(const std::string& pdf) {
    // The lookahead keeps "/Type /Pages", the node that holds the page tree, out of the count. The
    // search runs over the raw bytes, so it finds only page objects that stand uncompressed in the
    // file.
    const std::regex page("/Type\\s*/Page(?!s)");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

class TableToolRender : public ToolTest {
protected:
    // A Pentra 16x8 table (three levels) with an A on Normal, a B on FN1 and a
    // C on FN2.
    void writePentra(const std::string& name) {
        // Three levels of 16 x 8 = 128 bytes stand one behind the other, 384 in all, so they begin
        // at 0, 128 and 256. The vector starts as zeros, which leaves the three bytes set below as
        // the only ones that differ.
        std::vector<std::uint8_t> bytes(384);
        bytes[0] = 0x04;       // Normal row 0 col 0: A
        bytes[128 + 1] = 0x05; // FN1 row 0 col 1: B
        bytes[256 + 2] = 0x06; // FN2 row 0 col 2: C
        write(name, tableFile("; Tavrix Pentra", "; 16x8 Matrix", bytes));
    }

    // A new Sylvo 20x12 table, its header naming `layout` when one is given.
    void writeSylvo20x12(const std::string& name, const std::optional<std::string>& layout) {
        // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on
        // with whatever file is there.
        ASSERT_EQ(runTool({"new", "--chip", "sylvo", "--matrix", "20x12", "-o", name}).status, 0);
        if (!layout)
            return;
        std::string text = read(name);
        const std::size_t modified = text.find("; Modified: ");
        ASSERT_NE(modified, std::string::npos);
        // The 2 steps over the CR LF that ends the Modified line, so the layout line gets a line
        // of its own directly below it, still in the header.
        text.insert(text.find("\r\n", modified) + 2, "; Layout: " + *layout + "\r\n");
        write(name, text);
    }

    void writeSixtyLayout(const std::string& name) {
        std::ifstream in(layouts + "sixty.json", std::ios::binary);
        write(name, {std::istreambuf_iterator<char>(in), {}});
    }
};

TEST_F(TableToolRender, EachFormatFromItsExtensionWithTheLevelsAsked) {
    writePentra("keys.asm");
    // The level counts from 0, so "2" is FN2. With no level asked, a PDF gets a page for each of
    // the three, while an SVG gets the first alone. `shows` is null outside the SVG rows and may
    // be read only for them.
    const struct {
        std::vector<std::string> args;
        const char* output;
        int pages;         // for a PDF
        const char* shows; // in an SVG: the level's heading
    } cases[] = {
        {{}, "all.pdf", 3, nullptr},          {{"--level", "2"}, "fn2.pdf", 1, nullptr},
        {{}, "first.svg", 0, "Normal level"}, {{"--level=1"}, "fn1.svg", 0, "FN1 level"},
        {{}, "first.png", 0, nullptr},        {{"--level", "2"}, "FN2.PNG", 0, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"render", "keys.asm", "-o", c.output};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 0) << c.output << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.output;
        EXPECT_EQ(run.out, "Tavrix Pentra 16x8 Matrix - keys.asm\n") << c.output;
        const std::string file = read(c.output);
        const std::string extension =
            std::string(c.output).substr(std::string(c.output).size() - 3);
        // The comparison minds case, so "FN2.PNG" matches neither name and reaches the last branch
        // together with "first.png". A new format needs a branch of its own before that one.
        if (extension == "pdf") {
            // rfind with position 0 can match only at the very start, so this asks whether the
            // file begins with the mark.
            EXPECT_EQ(file.rfind("%PDF-", 0), 0u) << c.output;
            EXPECT_EQ(pageCount(file), c.pages) << c.output;
        } else if (extension == "svg") {
            EXPECT_NE(file.find("<svg"), std::string::npos) << c.output;
            // The closing tag belongs to the search: the heading must end there, so one followed
            // by " - layout: ..." would not match.
            EXPECT_NE(file.find(std::string(">") + c.shows + "</text>"), std::string::npos)
                << c.output;
            EXPECT_NE(file.find(">Tavrix Pentra 16x8 Matrix - keys.asm</text>"), std::string::npos);
        } else {
            EXPECT_EQ(file.rfind("\x89PNG\r\n\x1a\n", 0), 0u) << c.output;
        }
    }
    // The captions are the table's: A on Normal, B on FN1.
    EXPECT_NE(read("first.svg").find(">A</text>"), std::string::npos);
    // B is on FN1 only; finding it here would mean that another level was drawn into the file.
    EXPECT_EQ(read("first.svg").find(">B</text>"), std::string::npos);
    EXPECT_NE(read("fn1.svg").find(">B</text>"), std::string::npos);
}

TEST_F(TableToolRender, LayoutKeysOutsideTheMatrixAreWarnedAbout) {
    writeSylvo20x12("sylvo.asm", std::nullopt);
    const ToolRun run =
        runTool({"render", "sylvo.asm", "--layout", layouts + "sixty.json", "-o", "sixty.svg"});
    // Keys outside the matrix are a warning, not a failure: the status stays 0 and the file is
    // written.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, sixtyWarning);
    // The layout's keys, not the grid's 240 positions: its position labels.
    const std::string svg = read("sixty.svg");
    EXPECT_NE(svg.find("Normal level - layout: Sixty"), std::string::npos);
    // 4,13 is one of the nine keys warned about, so it is drawn and labelled all the same.
    EXPECT_NE(svg.find(">4,13</text>"), std::string::npos);
    // 19 is the number of the grid's last row, a label that a drawing by layout lacks.
    EXPECT_EQ(svg.find(">19</text>"), std::string::npos);
}

TEST_F(TableToolRender, TheTablesOwnLayoutLineIsReadFromTheTablesFolder) {
    // The tool runs in `dir`, which has no layouts folder itself. The relative path in the table
    // can therefore be found only from the table's own folder.
    std::filesystem::create_directories(dir / "tables" / "layouts");
    writeSixtyLayout("tables/layouts/sixty.json");
    writeSylvo20x12("tables/sylvo.asm", "layouts/sixty.json");
    const ToolRun run = runTool({"render", "tables/sylvo.asm", "-o", "own.svg"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, sixtyWarning);
    EXPECT_NE(read("own.svg").find("layout: Sixty"), std::string::npos);

    // --layout wins over the line.
    writeSylvo20x12("grid.asm", std::nullopt);
    const ToolRun other = runTool(
        {"render", "tables/sylvo.asm", "--layout", layouts + "numpad.json", "-o", "numpad.svg"});
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(read("numpad.svg").find("Sixty"), std::string::npos);

    // A table without the line is the grid, row and column numbers from 0.
    ASSERT_EQ(runTool({"render", "grid.asm", "-o", "grid.svg"}).status, 0);
    const std::string grid = read("grid.svg");
    EXPECT_EQ(grid.find("layout:"), std::string::npos);
    EXPECT_NE(grid.find(">19</text>"), std::string::npos);
}

// What the layout has, told under each refusal of an option.
const char* const sixtyOptions =
    "The layout's options (--option GROUP,OPTION):\n"
    "  group 0 (Split Backspace): 0 Off, 1 On\n"
    "  group 1 (Enter): 0 ANSI, 1 ISO\n"
    "  group 2 (Split Left Shift): 0 Off, 1 On\n"
    "  group 3 (Bottom Row): 0 ANSI, 1 HHKB, 2 Tsangan, 3 Split Space, 4 10u Space\n";

TEST_F(TableToolRender, OptionsTheLayoutLacksAreRefused) {
    writePentra("keys.asm");
    const std::string sixty = layouts + "sixty_options.json";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--layout", sixty, "--option", "0,5"},
         std::string("tavrix-table: --option 0,5: group 0 (Split Backspace) has no option 5\n") +
             sixtyOptions},
        {{"--layout", sixty, "--option", "1,1", "--option", "4,0"},
         std::string("tavrix-table: --option 4,0: the layout has no group 4\n") + sixtyOptions},
        {{"--layout", sixty, "--option", "3,1", "--option", "3,2"},
         std::string("tavrix-table: --option 3,2: group 3 is chosen already by --option 3,1\n") +
             sixtyOptions},
        {{"--layout", layouts + "ergo.json", "--option", "0,1"},
         "tavrix-table: --option 0,1: the layout has no options\n"},
        {{"--option", "0,1"},
         "tavrix-table: --option needs a keyboard layout: the table's header names none and "
         "--layout is not given\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"render", "keys.asm", "-o", "out.svg"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 2) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(exists("out.svg")) << c.err;
    }
}

// A header line edited by hand may choose an option the layout lacks: the
// key map is still drawn, with that group's option 0 and a warning.
TEST_F(TableToolRender, AHeaderLinesOptionTheLayoutLacksIsWarnedAbout) {
    {
        std::ifstream in(layouts + "sixty_options.json", std::ios::binary);
        write("sixty_options.json", {std::istreambuf_iterator<char>(in), {}});
    }
    writeSylvo20x12("keys.asm", "sixty_options.json | options 0,5 3,1");
    const ToolRun run = runTool({"render", "keys.asm", "-o", "hhkb.svg"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              std::string("tavrix-table: warning: the table's layout line chooses 0,5: "
                          "group 0 (Split Backspace) has no option 5; option 0 is drawn\n") +
                  sixtyOptions);
    // The HHKB bottom row is drawn (no 9,0), with the whole backspace.
    const std::string svg = read("hhkb.svg");
    EXPECT_NE(svg.find(">9,1</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">9,0</text>"), std::string::npos);
    EXPECT_NE(svg.find(">5,5</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">5,6</text>"), std::string::npos);

    // An --option for the group puts the line's choice aside, unwarned.
    const ToolRun chosen = runTool({"render", "keys.asm", "--option", "0,1", "-o", "split.svg"});
    EXPECT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(chosen.err, "");
    EXPECT_NE(read("split.svg").find(">5,6</text>"), std::string::npos);
}

// The warning names the keys on the sheet, not those of options left out.
TEST_F(TableToolRender, TheOutsideWarningNamesTheKeysDrawn) {
    ASSERT_EQ(runTool({"new", "--chip", "bevra", "--matrix", "8x8", "-o", "bevra.asm"}).status, 0);
    const struct {
        std::vector<std::string> options;
        const char* warning;
    } cases[] = {
        {{},
         "WARNING: 8 layout keys lie outside the 8x8 matrix: 8,0 8,1 8,2 8,3 9,0 9,1 9,2 9,3\n"},
        {{"--option", "2,1"},
         "WARNING: 9 layout keys lie outside the 8x8 matrix: 8,0 8,1 8,2 8,3 8,4 9,0 9,1 9,2 "
         "9,3\n"},
        {{"--option", "3,1"},
         "WARNING: 6 layout keys lie outside the 8x8 matrix: 8,0 8,1 8,2 8,3 9,1 9,2\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {
            "render", "bevra.asm", "--layout", layouts + "sixty_options.json", "-o", "out.png"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, c.warning);
    }
}

TEST_F(TableToolRender, AnImageIsExactlyAsWideAsAsked) {
    writePentra("keys.asm");
    for (const char* layout : {"numpad.json", "sixty_options.json", "split.json"}) {
        const ToolRun run = runTool({"render", "keys.asm", "--layout", layouts + layout, "--levels",
                                     "all", "--width", "1600", "-o", "sheet.png"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string png = read("sheet.png");
        ASSERT_GT(png.size(), 24u);
        // The width, big-endian, in the header chunk.
        const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(png[at]); };
        EXPECT_EQ(byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19), 1600) << layout;
    }
}

TEST_F(TableToolRender, RunsWithoutADisplayOrAPlatformNamed) {
    writePentra("keys.asm");
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // The value is copied before unsetenv, which may leave getenv's pointer dangling. An empty
        // optional marks a variable that was not set, so that the loop after the run does not
        // create it.
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    // The tool is started as a child and inherits this process's environment, which is why
    // unsetting the names here reaches it. They are put back before the results are judged, for
    // the tests that follow in the same process.
    const ToolRun run = runTool({"render", "keys.asm", "-o", "keys.pdf"});
    for (const auto& [name, value] : saved)
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(pageCount(read("keys.pdf")), 3);
}

TEST_F(TableToolRender, FailuresAnswerTheirExitStatusAndWriteNothing) {
    writePentra("keys.asm");
    writeSylvo20x12("sylvo.asm", std::nullopt);
    writeSylvo20x12("lost.asm", "no-such-layout.json");
    write("bad.json", R"([[{"w": "wide"}, "0,0"]])");
    // The layout itself is well formed and blanks behind it are valid JSON, so only the size, 4
    // MiB and 9 bytes, can get it refused.
    write("huge.json", "[[\"0,0\"]]" + std::string(4 * 1024 * 1024, ' '));
    // Read, a FIFO without a writer would hold the tool for good.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    {
        std::ifstream in(TAVRIX_TEST_DATA "/bad_number.asm", std::ios::binary);
        write("rejected.asm", {std::istreambuf_iterator<char>(in), {}});
    }
    // Status 1 is for the table whose text the reader rejects; the other rows, from wrong options
    // to files that cannot be used, answer 2. `says` is a part of the message, not the whole.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"render", "keys.asm"}, 2, "render needs -o OUT"},
        {{"render", "keys.asm", "-o", "out.txt"}, 2, "'out.txt'"},
        {{"render", "keys.asm", "-o", "out"}, 2, ".pdf, .svg or .png"},
        {{"render", "keys.asm", "--level", "3", "-o", "out.pdf"}, 2, "--level"},
        {{"render", "keys.asm", "--level", "-1", "-o", "out.pdf"}, 2, "--level"},
        {{"render", "keys.asm", "--layout", "", "-o", "out.pdf"}, 2, "--layout"},
        {{"check", "keys.asm", "--layout", "x.json"}, 2, "--layout is not an option of check"},
        {{"dump", "keys.asm", "--level", "1"}, 2, "--level is not an option of dump"},
        {{"render", "sylvo.asm", "--level", "1", "-o", "out.pdf"}, 2, "has no level 1"},
        {{"render", "missing.asm", "-o", "out.pdf"}, 2, "missing.asm"},
        {{"render", "rejected.asm", "-o", "out.pdf"}, 1, "wrong number"},
        {{"render", "keys.asm", "--layout", "missing.json", "-o", "out.pdf"}, 2, "missing.json"},
        {{"render", "keys.asm", "--layout", ".", "-o", "out.pdf"}, 2, "not a regular file"},
        {{"render", "keys.asm", "--layout", "bad.json", "-o", "out.pdf"}, 2, "bad.json: row 1"},
        {{"render", "keys.asm", "--layout", "huge.json", "-o", "out.pdf"},
         2,
         "huge.json\": is too large to be a keyboard layout"},
        {{"render", "keys.asm", "--layout", "pipe.json", "-o", "out.pdf"},
         2,
         "pipe.json\": is not a regular file"},
        {{"render", "lost.asm", "-o", "out.pdf"}, 2, "no-such-layout.json"},
        {{"render", "keys.asm", "-o", "no-such-folder/out.pdf"}, 2, "no-such-folder/out.pdf"},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.args);
        std::string line;
        for (const std::string& arg : c.args)
            line += arg + " ";
        EXPECT_EQ(run.status, c.status) << line << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << line << "\n" << run.err;
        // The cases share one folder, so an output left by one row would fail the rows after it as
        // well; the first failure reported is the one to look at.
        EXPECT_FALSE(exists("out.pdf") || exists("out.txt") || exists("out")) << line;
    }
}

} // namespace
} // namespace tavrix::test
