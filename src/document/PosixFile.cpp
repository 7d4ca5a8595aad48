/*
 * Reads and writes whole files through POSIX calls, words their errors, and makes and finds hidden
 * files named after the process that created them. Reading checks the path, opens it, checks the
 * open descriptor and then reads under a size limit. hiddenStem, createUniqueFile and
 * filesLeftByGoneProcesses share one name format, stem, PID, dash, number, so a change to one must
 * be made in the others. Descriptors read here are held by FileDescriptor, which closes them on
 * early returns.
 */
#include "document/PosixFile.h"

#include "document/CoreText.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <signal.h>
#include <fcntl.h>
#include <functional>

namespace tavrix::posix {

// Appends to `bytes`, and the limit counts what was there before, so callers pass an empty string.
int readAll(int fd, std::string& bytes, std::size_t limit) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Passing the limit also returns 0; the caller has to compare the size to tell it from the
        // end of the file. The excess is at most one buffer.
        if (got == 0 || bytes.size() > limit)
            return 0;
        if (got < 0) {
            // A signal arrived before any data was read, so the read is simply tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool readRegularFile(const std::string& path, long long limit, TooLarge tooLarge,
                     std::string& bytes, std::string& error, struct stat* status) {
    // Used for both checks. The stat call is an argument, so it has run by the time errno is read
    // here.
    const auto readable = [&](int statResult, const struct stat& info) {
        std::string refusal;
        if (statResult != 0)
            refusal = std::strerror(errno);
        else if (!S_ISREG(info.st_mode))
            refusal = coreText("PosixFile", "is not a regular file");
        else if (info.st_size > limit)
            refusal = tooLarge(info.st_size);
        if (!refusal.empty())
            error = fileError("read", path, std::string_view(refusal));
        return refusal.empty();
    };
    struct stat info {};
    if (!readable(::stat(path.c_str(), &info), info))
        return false;
    // O_NONBLOCK keeps the open from waiting on a FIFO swapped in meanwhile.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        error = fileError("read", path, errno);
        return false;
    }
    // Overwrites `info` with the status of the file really opened, which is also what `status`
    // receives.
    if (!readable(::fstat(file.get(), &info), info))
        return false;
    if (const int failure = readAll(file.get(), bytes, static_cast<std::size_t>(limit))) {
        error = fileError("read", path, failure);
        return false;
    }
    // A file that grew during the read ends up here, as readAll reports no error for it; its full
    // size is unknown, hence nullopt.
    if (bytes.size() > static_cast<std::size_t>(limit)) {
        error = fileError("read", path, tooLarge(std::nullopt));
        return false;
    }
    if (status)
        *status = info;
    return true;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop drops what was taken and goes on with
        // the rest.
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

std::string fileError(std::string_view verb, const std::string& path, std::string_view reason) {
    // Whole sentences for the catalogue: a verb alone would not translate.
    std::string pattern;
    if (verb == "read")
        pattern = coreText("PosixFile", "Cannot read \"%1\": %2");
    else if (verb == "write")
        pattern = coreText("PosixFile", "Cannot write \"%1\": %2");
    else
        pattern = "Cannot " + std::string(verb) + " \"%1\": %2";
    return fillArguments(pattern, {path, reason});
}

std::string fileError(std::string_view verb, const std::string& path, int errorNumber) {
    // The explicit string_view selects the overload above, which builds its text before strerror's
    // buffer can be reused.
    return fileError(verb, path, std::string_view(std::strerror(errorNumber)));
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/x.asm" gives "/" and not an empty string; "/a/x.asm" gives "/a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

FileIdentity identityOf(const struct stat& info, std::string_view bytes) {
    // std::hash need not give the same value in another run of the program, so an identity is for
    // comparing within one run.
    return {static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
            static_cast<long long>(info.st_mtim.tv_nsec), std::hash<std::string_view>{}(bytes)};
}

int syncFolder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno;
    // Some file systems cannot sync a folder at all; that is no failure.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

std::string resolveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path; // a dangling link: the write replaces the link
    return resolved;
}

std::string hiddenStem(const std::string& base, std::string_view kind) {
    // 1 dot, 200 bytes of name and 8 of ".backup-" make 209, which leaves room for the PID and
    // number within the usual 255-byte limit.
    std::string stem = "." + base.substr(0, 200);
    stem.append(kind);
    return stem;
}

int createUniqueFile(const std::string& folder, const std::string& stem, std::string& name) {
    // Shared by all threads, so two calls in one process get different numbers.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (folder == "/" ? "" : folder) + "/" + stem + std::to_string(::getpid()) + "-" +
               std::to_string(counter++);
        // O_EXCL makes the open fail on an existing name, even a symbolic link, so no other file
        // is ever overwritten.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // Only a taken name is worth another number; any other error would come back, so it goes
        // to the caller with errno intact.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

namespace {

// The PID of a name "<stem>PID-N", or 0 when the name is not of that shape.
long pidOfName(std::string_view name, std::string_view stem) {
    if (name.size() <= stem.size() || name.substr(0, stem.size()) != stem)
        return 0;
    name.remove_prefix(stem.size());
    long pid = 0;
    const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // Zero and negative numbers are refused because kill() takes them as process groups. After the
    // stem, "812-3" gives 812, while "812", "812-" and "812-x" give 0.
    if (failure != std::errc() || end == name.data() + name.size() || *end != '-' || pid <= 0)
        return 0;
    for (const char* digit = end + 1; digit < name.data() + name.size(); ++digit)
        if (*digit < '0' || *digit > '9')
            return 0;
    return end + 1 < name.data() + name.size() ? pid : 0;
}

bool processGone(long pid) {
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it runs under
    // another user, so only ESRCH counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

std::vector<std::string> filesLeftByGoneProcesses(const std::string& folder,
                                                  const std::string& stem) {
    std::vector<std::pair<long long, std::string>> found;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return {};
    while (const dirent* entry = ::readdir(listing)) {
        const long pid = pidOfName(entry->d_name, stem);
        if (pid == 0 || !processGone(pid))
            continue;
        const std::string path = (folder == "/" ? "" : folder) + "/" + entry->d_name;
        struct stat info {};
        // lstat does not follow links, so a symbolic link is passed over, as are files of other
        // users.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid())
            found.emplace_back(info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec, path);
    }
    ::closedir(listing);
    // Pairs sort by modification time in nanoseconds first, then by path when times are equal.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& [time, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

} // namespace tavrix::posix
