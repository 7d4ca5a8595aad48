// An unedited save gives every file back byte for byte but its Modified line,
// whatever its line ends.

#include "ToolRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace tavrix::test {
namespace {

// Takes sample tables through a save with no edit and compares the bytes. Each sample is rewritten
// in memory with one kind of line end, written to the test's folder, dumped, saved in place and
// dumped again. The expected text is the input with a new date put in, which can be known
// beforehand because the fixture fixes the tool's clock.
class TableToolUneditedSave : public ToolTest {};

// Binary mode keeps the line ends as they are. A file that cannot be opened gives an empty string,
// which the test asserts against.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The text with every line ended by `end`; the last one only when `finalEnd`.
std::string withLineEnds(const std::string& text, const std::string& end, bool finalEnd) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string::npos)
            stop = text.size();
        out += text.substr(start, stop - start);
        out += end;
        // CR LF counts as one end, a lone CR or LF as one too. "a\r\nb" is cut at 1, goes on at 3,
        // is cut at its size 4 and stops with start at 5.
        start = stop + (text.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
    }
    // Needs a text that is not empty: with nothing in `out` the subtraction would wrap around and
    // erase would throw.
    if (!finalEnd)
        out.erase(out.size() - end.size());
    return out;
}

std::string withModifiedDate(std::string text, const std::string& date) {
    const std::string prefix = "; Modified: ";
    const std::size_t at = text.find(prefix);
    // EXPECT, as ASSERT cannot be used in a function that returns a value; the text then goes back
    // unchanged.
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos)
        return text;
    const std::size_t from = at + prefix.size();
    text.replace(from, text.find_first_of("\r\n", from) - from, date);
    return text;
}

TEST_F(TableToolUneditedSave, ChangesNothingButTheModifiedLine) {
    const std::string data = TAVRIX_TEST_DATA;
    const std::string files[] = {
        data + "/bevra_8x8.asm",          data + "/sylvo_16x8_combo.asm",
        data + "/pentra_16x8_macros.asm", data + "/mirsk_8x8.asm",
        data + "/quesk_16x8_nasm.asm",    data + "/../../resources/examples/keypad.asm",
    };
    struct Form {
        const char* end;
        bool finalEnd;
    };
    const Form forms[] = {{"\n", true}, {"\r\n", true}, {"\n", false}, {"\r", false}};
    for (const std::string& file : files) {
        const std::string original = readFile(file);
        ASSERT_FALSE(original.empty()) << file;
        for (const Form& form : forms) {
            SCOPED_TRACE(file + " " + testing::PrintToString(std::string(form.end)) +
                         (form.finalEnd ? "" : " without a final line end"));
            const std::string text = withLineEnds(original, form.end, form.finalEnd);
            write("table.asm", text);
            // Dumped before the save, which overwrites the same file.
            const ToolRun before = runTool({"dump", "table.asm", "--all-macros", "--json"});
            ASSERT_EQ(before.status, 0) << before.err;
            const ToolRun save = runTool({"save", "table.asm"});
            ASSERT_EQ(save.status, 0) << save.err;
            EXPECT_TRUE(save.err.empty()) << save.err;
            EXPECT_EQ(read("table.asm"), withModifiedDate(text, toolDate));
            // The reader makes the same image of the saved text.
            EXPECT_EQ(runTool({"dump", "table.asm", "--all-macros", "--json"}).out, before.out);
        }
    }
}

} // namespace
} // namespace tavrix::test
