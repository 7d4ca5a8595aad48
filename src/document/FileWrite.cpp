// Writing a file of the user's: an atomic replace where it loses nothing,
// else a careful write into the existing file behind a backup.

#include "document/FileWrite.h"

#include "document/CoreText.h"
#include "document/PosixFile.h"
#include "document/SaveBackups.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <vector>

namespace tavrix {
namespace {

using posix::FileDescriptor;
using posix::fileError;

constexpr std::string_view temporaryKind = ".tmp-";

// Copies every extended attribute of `from` (POSIX ACLs are among them) onto
// `to`; answers false when one cannot be copied.
bool copyAttributes(int from, int to) {
    const ssize_t listSize = ::flistxattr(from, nullptr, 0);
    if (listSize <= 0)
        return listSize == 0 || errno == ENOTSUP;
    std::vector<char> names(static_cast<std::size_t>(listSize));
    const ssize_t got = ::flistxattr(from, names.data(), names.size());
    if (got < 0)
        return false;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const char* name = names.data() + at;
        at += std::char_traits<char>::length(name) + 1;
        const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
        if (size < 0)
            return false;
        std::vector<char> value(static_cast<std::size_t>(size));
        if (::fgetxattr(from, name, value.data(), value.size()) != size ||
            ::fsetxattr(to, name, value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

// The mode a new file gets: what the umask leaves of 0666.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// An exclusive lock on the file now at `target`, held while the object
// lives; no lock when nothing is there yet. A save that replaced the file
// while this one waited leaves the lock on the old file, so it is taken
// again on the new one.
class TargetLock {
public:
    explicit TargetLock(const std::string& target) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            FileDescriptor fd(
                ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
            if (fd.get() < 0)
                return;
            while (::flock(fd.get(), LOCK_EX) != 0)
                if (errno != EINTR)
                    return; // no locks on this file system: go on without
            struct stat locked {}, now {};
            if (::fstat(fd.get(), &locked) == 0 && ::stat(target.c_str(), &now) == 0 &&
                locked.st_dev == now.st_dev && locked.st_ino == now.st_ino) {
                held = ::dup(fd.get());
                return;
            }
        }
    }
    TargetLock(const TargetLock&) = delete;
    TargetLock& operator=(const TargetLock&) = delete;
    ~TargetLock() {
        if (held >= 0)
            ::close(held); // the last descriptor of the lock: it goes with it
    }

private:
    int held = -1;
};

enum class Outcome { Done, WouldLose, Failed };

// Writes the temporary, gives it everything of the old file and renames it
// over the target. WouldLose: the temporary could not be made, or could not
// get the old file's owner, group or attributes; nothing has been replaced.
Outcome replaceAtomically(const std::string& target, const struct stat* old, std::string_view bytes,
                          int& failure) {
    const std::string folder = posix::folderOf(target);
    const std::string stem = posix::hiddenStem(posix::baseNameOf(target), temporaryKind);
    // Temporaries of saves that were killed: nobody else will take them away.
    for (const std::string& stale : posix::filesLeftByGoneProcesses(folder, stem))
        ::unlink(stale.c_str());
    std::string temporary;
    FileDescriptor file(posix::createUniqueFile(folder, stem, temporary));
    if (file.get() < 0) {
        failure = errno;
        return old ? Outcome::WouldLose : Outcome::Failed;
    }
    // The temporary is private until its text is complete: a table the user
    // keeps to himself is never readable by others on the way.
    const auto give = [&]() -> Outcome {
        if ((failure = posix::writeAll(file.get(), bytes)))
            return Outcome::Failed;
        if (old) {
            struct stat fresh {};
            if (::fstat(file.get(), &fresh) != 0) {
                failure = errno;
                return Outcome::Failed;
            }
            if ((fresh.st_uid != old->st_uid || fresh.st_gid != old->st_gid) &&
                ::fchown(file.get(), old->st_uid, old->st_gid) != 0)
                return Outcome::WouldLose;
        }
        if (::fchmod(file.get(), old ? old->st_mode & 07777 : newFileMode()) != 0) {
            failure = errno;
            return Outcome::Failed;
        }
        if (old) {
            FileDescriptor original(
                ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
            if (original.get() < 0 || !copyAttributes(original.get(), file.get()))
                return Outcome::WouldLose;
        }
        if (::fsync(file.get()) != 0) {
            failure = errno;
            return Outcome::Failed;
        }
        if ((failure = file.close()))
            return Outcome::Failed;
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            failure = errno;
            // A file mounted over itself (a bind mount of one file) cannot
            // be replaced, only written into.
            return old && failure == EBUSY ? Outcome::WouldLose : Outcome::Failed;
        }
        return Outcome::Done;
    };
    const Outcome outcome = give();
    if (outcome != Outcome::Done)
        ::unlink(temporary.c_str());
    else
        failure = posix::syncFolder(folder);
    return outcome;
}

// Puts `bytes` into the open file from its start and cuts it to their length.
int overwrite(int fd, std::string_view bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return errno;
    if (const int failure = posix::writeAll(fd, bytes))
        return failure;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

// Writes `bytes` into the existing target: the old text goes to a complete,
// synced backup first and comes back into the file when the write fails.
WriteStatus writeInPlace(const std::string& path, const std::string& target,
                         std::string_view bytes, std::string& error, FileIdentity* written,
                         const WriteOptions& options) {
    // The target is resolved: a link found there now was put in meanwhile.
    FileDescriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        error = fileError("write", path, errno);
        return WriteStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = fileError("write", path, coreText("FileWrite", "not a regular file"));
        return WriteStatus::Failed;
    }
    std::string old;
    if (const int failure =
            posix::readAll(file.get(), old, static_cast<std::size_t>(maxSourceSize))) {
        error = fileError("write", path, failure);
        return WriteStatus::Failed;
    }
    if (old.size() > static_cast<std::size_t>(maxSourceSize)) {
        error =
            fileError("write", path, coreText("FileWrite", "is not a key table source any more"));
        return WriteStatus::Failed;
    }
    std::string why;
    const std::string backup = backups::make(target, old, why);
    if (backup.empty() && !options.withoutBackup) {
        error = fileError(
            "write", path,
            fillArguments(coreText("FileWrite", "it can only be written in place, and no backup "
                                                "copy of its old text can be made (%1)"),
                          {why}));
        return WriteStatus::NoBackup;
    }
    if (const int failure = overwrite(file.get(), bytes)) {
        error = fileError("write", path, failure);
        if (overwrite(file.get(), old) == 0) {
            if (!backup.empty())
                backups::drop(backup);
        } else if (!backup.empty())
            error +=
                fillArguments(coreText("FileWrite", "; the old text is kept in \"%1\""), {backup});
        return WriteStatus::Failed;
    }
    if (!backup.empty())
        backups::drop(backup);
    if (written && ::fstat(file.get(), &info) == 0)
        *written = posix::identityOf(info, bytes);
    return WriteStatus::Written;
}

} // namespace

namespace {

// Whether `path`, or the folder it would be made in, is on a file system the
// kernel makes up (/proc, /sys and their like): its files look regular but
// are none to save a table into, and a write fails half way.
bool onPseudoFileSystem(const std::string& path) {
    struct statfs info {};
    if (::statfs(path.c_str(), &info) != 0 &&
        ::statfs(posix::folderOf(path).c_str(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
    case PSTOREFS_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

std::string outputRefusal(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return coreText("FileWrite", "not a regular file");
    if (onPseudoFileSystem(path))
        return coreText("FileWrite", "not a regular file but one the kernel makes up");
    return {};
}

WriteStatus writeFileBytes(const std::string& path, std::string_view bytes, std::string& error,
                           FileIdentity* written, const WriteOptions& options) {
    error.clear();
    std::string linkRefusal;
    const std::string target = posix::resolveTarget(path, linkRefusal);
    if (!linkRefusal.empty()) {
        error = fileError("write", path, std::string_view(linkRefusal));
        return WriteStatus::Failed;
    }
    if (const std::string refusal = outputRefusal(target); !refusal.empty()) {
        error = fileError("write", path, std::string_view(refusal));
        return WriteStatus::Failed;
    }
    // A file the user may not write stays protected, although the folder
    // would allow a rename over it.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        error = fileError("write", path, errno);
        return WriteStatus::Failed;
    }
    const TargetLock lock(target);
    // The target has no links left in it: a link there now is a dangling
    // one the write replaces, or one put there since, which is not followed.
    struct stat info {};
    const bool exists = ::lstat(target.c_str(), &info) == 0 && !S_ISLNK(info.st_mode);
    if (exists && !S_ISREG(info.st_mode)) {
        error = fileError("write", path, coreText("FileWrite", "not a regular file"));
        return WriteStatus::Failed;
    }
    // A second name of the file would keep the old text after a rename.
    if (exists && info.st_nlink > 1)
        return writeInPlace(path, target, bytes, error, written, options);
    int failure = 0;
    switch (replaceAtomically(target, exists ? &info : nullptr, bytes, failure)) {
    case Outcome::Done:
        if (written && ::stat(target.c_str(), &info) == 0)
            *written = posix::identityOf(info, bytes);
        // Renamed, but the folder would not say it lasts: saved all the
        // same, and the caller tells what failed after.
        error = failure ? fillArguments(coreText("FileWrite",
                                                 "\"%1\" was saved, but its folder could not be "
                                                 "synced (%2): a crash now may still undo the save"),
                                        {path, std::strerror(failure)})
                        : std::string();
        return WriteStatus::Written;
    case Outcome::WouldLose:
        return writeInPlace(path, target, bytes, error, written, options);
    case Outcome::Failed:
        break;
    }
    error = fileError("write", path, failure);
    return WriteStatus::Failed;
}

} // namespace tavrix
