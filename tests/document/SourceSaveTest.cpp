// Saving keeps what belongs to the old file, and the identity of a file
// tells when another program has changed it.

#include "SourceFileFixture.h"
#include "document/SourceFile.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/xattr.h>

namespace tavrix {
namespace {

using test::runInChild;
using test::runUnprivileged;
namespace fs = std::filesystem;

using SourceSave = test::SourceFileWithCache;

TEST_F(SourceSave, ASecondHardLinkAndTheOwnerSurvive) {
    // The two names share one inode. A save that put a new file in place of keys.asm would leave
    // other-name.asm with the old text, so both names are read back below.
    const fs::path path = folder / "keys.asm";
    const fs::path other = folder / "other-name.asm";
    writeBytes(path, "; old\r\n");
    fs::create_hard_link(path, other);
    // Owned by someone else, as a shared file is; only the superuser can set that up.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    std::string error;
    // The new line is given without an ending. The CRLF expected in the result comes from the text
    // already on disk.
    ASSERT_TRUE(test::savedLines(path.string(), {"; new"}, error)) << error;
    EXPECT_EQ(readBytes(path), "; new\r\n");
    EXPECT_EQ(readBytes(other), "; new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, 2u);
    if (root) {
        EXPECT_EQ(info.st_uid, 65534u);
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"keys.asm", "other-name.asm"}));
    EXPECT_TRUE(cached().empty());
}

TEST_F(SourceSave, AReplacedFileKeepsItsOwnerAndAttributes) {
    const fs::path path = folder / "keys.asm";
    writeBytes(path, "; old\r\n");
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    // Not each file system takes user attributes, so a refusal only skips the check further down.
    // The length 4 leaves out the terminating zero; the zero-filled buffer of 8 supplies it for
    // the string comparison.
    const bool attributes = ::setxattr(path.c_str(), "user.note", "kept", 4, 0) == 0;
    std::string error;
    ASSERT_TRUE(test::savedLines(path.string(), {"; new"}, error)) << error;
    EXPECT_EQ(readBytes(path), "; new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    if (root) {
        EXPECT_EQ(info.st_uid, 65534u);
    }
    if (attributes) {
        char value[8] = {};
        EXPECT_EQ(::getxattr(path.c_str(), "user.note", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }
    // The folder listing shows that no temporary file stays beside the saved one.
    EXPECT_EQ(names(), std::vector<std::string>{"keys.asm"});
}

TEST_F(SourceSave, AFileInAReadOnlyFolderIsWrittenInPlace) {
    const fs::path path = folder / "keys.asm";
    writeBytes(path, "; old\r\n\tdb 1\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    // Mode 0555 forbids creating or renaming entries in the folder, while 0666 still lets anyone
    // write the file itself. The save has to run unprivileged, as the superuser is not held back
    // by these bits.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    EXPECT_TRUE(runUnprivileged([&] {
        std::string error;
        return test::savedLines(path.string(), {"; new"}, error);
    }));
    EXPECT_EQ(readBytes(path), "; new\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"keys.asm"});
    EXPECT_TRUE(cached().empty()); // the backup made there is gone again
}

TEST_F(SourceSave, AFailedWriteIntoTheFilePutsTheOldTextBack) {
    const fs::path path = folder / "keys.asm";
    const std::string old = "; old text\r\n\tdb 1, 2, 3\r\n";
    writeBytes(path, old);
    fs::create_hard_link(path, folder / "other-name.asm");
    // Each line has 26 characters, so 200 of them come to over 5000 bytes, far past the limit of
    // 1000 set below. The old text has 25 bytes and fits.
    const std::vector<std::string> longer(200, "\tdb 1, 2, 3, 4, 5, 6, 7, 8");
    // A file size limit lets the backup through and stops the longer new text.
    EXPECT_TRUE(runInChild([&] {
        // By default SIGXFSZ ends the process. With the signal ignored, the write fails with EFBIG
        // instead, which is the "File too large" in the message. Signal and limit are set in the
        // child so that the test process keeps its own.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        std::string error;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
               !test::savedLines(path.string(), longer, error) &&
               error == "Cannot write \"" + path.string() + "\": File too large";
    }));
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(readBytes(folder / "other-name.asm"), old);
    EXPECT_EQ(names(), (std::vector<std::string>{"keys.asm", "other-name.asm"}));
    EXPECT_TRUE(cached().empty());
}

TEST_F(SourceSave, IdentityTellsAnOutsideChange) {
    const fs::path path = folder / "keys.asm";
    std::string error;
    FileIdentity saved;
    // The save itself hands out the identity, and a later load of the same bytes must give an
    // equal one.
    ASSERT_TRUE(test::savedLines(path.string(), {"; one"}, error, &saved)) << error;
    EXPECT_EQ(diskChangeSince(path.string(), saved), DiskChange::None);

    std::vector<std::string> lines;
    FileIdentity loaded;
    ASSERT_TRUE(loadSourceLines(path.string(), lines, error, nullptr, &loaded)) << error;
    EXPECT_EQ(loaded, saved);

    // Touched but not changed: the same bytes are the same file.
    const timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
    // UTIME_OMIT leaves the access time alone; the modification time becomes 12345 seconds after
    // the epoch.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_EQ(diskChangeSince(path.string(), saved), DiskChange::None);

    // The same size written within the same clock tick still shows.
    writeBytes(path, "; two\r\n");
    // Both texts are 7 bytes long and the modification time is set back to the same value, so
    // neither size nor that time can reveal the change.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_EQ(diskChangeSince(path.string(), saved), DiskChange::Changed);

    fs::remove(path);
    EXPECT_EQ(diskChangeSince(path.string(), saved), DiskChange::Gone);
}

} // namespace
} // namespace tavrix
