#include "document/TableDocument.h"
#include "SourceTestSupport.h"
#include "document/HeaderBlock.h"
#include "document/SourceFile.h"
#include "document/TableEdit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {
namespace {

namespace fs = std::filesystem;
using test::FixedClock;
using test::fixedDate;
using test::RecordingReporter;

// Binary mode keeps CRLF and NUL bytes as they are. A file that cannot be opened reads as an empty
// string.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An existing file is replaced. The stream is a temporary that closes at the end of the statement,
// so the bytes are written out before the caller goes on.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Seven lines, the last one blank, so the first data line has index 7 in the tests below. The old
// dates differ from that of the fixed clock, which shows whether the Modified line was rewritten.
const std::string sylvoHeader = ";=================================================\r\n"
                                "; Tavrix Sylvo\r\n"
                                "; 8x8 Matrix\r\n"
                                "; Created: 1 Jan 2001 10:00:00\r\n"
                                "; Modified: 2 Jan 2001 11:00:00\r\n"
                                ";=================================================\r\n"
                                "\r\n";

class TableDocumentTest : public ::testing::Test {
protected:
    // Process id and test name keep parallel runs apart. The folder is cleared first, since a run
    // that was broken off may have left one under the same name.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tavrix-document-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Calling this again with the same name overwrites the earlier file, so tests that need two
    // files at once give them different names.
    std::string file(const std::string& name, const std::string& bytes) {
        writeBytes(dir / name, bytes);
        return (dir / name).string();
    }

    // A Sylvo 8x8 table whose first position holds A, B and whose second one
    // holds Esc; the rest of the table is not in the file.
    std::string sylvoFile() {
        return file("keys.asm", sylvoHeader + "keys:\tdb 4, 5, 0, 0, 0, 0, 0, 0 ; first\r\n"
                                              "\tdb $29\r\n");
    }

    // Stands for a user who dismisses the question for the table type. A file that names its type
    // opens all the same; one that does not ends as Cancelled.
    static std::optional<TableType> noAnswer() { return std::nullopt; }

    fs::path dir;
    // Reporter and clock are declared before the document that is built from them, because members
    // are constructed in this order and destroyed in reverse.
    RecordingReporter reporter;
    FixedClock clock;
    TableDocument document{reporter, clock};
};

TEST_F(TableDocumentTest, NewMakesAnUntitledEmptyTableWithHeaderAndDataLines) {
    document.newTable({Chip::Bevra, Matrix::M8x8, true}, (dir / "Untitled1.asm").string());
    EXPECT_EQ(document.fileName(), (dir / "Untitled1.asm").string());
    EXPECT_EQ(document.table().length, 192);
    EXPECT_TRUE(document.table().tableType.combo);
    const std::vector<std::string>& lines = document.sourceLines();
    ASSERT_EQ(lines.size(), 7u + 24u); // header block, then eight bytes to a line
    EXPECT_EQ(lines[1], "; Tavrix Bevra Combo");
    EXPECT_EQ(lines[4], std::string("; Modified: ") + fixedDate);
    EXPECT_EQ(lines[7], "\tdb   $00, $00, $00, $00, $00, $00, $00, $00");
    EXPECT_FALSE(fs::exists(dir / "Untitled1.asm")); // nothing written yet
}

TEST_F(TableDocumentTest, OpenReadsTheFileAndItsType) {
    std::string error;
    ASSERT_EQ(document.open(sylvoFile(), noAnswer, error), TableDocument::OpenResult::Opened);
    EXPECT_EQ(document.table().tableType, (TableType{Chip::Sylvo, Matrix::M8x8}));
    EXPECT_EQ(document.table().length, 1536);
    EXPECT_EQ(document.table().bytes[1], 5);
    EXPECT_EQ(document.table().bytes[8], 0x29);
    EXPECT_EQ(document.sourceLines().size(), 9u);
}

// A NUL byte is a character like any other: the text around it reads as it
// stands, a save gives it back, and the user is told where the first one is.
TEST_F(TableDocumentTest, ANulByteIsKeptAndSavedBack) {
    const std::string original = readBytes(std::string(TAVRIX_TEST_DATA) + "/sylvo_16x8_combo.asm");
    // A NUL in a comment in the middle of each level, one in a comment line.
    std::string bytes = original;
    for (const char* level : {"level0:", "level1:"}) {
        const auto at = bytes.find("; pos 64", bytes.find(level));
        ASSERT_NE(at, std::string::npos) << level;
        bytes.insert(at + 5, 1, '\0');
    }
    bytes.insert(bytes.find("level1:"), std::string(";\0\r\n", 4));
    const std::string path = file("nul.asm", bytes);
    TableDocument plain(reporter, clock);
    std::string error;
    ASSERT_EQ(plain.open(file("plain.asm", original), noAnswer, error),
              TableDocument::OpenResult::Opened);
    reporter.messages.clear();
    ASSERT_EQ(document.open(path, noAnswer, error), TableDocument::OpenResult::Opened)
        << testing::PrintToString(reporter.messages);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].rfind("WARNING: NUL byte in the text, kept as it is at 73:", 0),
              0u)
        << reporter.messages[0];
    EXPECT_EQ(document.table().bytes, plain.table().bytes);

    ASSERT_EQ(document.save(error), WriteStatus::Written) << error;
    const auto withoutModified = [](std::string text) {
        const auto at = text.find("; Modified: ");
        return text.erase(at, text.find('\n', at) - at);
    };
    EXPECT_EQ(withoutModified(readBytes(path)), withoutModified(bytes));

    // Where a line holds nothing a reader knows, a NUL is no exception.
    reporter.messages.clear();
    EXPECT_EQ(document.open(
                  file("bare.asm", std::string("; Tavrix Bevra\r\n\tdb 4\r\n") + '\0' + "x:\r\n"),
                  noAnswer, error),
              TableDocument::OpenResult::Rejected);
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(reporter.messages[1].rfind("ERROR: unknown Size at 3:1", 0), 0u);
}

TEST_F(TableDocumentTest, AFailedOpenLeavesTheOpenTableWhole) {
    std::string error;
    ASSERT_EQ(document.open(sylvoFile(), noAnswer, error), TableDocument::OpenResult::Opened);
    document.enterKeys({0, 1, 1}, {0x1E});
    const KeyTable table = document.table();
    const std::vector<std::string> lines = document.sourceLines();
    const std::string fileName = document.fileName();

    struct Case {
        const char* what;
        std::string path;
        TableDocument::OpenResult result;
    };
    const Case cases[] = {
        {"rejected", file("bad.asm", "; Tavrix Bevra\r\n\tdb 1, 2\r\n\tdb 3,,4\r\n"),
         TableDocument::OpenResult::Rejected},
        {"cancelled", file("untyped.asm", "\tdb 1, 2\r\n"), TableDocument::OpenResult::Cancelled},
        {"unreadable", (dir / "missing.asm").string(), TableDocument::OpenResult::ReadFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        error.clear();
        EXPECT_EQ(document.open(c.path, noAnswer, error), c.result);
        EXPECT_EQ(error.empty(), c.result != TableDocument::OpenResult::ReadFailed);
        EXPECT_EQ(document.fileName(), fileName);
        EXPECT_EQ(document.sourceLines(), lines);
        EXPECT_EQ(document.table().tableType, table.tableType);
        EXPECT_EQ(document.table().length, table.length);
        EXPECT_EQ(document.table().bytes, table.bytes);
    }
    EXPECT_EQ(reporter.messages,
              std::vector<std::string>{"ERROR: wrong number at 3:7 [\tdb 3,,4]"});
}

TEST_F(TableDocumentTest, OpenStartsFromAnEmptyImage) {
    std::string error;
    ASSERT_EQ(document.open(sylvoFile(), noAnswer, error), TableDocument::OpenResult::Opened);
    // With a single number in this file, whatever else is found in the table would have to come
    // from the one opened before.
    const std::string shortFile = file("short.asm", "; Tavrix Sylvo\r\n\tdb 6\r\n");
    ASSERT_EQ(document.open(shortFile, noAnswer, error), TableDocument::OpenResult::Opened);
    EXPECT_EQ(document.table().bytes[0], 6);
    EXPECT_EQ(document.table().bytes[1], 0); // B of the table before is gone
    EXPECT_EQ(document.table().bytes[8], 0);
}

TEST_F(TableDocumentTest, AFileThatNamesNoTypeTakesTheChosenOneAndGainsAHeader) {
    std::string error;
    int asked = 0;
    // Counting the calls shows that the question is put just once for one open.
    const auto choose = [&]() -> std::optional<TableType> {
        ++asked;
        return TableType{Chip::Pentra, Matrix::M20x12};
    };
    ASSERT_EQ(document.open(file("plain.asm", "\tdb 7\r\n"), choose, error),
              TableDocument::OpenResult::Opened);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(document.table().tableType, (TableType{Chip::Pentra, Matrix::M20x12}));
    EXPECT_EQ(document.table().bytes[0], 7);
    const std::vector<std::string>& lines = document.sourceLines();
    // Seven header lines are put on top, and the user's own line follows at index 7 as it was, not
    // reformatted.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "; Tavrix Pentra");
    EXPECT_EQ(lines[2], "; 20x12 Matrix");
    EXPECT_EQ(lines[7], "\tdb 7");
}

TEST_F(TableDocumentTest, OpenAsReadsTheGivenTypeAndMakesTheHeaderNameIt) {
    std::string error;
    ASSERT_EQ(document.openAs(sylvoFile(), {Chip::Bevra, Matrix::M16x8}, error),
              TableDocument::OpenResult::Opened);
    EXPECT_EQ(document.table().length, 256);
    // Numbers fill the image in file order, whatever the type. The ninth number therefore lands at
    // index 8 here too, although it no longer belongs to the second position.
    EXPECT_EQ(document.table().bytes[8], 0x29);
    KeyTable detected;
    // The type is detected afresh from the lines, which proves that the header names it and not
    // just the table in memory.
    ASSERT_TRUE(detectTableType(document.sourceLines(), detected));
    EXPECT_EQ(detected.tableType, (TableType{Chip::Bevra, Matrix::M16x8}));
    EXPECT_EQ(document.sourceLines()[3], "; Created: 1 Jan 2001 10:00:00");

    // The type the header already names leaves the lines alone.
    ASSERT_EQ(document.openAs(sylvoFile(), {Chip::Sylvo, Matrix::M8x8}, error),
              TableDocument::OpenResult::Opened);
    // The old date is still there, so the header was not rewritten. Had it been, the date of the
    // fixed clock would stand here.
    EXPECT_EQ(document.sourceLines()[4], "; Modified: 2 Jan 2001 11:00:00");
    // A Pentra table with an 8x8 matrix is turned down as Cancelled, although the file itself
    // reads well under its own type.
    EXPECT_EQ(document.openAs(sylvoFile(), {Chip::Pentra, Matrix::M8x8}, error),
              TableDocument::OpenResult::Cancelled);
}

// A header block put on top for the chosen type is not counted: messages
// name the lines of the user's file, whether the type came from the question
// or was given.
TEST_F(TableDocumentTest, MessagesCountTheLinesOfTheUsersFile) {
    // The faulty number is on the third line. Counted with the seven header lines put above it,
    // the message would wrongly say 10.
    const std::string path = file("plain.asm", "\tdb 1, 2\r\n\tdb 3, 4\r\n\tdb 5, $, 6\r\n");
    const std::string expected = "ERROR: wrong number at 3:9 [\tdb 5, $, 6]";
    std::string error;
    const auto bevra = []() -> std::optional<TableType> { return TableType{Chip::Bevra}; };
    EXPECT_EQ(document.open(path, bevra, error), TableDocument::OpenResult::Rejected);
    EXPECT_EQ(reporter.messages, std::vector<std::string>{expected});
    reporter.messages.clear();
    EXPECT_EQ(document.openAs(path, {Chip::Bevra, Matrix::M8x8}, error),
              TableDocument::OpenResult::Rejected);
    EXPECT_EQ(reporter.messages, std::vector<std::string>{expected});
}

TEST_F(TableDocumentTest, SaveWritesTheGridIntoTheNumbersInPlace) {
    std::string error;
    const std::string path = sylvoFile();
    ASSERT_EQ(document.open(path, noAnswer, error), TableDocument::OpenResult::Opened);
    document.enterKeys({0, 1, 2}, {0x2B});

    ASSERT_EQ(document.save(error), WriteStatus::Written) << error;
    const std::string written = readBytes(path);
    EXPECT_EQ(written, joinSourceLines(document.sourceLines()));
    EXPECT_NE(written.find(std::string("; Modified: ") + fixedDate + "\r\n"), std::string::npos);
    EXPECT_NE(written.find("keys:\tdb 4, 5, 0, 0, 0, 0, 0, 0 ; first\r\n\tdb $2B\r\n"),
              std::string::npos);
    // The table ran short: the bytes the numbers did not reach are appended.
    EXPECT_NE(written.find("\r\n\tdb   $00, $00, $00, $00, $00, $00, $00\r\n"), std::string::npos);
}

TEST_F(TableDocumentTest, AFailedSaveKeepsTheLinesAndTheFileName) {
    std::string error;
    fs::create_directories(dir / "sub");
    const std::string path = (dir / "sub" / "keys.asm").string();
    writeBytes(path, readBytes(sylvoFile()));
    ASSERT_EQ(document.open(path, noAnswer, error), TableDocument::OpenResult::Opened);
    document.enterKeys({0, 1, 1}, {0x1E});
    const std::vector<std::string> lines = document.sourceLines();
    fs::remove_all(dir / "sub"); // nowhere to write to

    EXPECT_EQ(document.save(error), WriteStatus::Failed);
    EXPECT_NE(error.find("keys.asm"), std::string::npos) << error;
    EXPECT_EQ(document.sourceLines(), lines);

    error.clear();
    EXPECT_EQ(document.saveAs((dir / "gone" / "other.asm").string(), error), WriteStatus::Failed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(document.fileName(), path);

    ASSERT_EQ(document.saveAs((dir / "other.asm").string(), error), WriteStatus::Written) << error;
    EXPECT_EQ(document.fileName(), (dir / "other.asm").string());
}

TEST_F(TableDocumentTest, ANewTableIsUntitledUntilItIsSaved) {
    document.newTable({Chip::Bevra, Matrix::M8x8}, (dir / "Untitled1.asm").string());
    EXPECT_TRUE(document.untitled());
    std::string error;
    ASSERT_EQ(document.saveAs((dir / "keys.asm").string(), error), WriteStatus::Written) << error;
    EXPECT_FALSE(document.untitled());

    // A second new table makes the document untitled again, so the open that follows has a state
    // to clear.
    document.newTable({Chip::Bevra, Matrix::M8x8}, (dir / "Untitled2.asm").string());
    ASSERT_EQ(document.open((dir / "keys.asm").string(), noAnswer, error),
              TableDocument::OpenResult::Opened);
    EXPECT_FALSE(document.untitled());
}

TEST_F(TableDocumentTest, PreviewShowsTheKeysButChangesNoLines) {
    std::string error;
    ASSERT_EQ(document.open(sylvoFile(), noAnswer, error), TableDocument::OpenResult::Opened);
    const std::vector<std::string> lines = document.sourceLines();
    document.enterKeys({0, 1, 1}, {0x1E});

    const std::vector<std::string> preview = document.previewLines();
    EXPECT_EQ(document.sourceLines(), lines);
    EXPECT_EQ(preview[4], std::string("; Modified: ") + fixedDate);
    EXPECT_EQ(preview[7], "keys:\tdb 30, 0, 0, 0, 0, 0, 0, 0 ; first");
}

// The layout line is the one line a choice of layout changes; a name with a
// line break would split it, and a line of the name's rest would follow.
TEST_F(TableDocumentTest, NamingALayoutRewritesItsLineAlone) {
    std::string error;
    ASSERT_EQ(document.open(sylvoFile(), noAnswer, error), TableDocument::OpenResult::Opened);
    const std::vector<std::string> before = document.sourceLines();

    document.setLayoutPath("layouts/numpad.json");
    EXPECT_EQ(document.layoutPath(), "layouts/numpad.json");
    std::vector<std::string> lines = document.sourceLines();
    ASSERT_EQ(lines.size(), before.size() + 1);
    EXPECT_EQ(lines[5], "; Layout: layouts/numpad.json");
    lines.erase(lines.begin() + 5);
    EXPECT_EQ(lines, before);

    const std::vector<std::string> named = document.sourceLines();
    for (const char* broken : {"a\nb.json", "a\rb.json", "layouts/numpad.json"}) {
        document.setLayoutPath(broken);
        EXPECT_EQ(document.layoutPath(), "layouts/numpad.json") << broken;
        EXPECT_EQ(document.sourceLines(), named) << broken; // not a line touched
    }
    document.setLayoutPath("");
    EXPECT_EQ(document.sourceLines(), before);
}

TEST_F(TableDocumentTest, ConvertRewritesTheHeaderInPlaceAndTheData) {
    std::string error;
    ASSERT_EQ(document.open(sylvoFile(), noAnswer, error), TableDocument::OpenResult::Opened);
    ASSERT_TRUE(document.convertTo(Chip::Bevra));
    const std::vector<std::string>& lines = document.sourceLines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], std::string(headerSeparator));
    EXPECT_EQ(lines[1], "; Tavrix Bevra");
    EXPECT_EQ(lines[2], "; 8x8 Matrix");
    EXPECT_EQ(lines[3], "; Created: 1 Jan 2001 10:00:00");
    EXPECT_EQ(lines[4], std::string("; Modified: ") + fixedDate);
    EXPECT_EQ(lines[7], "keys:\tdb 4, 41, 0, 0, 0, 0, 0, 0 ; first"); // Esc was position 2
    EXPECT_EQ(lines[8], "\tdb $00");
    EXPECT_EQ(document.table().length, 192);
}

TEST_F(TableDocumentTest, ARefusedConversionChangesNothing) {
    std::string error;
    const std::string path = file("wide.asm", "; Tavrix Bevra\r\n; 16x8 Matrix\r\n\tdb 4\r\n");
    ASSERT_EQ(document.open(path, noAnswer, error), TableDocument::OpenResult::Opened);
    const std::vector<std::string> lines = document.sourceLines();
    const KeyTable table = document.table();
    EXPECT_FALSE(document.convertTo(Chip::Mirsk));
    EXPECT_EQ(reporter.messages.back(), "Conversion from non-8x8 table to Mirsk not possible");
    EXPECT_EQ(document.sourceLines(), lines);
    EXPECT_EQ(document.table().bytes, table.bytes);
    EXPECT_EQ(document.table().tableType, table.tableType);
}

// Each line keeps its own line end through a save that puts a header block on
// top and through a conversion that rewrites the block; the lines added take
// the most common end, and a file without a final line end stays so.
TEST_F(TableDocumentTest, EveryLineKeepsItsOwnLineEndWhenLinesAreAddedOrRewritten) {
    struct Case {
        const char* name;
        std::vector<std::string> ends; // cycled over the lines
        bool finalEnd;
        std::string common;
    };
    const Case cases[] = {
        {"LF", {"\n"}, true, "\n"},
        {"CR", {"\r"}, true, "\r"},
        {"CR LF", {"\r\n"}, true, "\r\n"},
        {"mixed", {"\n", "\r\n", "\r\n"}, true, "\r\n"},
        {"mixed, no final end", {"\r", "\n", "\r"}, false, "\r"},
    };
    const std::vector<std::string> header = {std::string(headerSeparator),
                                             "; Tavrix Bevra",
                                             "; 8x8 Matrix",
                                             "; Created: 1 Jan 2001 10:00:00",
                                             "; Modified: 2 Jan 2001 11:00:00",
                                             std::string(headerSeparator),
                                             ""};
    const std::vector<std::string> body = {"; my keys", "\tdb 4, 5", "\tdb 6", "\tdb 7"};
    const auto text = [](const std::vector<std::string>& lines, const Case& c) {
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i)
            out +=
                lines[i] + (i + 1 == lines.size() && !c.finalEnd ? "" : c.ends[i % c.ends.size()]);
        return out;
    };
    // The saved file's lines from `from` on are the given ones with their
    // own ends; every other line has the common end.
    const auto expectEnds = [](const std::string& saved, const Case& c, std::size_t from,
                               const std::vector<std::string>& own) {
        LineEnds ends;
        const std::vector<std::string> lines = splitSourceText(saved, &ends);
        ASSERT_GT(lines.size(), from + own.size());
        EXPECT_EQ(ends.finalEnd, c.finalEnd);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const bool isOwn = i >= from && i < from + own.size();
            // The last line had no end; with lines behind it, it takes one.
            const bool hadNone = !c.finalEnd && i + 1 == from + own.size();
            EXPECT_EQ(ends.ends[i],
                      isOwn && !hadNone ? c.ends[(i - from) % c.ends.size()] : c.common)
                << "line " << i << ": " << lines[i];
            if (isOwn) {
                EXPECT_EQ(lines[i], own[i - from]);
            }
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // A file that names no type gets a header block on top.
        const std::string plain = file("plain.asm", text(body, c));
        ASSERT_EQ(document.open(
                      plain,
                      [] {
                          return TableType{Chip::Bevra, Matrix::M8x8};
                      },
                      error),
                  TableDocument::OpenResult::Opened);
        ASSERT_EQ(document.save(error), WriteStatus::Written) << error;
        expectEnds(readBytes(plain), c, 7, body);

        // A conversion rewrites the block where it stands.
        std::vector<std::string> whole = header;
        whole.insert(whole.end(), body.begin(), body.end());
        const std::string named = file("named.asm", text(whole, c));
        ASSERT_EQ(document.open(named, noAnswer, error), TableDocument::OpenResult::Opened);
        const LineEnds opened = document.lineEnds();
        document.beginEdit();
        ASSERT_TRUE(document.convertTo(Chip::Sylvo));
        const TableEdit conversion = document.endEdit();
        // Undo puts the ends back with the lines, redo the converted ones.
        const LineEnds convertedEnds = document.lineEnds();
        document.undo(conversion);
        EXPECT_EQ(document.lineEnds(), opened);
        document.redo(conversion);
        EXPECT_EQ(document.lineEnds(), convertedEnds);
        ASSERT_EQ(document.save(error), WriteStatus::Written) << error;
        std::vector<std::string> converted = whole;
        converted[1] = "; Tavrix Sylvo";
        converted[4] = std::string("; Modified: ") + fixedDate;
        converted[8] = "\tdb 4, 0";
        converted[9] = "\tdb 0";
        converted[10] = "\tdb 0";
        expectEnds(readBytes(named), c, 0, converted);
    }
}

} // namespace
} // namespace tavrix
