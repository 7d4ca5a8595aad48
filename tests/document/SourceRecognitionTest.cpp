/*
 * Checks two judgements made on the lines of a file. notTableSourceReason gives an empty text for
 * lines that may be a table and otherwise the reason against them. findSourceSurprises takes the
 * lines and the table's size in bytes and reports what is readable but odd, with a line number
 * counted from 1, or 0 when the remark concerns the file as a whole.
 */
#include "document/SourceRecognition.h"
#include "document/SourceFile.h"
#include "document/SourceSurprises.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(SourceRecognition, TellsATableFromOtherFiles) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason; // empty: a table source
    };
    // Built by count, because a string made from the literal "\0" would be empty.
    const std::string nul(1, '\0');
    // A NUL counts against a file only ahead of the first data line and near the start: the one
    // behind 1100 semicolons lies past the first 1024 bytes and is let through.
    const Case cases[] = {
        {"a table", "; Tavrix Bevra\n\tdb 1, 2\n", ""},
        {"a labelled directive in capitals", "keys: DW 1\n", ""},
        {"an empty file: an empty table", "", ""},
        {"a header alone", "; Tavrix Bevra\n; 8x8 Matrix\n", ""},
        {"labels and comments alone", "keys:\n// none yet\n", ""},
        {"an error after data lines is the reader's", "\tdb 1\norg 0\n", ""},
        {"prose", "Hello\nworld\n", "no data lines found"},
        {"words that start like directives", "dbase: records\ndword\n", "no data lines found"},
        {"binary ahead of the data", "x" + nul + "y\n\tdb 1\n", "binary data"},
        {"a NUL in the table's own lines", "\tdb 1\n;" + nul + "\n", ""},
        {"a NUL beyond the first KiB", std::string(1100, ';') + nul + "\n\tdb 1\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(notTableSourceReason(splitSourceText(c.text)), c.reason) << c.what;
}

TEST(SourceSurprises, NamesUnevenLinesOnlyAmongEvenNeighbours) {
    const std::string eight = "\tdb 1, 2, 3, 4, 5, 6, 7, 8";
    const std::string seven = "\tdb 1, 2, 3, 4, 5, 6, 7";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<int> flagged;
    };
    // The size passed below is 24 bytes, three full lines of eight. In the last case those are
    // used up before the short line, which is therefore not flagged.
    const Case cases[] = {
        {"one short line", {eight, seven, eight}, {2}},
        {"the last line holds the rest", {eight, eight, seven}, {}},
        {"a labelled block start", {eight, "m1: db 0", eight}, {}},
        {"a comment sets a block apart", {eight, "", seven, eight}, {}},
        {"neighbours that differ", {eight, seven, "\tdb 1"}, {}},
        {"another directive size", {eight, "\tdw 1, 2, 3, 4", eight}, {}},
        {"a short line past the table", {eight, eight, eight, seven, eight}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> flagged;
        for (const SourceSurprise& surprise : findSourceSurprises(c.lines, 24))
            if (surprise.line > 0)
                flagged.push_back(surprise.line);
        EXPECT_EQ(flagged, c.flagged) << c.what;
    }
}

TEST(SourceSurprises, NamesAShortTableLast) {
    // Two words and one byte make 2*2 + 1 = 5 bytes.
    const std::vector<SourceSurprise> found = findSourceSurprises({"\tdw 1, 2", "\tdb 3"}, 192);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 0);
    EXPECT_EQ(found[0].text,
              "the file holds 5 of 192 bytes; the rest reads as empty and a save appends it");
    // Six double words fill the 24 bytes exactly, so there is nothing to report.
    EXPECT_TRUE(findSourceSurprises({"\tdd 0, 0, 0, 0, 0, 0"}, 24).empty());
}

} // namespace
} // namespace tavrix
