/*
 * Covers the way of a source text from bytes to lines and back, first in memory and then through
 * files on disk. Splitting can record the line end of each line, and joining with that record
 * restores the text exactly, while joining without it writes CR LF throughout. The disk tests each
 * work in a fresh folder and look at the raw bytes, the permissions and the names left there.
 * Failed loads and saves must give an exact message and leave the caller's lines or the old file
 * as they were.
 */
#include "document/SourceFile.h"
#include "SourceFileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavrix {
namespace {

using test::runUnprivileged;
using test::SourceFileOnDisk;

namespace fs = std::filesystem;
using LineList = std::vector<std::string>;
using namespace std::string_literals;

TEST(SourceFile, SplitLineEnds) {
    struct Row {
        std::string bytes;
        LineList lines;
    };
    // A line end closes its line and does not open another, so "a\r\n" is one line, "\n" is one
    // empty line and the empty text has none. The s suffix is needed where a NUL occurs, as a
    // plain literal would be cut off there.
    const Row rows[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\n\r\nd", {"a", "b", "c", "", "d"}},
        {"\n", {""}},
        {"a\n\nb", {"a", "", "b"}}, // two LF line ends in a row are two lines
        {"\r\n\r\n", {"", ""}},
        {"a\n\r", {"a", ""}},           // LF then a lone CR: two line ends
        {"a\r\r\n", {"a", ""}},         // lone CR, then CR LF
        {"a\0b\r\nc"s, {"a\0b"s, "c"}}, // a NUL is kept in its line
        {"\0abc"s, {"\0abc"s}},
        {"\tdb 1 ; \xe9\xff\x80\x01\x7f", {"\tdb 1 ; \xe9\xff\x80\x01\x7f"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.bytes));
        EXPECT_EQ(splitSourceText(row.bytes), row.lines);
        // Joined with the ends it had, every text comes back byte for byte.
        LineEnds ends;
        // The lines alone cannot restore the text: "a" and "a\r\n" both split into the single line
        // "a", and only the recorded ends tell them apart.
        const LineList lines = splitSourceText(row.bytes, &ends);
        EXPECT_EQ(joinSourceLines(lines, ends), row.bytes);
    }
}

TEST(SourceFile, AddedLinesTakeTheMostCommonLineEnd) {
    struct Row {
        std::string bytes;
        std::string joinedWithOneMore; // the text's lines and "x" behind them
    };
    // In "a\rb\rc\n" CR leads by two to one, so the added line gets CR while "c" keeps its LF. In
    // "a\nb" the old last line had no end: it now gets LF, and the new last line goes without.
    // With no ends to count, CR LF is used.
    const Row rows[] = {
        {"a\nb\n", "a\nb\nx\n"},
        {"a\r\nb\nc\r\n", "a\r\nb\nc\r\nx\r\n"},
        {"a\rb\rc\n", "a\rb\rc\nx\r"},
        {"a\nb", "a\nb\nx"},           // still no end at the very end
        {"a\nb\r\n", "a\nb\r\nx\r\n"}, // a tie keeps CR LF
        {"a", "a\r\nx"},
        {"", "x\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.bytes));
        LineEnds ends;
        LineList lines = splitSourceText(row.bytes, &ends);
        lines.push_back("x");
        EXPECT_EQ(joinSourceLines(lines, ends), row.joinedWithOneMore);
    }
}

TEST(SourceFile, JoinEndsEveryLineWithCrLfAndSplitsBackTheSame) {
    EXPECT_EQ(joinSourceLines({}), "");
    EXPECT_EQ(joinSourceLines({"a", ""}), "a\r\n\r\n");
    // The two empty lines at the end would be lost if the last line were written without its own
    // line end.
    const LineList lines = {"", "\t; \xfc\xb0", "  db 1", "", ""};
    EXPECT_EQ(splitSourceText(joinSourceLines(lines)), lines);
}

TEST_F(SourceFileOnDisk, SaveWritesCrLfAndLoadReadsItBack) {
    const std::string path = (folder / "keys.asm").string();
    const LineList lines = {"; \xe9t\xe9", "\tdb 1", ""};
    std::string error;
    ASSERT_TRUE(test::savedLines(path, lines, error)) << error;
    // The byte 0xE9 must reach the disk as it is, not converted to another encoding.
    EXPECT_EQ(readBytes(path), "; \xe9t\xe9\r\n\tdb 1\r\n\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"keys.asm"});

    // The mask can only be read by setting it, so the second call puts the old one back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // A new file gets the usual mode for the process: with a mask of 022 that is 0644.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);

    // The old content shows that loading replaces the list and does not append to it.
    LineList loaded = {"old"};
    ASSERT_TRUE(loadSourceLines(path, loaded, error)) << error;
    EXPECT_EQ(loaded, lines);
}

TEST_F(SourceFileOnDisk, ReplacingKeepsPermissionsAndFollowsALink) {
    const fs::path real = folder / "real.asm";
    const fs::path link = folder / "link.asm";
    writeBytes(real, "old\r\n");
    // A mode that a new file would not get under the common mask 022, so it can only come from the
    // old file.
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    fs::create_symlink(real, link);
    std::string error;
    ASSERT_TRUE(test::savedLines(link.string(), {"new"}, error)) << error;
    // Renaming a new file onto the link's own path would have put a regular file in its place.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(real), "new\r\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), (std::vector<std::string>{"link.asm", "real.asm"}));
}

TEST_F(SourceFileOnDisk, LoadFailuresNameTheFileAndTheReason) {
    struct Row {
        fs::path path;
        std::string reason;
    };
    // What cannot be a table source is refused before a byte is read: a FIFO
    // would wait for a writer, /dev/zero would never end.
    ASSERT_EQ(::mkfifo((folder / "fifo.asm").c_str(), 0600), 0);
    { std::ofstream huge(folder / "huge.asm", std::ios::binary); }
    // Resizing sets the length without writing 17 MiB of data, but the file has to exist first.
    fs::resize_file(folder / "huge.asm", 17 * 1024 * 1024);
    const Row rows[] = {
        {folder / "missing.asm", "No such file or directory"},
        {folder, "is not a regular file"},
        {folder / "fifo.asm", "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {folder / "huge.asm", "is too large to be a key table source (17 MiB)"},
    };
    for (const Row& row : rows) {
        LineList lines = {"kept"};
        std::string error;
        EXPECT_FALSE(loadSourceLines(row.path.string(), lines, error));
        EXPECT_EQ(error, "Cannot read \"" + row.path.string() + "\": " + row.reason);
        EXPECT_EQ(lines, LineList{"kept"});
    }
}

TEST_F(SourceFileOnDisk, SaveFailuresLeaveTheOldFileAndNoTemporary) {
    fs::create_directory(folder / "taken.asm");
    // With a file inside, the folder also shows whether a failed save disturbed its content.
    writeBytes(folder / "taken.asm" / "inside", "x");
    struct Row {
        fs::path path;
        std::string reason;
    };
    const Row rows[] = {{folder / "no-such-folder" / "x.asm", "No such file or directory"},
                        {folder / "taken.asm", "not a regular file"}};
    for (const Row& row : rows) {
        std::string error;
        EXPECT_FALSE(test::savedLines(row.path.string(), {"\tdb 1"}, error));
        EXPECT_EQ(error, "Cannot write \"" + row.path.string() + "\": " + row.reason);
    }
    EXPECT_EQ(names(), std::vector<std::string>{"taken.asm"});
    EXPECT_EQ(readBytes(folder / "taken.asm" / "inside"), "x");
}

TEST_F(SourceFileOnDisk, ReadOnlyFileInAWritableFolderIsNotReplaced) {
    const fs::path path = folder / "keys.asm";
    const std::string old = "; protected\r\n";
    writeBytes(path, old);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // The test folder is created for its owner alone. Opening it to everyone lets the unprivileged
    // user create and rename files there, so only the file's own mode can cause the refusal.
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    const std::string expected = "Cannot write \"" + path.string() + "\": Permission denied";
    // The check may run in a child process, where a failed EXPECT would not reach this test, so it
    // hands back its verdict as a bool.
    EXPECT_TRUE(runUnprivileged([&] {
        std::string error;
        return !test::savedLines(path.string(), {"; new"}, error) && error == expected;
    }));
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(names(), std::vector<std::string>{"keys.asm"});
}

} // namespace
} // namespace tavrix
