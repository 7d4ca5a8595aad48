// Saving a source file: an atomic replace where it loses nothing, else a
// careful write into the existing file.

#include "document/PosixFile.h"
#include "document/SourceFile.h"

#include <atomic>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <vector>

namespace tavrix {
namespace {

using posix::FileDescriptor;
using posix::fileError;

// The file a save really writes: a symbolic link is followed to its target,
// so the link itself survives.
std::string resolveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path; // a dangling link: the rename replaces the link
    return resolved;
}

// Creates a new, unique, hidden file in `folder`, named after `base` and
// `kind`. The base name is shortened so that the name stays valid.
int createUnique(const std::string& folder, const std::string& base, const char* kind, mode_t mode,
                 std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (folder == "/" ? "" : folder) + "/." + base.substr(0, 200) + kind +
               std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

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

enum class Outcome { Done, WouldLose, Failed };

// Writes the temporary, gives it everything of the old file and renames it
// over the target. WouldLose: the temporary could not get the old file's
// owner, group or attributes; nothing has been replaced.
Outcome replaceAtomically(const std::string& target, const struct stat* old, std::string_view bytes,
                          int& failure) {
    std::string temporary;
    FileDescriptor file(
        createUnique(posix::folderOf(target), posix::baseNameOf(target), ".tmp-", 0666, temporary));
    if (file.get() < 0) {
        failure = errno;
        return old ? Outcome::WouldLose : Outcome::Failed;
    }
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
            if (::fchmod(file.get(), old->st_mode & 07777) != 0) {
                failure = errno;
                return Outcome::Failed;
            }
            FileDescriptor original(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
            if (original.get() < 0 || !copyAttributes(original.get(), file.get()))
                return Outcome::WouldLose;
        }
        if (::fsync(file.get()) != 0 || (failure = file.close())) {
            failure = failure ? failure : errno;
            return Outcome::Failed;
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            failure = errno;
            return Outcome::Failed;
        }
        return Outcome::Done;
    };
    const Outcome outcome = give();
    if (outcome != Outcome::Done)
        ::unlink(temporary.c_str());
    else
        posix::syncFolder(posix::folderOf(target));
    return outcome;
}

// The user's cache folder for backups, made when missing; empty when there
// is none.
std::string cacheFolder() {
    std::string folder;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        folder = cache;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        folder = std::string(home) + "/.cache";
    else
        return {};
    ::mkdir(folder.c_str(), 0700);
    folder += "/tavrix";
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    return folder;
}

// A complete, synced copy of `bytes` next to the target, else in the cache
// folder; empty when neither takes one.
std::string makeBackup(const std::string& target, std::string_view bytes) {
    for (const std::string& folder : {posix::folderOf(target), cacheFolder()}) {
        if (folder.empty())
            continue;
        std::string name;
        FileDescriptor file(
            createUnique(folder, posix::baseNameOf(target), ".backup-", 0600, name));
        if (file.get() < 0)
            continue;
        if (posix::writeAll(file.get(), bytes) == 0 && ::fsync(file.get()) == 0 &&
            file.close() == 0)
            return name;
        ::unlink(name.c_str());
    }
    return {};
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

// Writes `bytes` into the existing target: the old text goes to a backup
// first and comes back into the file when the write fails.
bool writeInPlace(const std::string& path, const std::string& target, std::string_view bytes,
                  std::string& error, FileIdentity* written) {
    FileDescriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        error = fileError("write", path, errno);
        return false;
    }
    std::string old;
    if (const int failure =
            posix::readAll(file.get(), old, static_cast<std::size_t>(maxSourceSize))) {
        error = fileError("write", path, failure);
        return false;
    }
    if (!S_ISREG(info.st_mode) || old.size() > static_cast<std::size_t>(maxSourceSize)) {
        error = fileError("write", path, "is not a key table source any more");
        return false;
    }
    const std::string backup = makeBackup(target, old);
    const auto dropBackup = [&] {
        if (!backup.empty()) {
            ::unlink(backup.c_str());
            posix::syncFolder(posix::folderOf(backup));
        }
    };
    if (const int failure = overwrite(file.get(), bytes)) {
        error = fileError("write", path, failure);
        if (overwrite(file.get(), old) == 0)
            dropBackup();
        else if (!backup.empty())
            error += "; the old text is kept in \"" + backup + "\"";
        return false;
    }
    dropBackup();
    if (written && ::fstat(file.get(), &info) == 0)
        *written = posix::identityOf(info, bytes);
    return true;
}

} // namespace

bool saveSourceLines(const std::string& path, const std::vector<std::string>& lines,
                     std::string& error, FileIdentity* written) {
    const std::string target = resolveTarget(path);
    // A file the user may not write stays protected, although the folder
    // would allow a rename over it.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        error = fileError("write", path, errno);
        return false;
    }
    const std::string bytes = joinSourceLines(lines);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    // A second name of the file would keep the old text after a rename.
    if (exists && info.st_nlink > 1)
        return writeInPlace(path, target, bytes, error, written);
    int failure = 0;
    switch (replaceAtomically(target, exists ? &info : nullptr, bytes, failure)) {
    case Outcome::Done:
        if (written && ::stat(target.c_str(), &info) == 0)
            *written = posix::identityOf(info, bytes);
        return true;
    case Outcome::WouldLose:
        return writeInPlace(path, target, bytes, error, written);
    case Outcome::Failed:
        break;
    }
    error = fileError("write", path, failure);
    return false;
}

} // namespace tavrix
