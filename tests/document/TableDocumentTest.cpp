#include "TableDocument.h"
#include "HeaderBlock.h"
#include "SourceFile.h"
#include "SourceTestSupport.h"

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
using test::FixedDate;
using test::TFixedClock;
using test::TRecordingReporter;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string SylvoHeader = ";=================================================\r\n"
                                "; Tavrix Sylvo\r\n"
                                "; 8x8 Matrix\r\n"
                                "; Created: 1 Jan 2001 10:00:00\r\n"
                                "; Modified: 2 Jan 2001 11:00:00\r\n"
                                ";=================================================\r\n"
                                "\r\n";

class TableDocument : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = fs::temp_directory_path() /
              ("tavrix-document-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }

    std::string File(const std::string& name, const std::string& bytes) {
        WriteBytes(Dir / name, bytes);
        return (Dir / name).string();
    }

    // A Sylvo 8x8 table whose first position holds A, B and whose second one
    // holds Esc; the rest of the table is not in the file.
    std::string SylvoFile() {
        return File("keys.asm", SylvoHeader + "keys:\tdb 4, 5, 0, 0, 0, 0, 0, 0 ; first\r\n"
                                              "\tdb $29\r\n");
    }

    static std::optional<TTableType> NoAnswer() { return std::nullopt; }

    fs::path Dir;
    TRecordingReporter Reporter;
    TFixedClock Clock;
    TTableDocument Document{Reporter, Clock};
};

TEST_F(TableDocument, NewMakesAnUntitledEmptyTableWithHeaderAndDataLines) {
    Document.New({txcBevra, txm8x8, true}, (Dir / "Untitled1.asm").string());
    EXPECT_EQ(Document.FileName(), (Dir / "Untitled1.asm").string());
    EXPECT_EQ(Document.Table().Length, 192);
    EXPECT_TRUE(Document.Table().TableType.Combo);
    EXPECT_FALSE(Document.Modified());
    const std::vector<std::string>& lines = Document.SourceLines();
    ASSERT_EQ(lines.size(), 7u + 24u); // header block, then eight bytes to a line
    EXPECT_EQ(lines[1], "; Tavrix Bevra Combo");
    EXPECT_EQ(lines[4], std::string("; Modified: ") + FixedDate);
    EXPECT_EQ(lines[7], "\tdb   $00, $00, $00, $00, $00, $00, $00, $00");
    EXPECT_FALSE(fs::exists(Dir / "Untitled1.asm")); // nothing written yet
}

TEST_F(TableDocument, OpenReadsTheFileAndItsType) {
    std::string error;
    ASSERT_EQ(Document.Open(SylvoFile(), NoAnswer, error), TTableDocument::TOpenResult::Opened);
    EXPECT_EQ(Document.Table().TableType, (TTableType{txcSylvo, txm8x8}));
    EXPECT_EQ(Document.Table().Length, 1536);
    EXPECT_EQ(Document.Table().Bytes[1], 5);
    EXPECT_EQ(Document.Table().Bytes[8], 0x29);
    EXPECT_EQ(Document.SourceLines().size(), 9u);
    EXPECT_FALSE(Document.Modified());
}

// A NUL byte ends the text; the user is told when it hides more than padding,
// since a save would drop it.
TEST_F(TableDocument, OpenWarnsOfTextHiddenBehindANulByte) {
    struct Case {
        std::string Bytes;
        std::vector<std::string> Messages;
    };
    const std::string head = "; Tavrix Bevra\r\n\tdb 4";
    const Case cases[] = {
        {head + std::string("\0", 1) + ", 5\r\n\tdb 6\r\n",
         {"WARNING: text after a NUL byte not loaded at 2:6 [\tdb 4]"}},
        {head + "\r\n" + std::string("\0", 1) + "\tdb 6\r\n",
         {"WARNING: text after a NUL byte not loaded at 3:1 []"}},
        {head + "\r\n" + std::string(3, '\0'), {}}, // padding only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bytes);
        Reporter.Messages.clear();
        std::string error;
        ASSERT_EQ(Document.Open(File("nul.asm", c.Bytes), NoAnswer, error),
                  TTableDocument::TOpenResult::Opened);
        EXPECT_EQ(Reporter.Messages, c.Messages);
        EXPECT_EQ(Document.Table().Bytes[0], 4);
        EXPECT_EQ(Document.Table().Bytes[1], 0);
    }
}

TEST_F(TableDocument, AFailedOpenLeavesTheOpenTableWhole) {
    std::string error;
    ASSERT_EQ(Document.Open(SylvoFile(), NoAnswer, error), TTableDocument::TOpenResult::Opened);
    TPlainGrid grid(Document.Table().TableType);
    ImageToGrid(Document.Table(), grid);
    grid.At(0, 1, 1).Keys = {0x1E};
    Document.TakeGrid(grid);
    ASSERT_TRUE(Document.Modified());
    const TKeyTable table = Document.Table();
    const std::vector<std::string> lines = Document.SourceLines();
    const std::string fileName = Document.FileName();

    struct TCase {
        const char* What;
        std::string Path;
        TTableDocument::TOpenResult Result;
    };
    const TCase cases[] = {
        {"rejected", File("bad.asm", "; Tavrix Bevra\r\n\tdb 1, 2\r\n\tdb 3,,4\r\n"),
         TTableDocument::TOpenResult::Rejected},
        {"cancelled", File("untyped.asm", "\tdb 1, 2\r\n"), TTableDocument::TOpenResult::Cancelled},
        {"unreadable", (Dir / "missing.asm").string(), TTableDocument::TOpenResult::ReadFailed},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        error.clear();
        EXPECT_EQ(Document.Open(c.Path, NoAnswer, error), c.Result);
        EXPECT_EQ(error.empty(), c.Result != TTableDocument::TOpenResult::ReadFailed);
        EXPECT_EQ(Document.FileName(), fileName);
        EXPECT_EQ(Document.SourceLines(), lines);
        EXPECT_EQ(Document.Table().TableType, table.TableType);
        EXPECT_EQ(Document.Table().Length, table.Length);
        EXPECT_EQ(Document.Table().Bytes, table.Bytes);
        EXPECT_TRUE(Document.Modified());
    }
    EXPECT_EQ(Reporter.Messages,
              std::vector<std::string>{"ERROR: wrong number at 3:7 [\tdb 3,,4]"});
}

TEST_F(TableDocument, OpenStartsFromAnEmptyImage) {
    std::string error;
    ASSERT_EQ(Document.Open(SylvoFile(), NoAnswer, error), TTableDocument::TOpenResult::Opened);
    const std::string shortFile = File("short.asm", "; Tavrix Sylvo\r\n\tdb 6\r\n");
    ASSERT_EQ(Document.Open(shortFile, NoAnswer, error), TTableDocument::TOpenResult::Opened);
    EXPECT_EQ(Document.Table().Bytes[0], 6);
    EXPECT_EQ(Document.Table().Bytes[1], 0); // B of the table before is gone
    EXPECT_EQ(Document.Table().Bytes[8], 0);
}

TEST_F(TableDocument, AFileThatNamesNoTypeTakesTheChosenOneAndGainsAHeader) {
    std::string error;
    int asked = 0;
    const auto choose = [&]() -> std::optional<TTableType> {
        ++asked;
        return TTableType{txcPentra, txm20x12};
    };
    ASSERT_EQ(Document.Open(File("plain.asm", "\tdb 7\r\n"), choose, error),
              TTableDocument::TOpenResult::Opened);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Document.Table().TableType, (TTableType{txcPentra, txm20x12}));
    EXPECT_EQ(Document.Table().Bytes[0], 7);
    const std::vector<std::string>& lines = Document.SourceLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "; Tavrix Pentra");
    EXPECT_EQ(lines[2], "; 20x12 Matrix");
    EXPECT_EQ(lines[7], "\tdb 7");
}

TEST_F(TableDocument, OpenAsReadsTheGivenTypeAndMakesTheHeaderNameIt) {
    std::string error;
    ASSERT_EQ(Document.OpenAs(SylvoFile(), {txcBevra, txm16x8}, error),
              TTableDocument::TOpenResult::Opened);
    EXPECT_EQ(Document.Table().Length, 256);
    EXPECT_EQ(Document.Table().Bytes[8], 0x29);
    TKeyTable detected;
    ASSERT_TRUE(DetectTableType(Document.SourceLines(), detected));
    EXPECT_EQ(detected.TableType, (TTableType{txcBevra, txm16x8}));
    EXPECT_EQ(Document.SourceLines()[3], "; Created: 1 Jan 2001 10:00:00");

    // The type the header already names leaves the lines alone.
    ASSERT_EQ(Document.OpenAs(SylvoFile(), {txcSylvo, txm8x8}, error),
              TTableDocument::TOpenResult::Opened);
    EXPECT_EQ(Document.SourceLines()[4], "; Modified: 2 Jan 2001 11:00:00");
    EXPECT_EQ(Document.OpenAs(SylvoFile(), {txcPentra, txm8x8}, error),
              TTableDocument::TOpenResult::Cancelled);
}

TEST_F(TableDocument, SaveWritesTheGridIntoTheNumbersInPlace) {
    std::string error;
    const std::string path = SylvoFile();
    ASSERT_EQ(Document.Open(path, NoAnswer, error), TTableDocument::TOpenResult::Opened);
    TPlainGrid grid(Document.Table().TableType);
    ImageToGrid(Document.Table(), grid);
    grid.At(0, 1, 2).Keys = {0x2B};

    ASSERT_TRUE(Document.Save(grid, error)) << error;
    EXPECT_FALSE(Document.Modified());
    const std::string written = ReadBytes(path);
    EXPECT_EQ(written, JoinSourceLines(Document.SourceLines()));
    EXPECT_NE(written.find(std::string("; Modified: ") + FixedDate + "\r\n"), std::string::npos);
    EXPECT_NE(written.find("keys:\tdb 4, 5, 0, 0, 0, 0, 0, 0 ; first\r\n\tdb $2B\r\n"),
              std::string::npos);
    // The table ran short: the bytes the numbers did not reach are appended.
    EXPECT_NE(written.find("\r\n\tdb   $00, $00, $00, $00, $00, $00, $00\r\n"), std::string::npos);
}

TEST_F(TableDocument, AFailedSaveKeepsModifiedTheLinesAndTheFileName) {
    std::string error;
    fs::create_directories(Dir / "sub");
    const std::string path = (Dir / "sub" / "keys.asm").string();
    WriteBytes(path, ReadBytes(SylvoFile()));
    ASSERT_EQ(Document.Open(path, NoAnswer, error), TTableDocument::TOpenResult::Opened);
    TPlainGrid grid(Document.Table().TableType);
    ImageToGrid(Document.Table(), grid);
    grid.At(0, 1, 1).Keys = {0x1E};
    const std::vector<std::string> lines = Document.SourceLines();
    fs::remove_all(Dir / "sub"); // nowhere to write to

    EXPECT_FALSE(Document.Save(grid, error));
    EXPECT_NE(error.find("keys.asm"), std::string::npos) << error;
    EXPECT_TRUE(Document.Modified());
    EXPECT_EQ(Document.SourceLines(), lines);

    error.clear();
    EXPECT_FALSE(Document.SaveAs((Dir / "gone" / "other.asm").string(), grid, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Document.FileName(), path);
    EXPECT_TRUE(Document.Modified());

    ASSERT_TRUE(Document.SaveAs((Dir / "other.asm").string(), grid, error)) << error;
    EXPECT_EQ(Document.FileName(), (Dir / "other.asm").string());
    EXPECT_FALSE(Document.Modified());
}

TEST_F(TableDocument, OnlyAnUntitledPathThatHoldsSomeoneElsesFileNeedsTheQuestion) {
    const std::string taken = File("Untitled1.asm", "mine\r\n");
    Document.New({txcBevra, txm8x8}, taken);
    EXPECT_TRUE(Document.NeedsOverwriteQuestion());
    TPlainGrid grid(Document.Table().TableType);
    std::string error;
    ASSERT_TRUE(Document.Save(grid, error)) << error;
    EXPECT_FALSE(Document.NeedsOverwriteQuestion()); // now it is this document's own file

    Document.New({txcBevra, txm8x8}, (Dir / "Untitled2.asm").string());
    EXPECT_FALSE(Document.NeedsOverwriteQuestion());

    ASSERT_EQ(Document.Open(taken, NoAnswer, error), TTableDocument::TOpenResult::Opened);
    EXPECT_FALSE(Document.NeedsOverwriteQuestion());
}

TEST_F(TableDocument, PreviewShowsTheGridButChangesNoLines) {
    std::string error;
    ASSERT_EQ(Document.Open(SylvoFile(), NoAnswer, error), TTableDocument::TOpenResult::Opened);
    const std::vector<std::string> lines = Document.SourceLines();
    TPlainGrid grid(Document.Table().TableType);
    ImageToGrid(Document.Table(), grid);
    grid.At(0, 1, 1).Keys = {0x1E};

    const std::vector<std::string> preview = Document.PreviewLines(grid);
    EXPECT_EQ(Document.SourceLines(), lines);
    EXPECT_TRUE(Document.Modified()); // the grid's change reached the image
    EXPECT_EQ(preview[4], std::string("; Modified: ") + FixedDate);
    EXPECT_EQ(preview[7], "keys:\tdb 30, 0, 0, 0, 0, 0, 0, 0 ; first");
}

TEST_F(TableDocument, ConvertRewritesTheHeaderInPlaceAndTheData) {
    std::string error;
    ASSERT_EQ(Document.Open(SylvoFile(), NoAnswer, error), TTableDocument::TOpenResult::Opened);
    ASSERT_TRUE(Document.ConvertTo(txcBevra));
    EXPECT_TRUE(Document.Modified());
    const std::vector<std::string>& lines = Document.SourceLines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], std::string(HeaderSeparator));
    EXPECT_EQ(lines[1], "; Tavrix Bevra");
    EXPECT_EQ(lines[2], "; 8x8 Matrix");
    EXPECT_EQ(lines[3], "; Created: 1 Jan 2001 10:00:00");
    EXPECT_EQ(lines[4], std::string("; Modified: ") + FixedDate);
    EXPECT_EQ(lines[7], "keys:\tdb 4, 41, 0, 0, 0, 0, 0, 0 ; first"); // Esc was position 2
    EXPECT_EQ(lines[8], "\tdb $00");
    EXPECT_EQ(Document.Table().Length, 192);
}

TEST_F(TableDocument, ARefusedConversionChangesNothing) {
    std::string error;
    const std::string path = File("wide.asm", "; Tavrix Bevra\r\n; 16x8 Matrix\r\n\tdb 4\r\n");
    ASSERT_EQ(Document.Open(path, NoAnswer, error), TTableDocument::TOpenResult::Opened);
    const std::vector<std::string> lines = Document.SourceLines();
    const TKeyTable table = Document.Table();
    EXPECT_FALSE(Document.ConvertTo(txcMirsk));
    EXPECT_EQ(Reporter.Messages.back(), "Conversion from non-8x8 table to Mirsk not possible");
    EXPECT_FALSE(Document.Modified());
    EXPECT_EQ(Document.SourceLines(), lines);
    EXPECT_EQ(Document.Table().Bytes, table.Bytes);
    EXPECT_EQ(Document.Table().TableType, table.TableType);
}

} // namespace
} // namespace tavrix
