// Writing a file never replaces what is not a file, never leaves a torn or
// readable-by-all copy behind, and never writes in place without a backup
// unless told to.

#include "SourceFileFixture.h"
#include "document/FileWrite.h"
#include "document/SaveBackups.h"

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>

namespace tavrix {
namespace {

using test::runUnprivileged;
namespace fs = std::filesystem;

// A PID no process has: a child's, once it has been reaped.
pid_t goneProcess() {
    // The child leaves through _exit, so it runs none of the exit handlers it inherited from the
    // test program. Waiting for it matters as well: an unreaped child stays a zombie, and its PID
    // would still count as existing.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

using FileWrite = test::SourceFileWithCache;

TEST_F(FileWrite, WhatIsNoRegularFileIsRefusedAndLeftAsItWas) {
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", folder / "null-link");
    fs::create_directory(folder / "folder");
    // A device, a link that leads to one, a pipe and a folder. The pipe has no reader, so a plain
    // blocking open for writing would hang the test here.
    const fs::path refused[] = {"/dev/null", folder / "null-link", folder / "fifo",
                                folder / "folder"};
    for (const fs::path& path : refused) {
        SCOPED_TRACE(path.string());
        // status follows links, so for null-link this is the type of the device behind it.
        // Comparing it after the write shows that no regular file has taken its place.
        const fs::file_type type = fs::status(path).type();
        EXPECT_EQ(outputRefusal(path.string()), "not a regular file");
        std::string error;
        EXPECT_EQ(writeFileBytes(path.string(), "x", error), WriteStatus::Failed);
        EXPECT_EQ(error, "Cannot write \"" + path.string() + "\": not a regular file");
        EXPECT_EQ(fs::status(path).type(), type);
    }
    writeBytes(folder / "real", "old");
    // A link to a regular file is accepted and written through: the link itself must survive and
    // its target must get the new text. A rename over the link would fail both checks.
    fs::create_symlink(folder / "real", folder / "link");
    for (const fs::path& path : {folder / "new", folder / "real", folder / "link"})
        EXPECT_EQ(outputRefusal(path.string()), "") << path;
    std::string error;
    ASSERT_EQ(writeFileBytes((folder / "link").string(), "new", error), WriteStatus::Written);
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(readBytes(folder / "real"), "new");
}

TEST_F(FileWrite, TemporariesOfGoneSavesAreRemovedAndLiveOnesKept) {
    // The name carries the target file, the PID of the saving process and a number. The three
    // names differ in just what decides: a dead owner, a live owner, and a dead owner with another
    // target.
    const std::string gone = ".keys.asm.tmp-" + std::to_string(goneProcess()) + "-0";
    // The parent process is alive for as long as this test needs it and is not the process doing
    // the save.
    const std::string live = ".keys.asm.tmp-" + std::to_string(::getppid()) + "-3";
    const std::string other = ".other.asm.tmp-" + std::to_string(goneProcess()) + "-0";
    for (const std::string& name : {gone, live, other})
        writeBytes(folder / name, "half a table");
    std::string error;
    ASSERT_EQ(writeFileBytes((folder / "keys.asm").string(), "new", error), WriteStatus::Written);
    // Saving keys.asm clears the dead leftover of keys.asm alone; a leftover of other.asm stays,
    // although its process is gone too.
    EXPECT_EQ(names(), (std::vector<std::string>{live, other, "keys.asm"}));
}

TEST_F(FileWrite, AnInPlaceWriteWithNoRoomForABackupWaitsForConsent) {
    const fs::path path = folder / "keys.asm";
    writeBytes(path, "; old\r\n");
    // A second hard link makes the save write in place, since a rename would leave the other name
    // with the old text.
    fs::create_hard_link(path, folder / "second-name.asm");
    // The file itself may be written by anyone, while neither its folder nor the cache takes a new
    // file. So the write could succeed and only the backup cannot be made.
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(cache.c_str(), 0555), 0);
    // Run without privileges because root is not held back by these permission bits.
    EXPECT_TRUE(runUnprivileged([&] {
        std::string error;
        return writeFileBytes(path.string(), "; new\r\n", error) == WriteStatus::NoBackup &&
               error.find("no backup copy of its old text can be made (Permission denied)") !=
                   std::string::npos;
    }));
    // NoBackup is reported before anything is touched: the old text is still whole.
    EXPECT_EQ(readBytes(path), "; old\r\n");
    EXPECT_TRUE(runUnprivileged([&] {
        std::string error;
        return writeFileBytes(path.string(), "; new\r\n", error, nullptr,
                              {.withoutBackup = true}) == WriteStatus::Written;
    }));
    // Read through the second name, which shows that the same file was written and not replaced.
    EXPECT_EQ(readBytes(folder / "second-name.asm"), "; new\r\n");
}

TEST_F(FileWrite, ATableTooLargeToOpenAgainIsNotSaved) {
    // 16 MiB exactly, before the line ends that the join adds.
    const std::vector<std::string> lines(16, std::string(1024 * 1024 - 2, ';'));
    std::string error;
    EXPECT_EQ(saveSourceLines((folder / "big.asm").string(), lines, error), WriteStatus::Written)
        << error;
    // With a two-byte line end each line comes to 1 MiB, so 16 lines fill the 16 MiB limit and a
    // 17th goes past it.
    const std::vector<std::string> more(17, std::string(1024 * 1024 - 2, ';'));
    EXPECT_EQ(saveSourceLines((folder / "bigger.asm").string(), more, error), WriteStatus::Failed);
    EXPECT_NE(error.find("larger than a key table source may be"), std::string::npos) << error;
    // The refused save leaves neither its target nor a temporary behind.
    EXPECT_EQ(names(), std::vector<std::string>{"big.asm"});
    std::vector<std::string> loaded;
    EXPECT_TRUE(loadSourceLines((folder / "big.asm").string(), loaded, error)) << error;
}

// Two processes saving one file in place at once: the lock keeps each write
// whole, so the file ends as one of them wrote it.
TEST_F(FileWrite, TwoInPlaceSavesAtOnceLeaveOneWholeVersion) {
    const fs::path path = folder / "keys.asm";
    writeBytes(path, "; old\r\n");
    fs::create_hard_link(path, folder / "second-name.asm");
    // The texts differ in letter and in length, so any mixture shows. If the b text were written
    // over the a text without cutting the file, 200000 b would be followed by 100000 a.
    const std::string texts[] = {std::string(300000, 'a'), std::string(200000, 'b')};
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        // Both children write 15 times each, to make their saves overlap. They report only through
        // the exit status, 1 for any write that failed, and leave by _exit so that the test
        // framework does not go on running in them.
        children[i] = ::fork();
        if (children[i] == 0) {
            for (int round = 0; round < 15; ++round) {
                std::string error;
                if (writeFileBytes(path.string(), texts[i], error) != WriteStatus::Written)
                    ::_exit(1);
            }
            ::_exit(0);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string now = readBytes(path);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not some hundred thousand
    // letters.
    EXPECT_TRUE(now == texts[0] || now == texts[1]) << now.size();
    // No backup or temporary of the 30 saves may remain.
    EXPECT_EQ(names(), (std::vector<std::string>{"keys.asm", "second-name.asm"}));
}

TEST_F(FileWrite, ABackupLeftByAKilledSaveIsFoundAndRestored) {
    const fs::path path = folder / "keys.asm";
    writeBytes(path, "; torn");
    const std::string dead = std::to_string(goneProcess());
    writeBytes(folder / (".keys.asm.backup-" + dead + "-0"), "; old\r\n");
    // A save under way in a live process is none of ours.
    writeBytes(folder / (".keys.asm.backup-" + std::to_string(::getppid()) + "-1"), "; live\r\n");
    const std::vector<LeftBackup> left = findLeftBackups(path.string());
    // Only the copy of the dead process is offered; restoring the live one's would interfere with
    // a save still running.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].path, (folder / (".keys.asm.backup-" + dead + "-0")).string());
    std::string error;
    ASSERT_TRUE(restoreLeftBackup(path.string(), left[0], error)) << error;
    EXPECT_EQ(readBytes(path), "; old\r\n");
    // A restored backup is used up and not offered a second time.
    EXPECT_TRUE(findLeftBackups(path.string()).empty());
}

// Read only in part, the copy would put a torn text over the table: the
// table stays as it is.
TEST_F(FileWrite, ABackupLargerThanASourceIsNotRestored) {
    const fs::path path = folder / "keys.asm";
    writeBytes(path, "; torn");
    const fs::path backup = folder / (".keys.asm.backup-" + std::to_string(goneProcess()) + "-0");
    writeBytes(backup, "; old\r\n");
    // Grows the file to one byte over the limit without writing 16 MiB of text; the added part
    // reads as zeros.
    fs::resize_file(backup, maxSourceSize + 1);
    const std::vector<LeftBackup> left = findLeftBackups(path.string());
    // The size plays no part in finding a backup. It is checked on restoring, before the table is
    // touched.
    ASSERT_EQ(left.size(), 1u);
    std::string error;
    EXPECT_FALSE(restoreLeftBackup(path.string(), left[0], error));
    EXPECT_NE(error.find("is too large to be a key table source (16 MiB)"), std::string::npos)
        << error;
    const std::string table = readBytes(path);
    EXPECT_TRUE(table == "; torn") << table.size() << " bytes";
}

TEST_F(FileWrite, ABackupThatOnlyTheCacheTookIsFoundThere) {
    const fs::path path = folder / "keys.asm";
    writeBytes(path, "; old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    // With the folder closed to new files, the backup has to go to the cache.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const std::string dead = std::to_string(goneProcess());
    EXPECT_TRUE(runUnprivileged([&] {
        std::string error;
        const std::string made = backups::make(path.string(), "; old\r\n", error);
        // rfind with position 0 tests whether the path begins with the cache folder.
        if (made.rfind(cache, 0) != 0)
            return false;
        // As if the process that made it had been killed.
        const std::string renamed = made.substr(0, made.find(".backup-") + 8) + dead + "-0";
        // The process that made the copy is still running, so under its own PID the copy would
        // count as a save under way. The new name keeps everything up to and including the eight
        // characters of ".backup-" and puts the dead PID and a number behind them.
        if (::rename(made.c_str(), renamed.c_str()) != 0)
            return false;
        const std::vector<LeftBackup> found = findLeftBackups(path.string());
        // The cache is shared by tables, so the copy must be found for its own table and not for a
        // neighbour in the same folder.
        return found.size() == 1 && found[0].path == renamed &&
               findLeftBackups((folder / "other.asm").string()).empty();
    }));
}

// Anyone may put a link into a shared sticky folder such as /tmp: a write
// through another user's link there would reach whatever file it names,
// however the system protects such links.
TEST_F(FileWrite, ALinkAnotherUserPutInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting a link as another user needs root";
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0711), 0);
    const fs::path victim = folder / "victim.asm";
    writeBytes(victim, "; mine\r\n");
    ASSERT_TRUE(runUnprivileged(
        [&] { return ::symlink(victim.c_str(), (shared / "planted.asm").c_str()) == 0; }));
    fs::create_symlink(shared / "planted.asm", folder / "through-planted.asm");
    fs::create_symlink(victim, shared / "own.asm");
    const struct {
        fs::path path;
        bool written;
    } cases[] = {{shared / "planted.asm", false},
                 {folder / "through-planted.asm", false},
                 {shared / "own.asm", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string error;
        const WriteStatus status = writeFileBytes(c.path.string(), "; new\r\n", error);
        EXPECT_EQ(status, c.written ? WriteStatus::Written : WriteStatus::Failed);
        if (!c.written) {
            EXPECT_EQ(error, "Cannot write \"" + c.path.string() +
                                 "\": it is a link another user put in a shared folder");
        }
        EXPECT_EQ(readBytes(victim), c.written ? "; new\r\n" : "; mine\r\n");
        EXPECT_TRUE(fs::is_symlink(c.path));
    }
}

// Files of /proc look regular, but take no table: a write would fail half
// way, after a backup was made.
TEST_F(FileWrite, AFileTheKernelMakesUpIsRefused) {
    EXPECT_EQ(outputRefusal("/proc/self/comm"), "not a regular file but one the kernel makes up");
    std::string error;
    EXPECT_EQ(writeFileBytes("/proc/self/comm", "x", error), WriteStatus::Failed);
    EXPECT_EQ(error,
              "Cannot write \"/proc/self/comm\": not a regular file but one the kernel makes up");
}

// A backup is the old text of one file: found through each of its hard
// links, never through a file whose name starts alike.
TEST_F(FileWrite, ABackupIsFoundThroughEveryNameOfItsFileAndNoOther) {
    const fs::path keys = folder / "keys.asm", second = folder / "second.asm";
    const std::string longName(200, 'k');
    const fs::path a = folder / (longName + "-a.asm"), b = folder / (longName + "-b.asm");
    for (const fs::path& path : {keys, a, b})
        writeBytes(path, "; torn");
    fs::create_hard_link(keys, second);
    const std::string dead = std::to_string(goneProcess());
    // A backup as a save killed half way leaves it.
    const auto leave = [&](const fs::path& file, const std::string& text) {
        std::string error;
        const std::string made = backups::make(file.string(), text, error);
        EXPECT_FALSE(made.empty()) << error;
        const std::string renamed = made.substr(0, made.rfind(".backup-") + 8) + dead + "-0";
        EXPECT_EQ(::rename(made.c_str(), renamed.c_str()), 0);
        return renamed;
    };
    const std::string ofKeys = leave(keys, "; old keys\r\n");
    const std::string ofA = leave(a, "; old a\r\n");
    const struct {
        fs::path path;
        std::vector<std::string> backups;
    } cases[] = {{keys, {ofKeys}}, {second, {ofKeys}}, {a, {ofA}}, {b, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.filename().string());
        std::vector<std::string> found;
        for (const LeftBackup& backup : findLeftBackups(c.path.string()))
            found.push_back(backup.path);
        EXPECT_EQ(found, c.backups);
    }
    std::string error;
    ASSERT_TRUE(restoreLeftBackup(second.string(), findLeftBackups(second.string()).at(0), error))
        << error;
    EXPECT_EQ(readBytes(keys), "; old keys\r\n");
    EXPECT_TRUE(findLeftBackups(keys.string()).empty());
}

} // namespace
} // namespace tavrix
