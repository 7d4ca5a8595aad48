#include "document/SourceFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix {
namespace {

std::string fileError(std::string_view verb, const std::string& path, std::string_view reason) {
    std::string text = "Cannot ";
    text.append(verb).append(" \"").append(path).append("\": ");
    text.append(reason);
    return text;
}

std::string fileError(std::string_view verb, const std::string& path, int errorNumber) {
    return fileError(verb, path, std::string_view(std::strerror(errorNumber)));
}

// Why `info` cannot be a key table source, or empty. A FIFO or a device
// would block the read or never end it; a huge file would only fill memory.
std::string notASource(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        return "is not a regular file";
    if (info.st_size > maxSourceSize) {
        const long long mebibytes = (info.st_size + (1 << 19)) >> 20;
        return "is too large to be a key table source (" + std::to_string(mebibytes) + " MiB)";
    }
    return {};
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    int get() const { return fd; }
    // Closes now; answers 0 or the errno of a failed close.
    int close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

// Answers 0 or the errno of the failed read.
// Reads to the end, or to `limit` bytes and one more: a file that grows
// while it is read cannot flood memory either.
int readAll(int fd, std::string& bytes, std::size_t limit) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0 || bytes.size() > limit)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// Answers 0 or the errno of the failed write.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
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

// The file a save really replaces: a symbolic link is followed to its target,
// so the link itself survives the rename.
std::string resolveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path; // a dangling link: the rename replaces the link
    return resolved;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a new, unique, hidden file in the target's folder; the process's
// umask applies. The target's name is shortened so the name stays valid.
int createTemporary(const std::string& target, std::string& name) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = folderOf(target);
    const std::string base = target.substr(target.rfind('/') + 1).substr(0, 200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (folder == "/" ? "" : folder) + "/." + base + ".tmp-" + std::to_string(::getpid()) +
               "-" + std::to_string(counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes, syncs and renames the temporary; answers 0 or the errno of the step
// that failed.
int replaceWith(const std::string& target, const std::string& temporary, int fd,
                std::string_view bytes) {
    FileDescriptor file(fd);
    if (const int failure = writeAll(fd, bytes))
        return failure;
    // A replaced file keeps its permissions and, where allowed, its owner.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only the owner may differ then; the text is what counts.
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return errno;
    }
    if (::fsync(fd) != 0)
        return errno;
    if (const int failure = file.close())
        return failure;
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return errno;
    // The rename itself lasts once the folder is synced; a folder that cannot
    // be synced leaves a file that is already whole.
    if (const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

} // namespace

std::vector<std::string> splitSourceText(std::string_view bytes) {
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

std::string joinSourceLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    return text;
}

std::optional<NulCut> findNulCut(std::string_view bytes) {
    const auto nul = bytes.find('\0');
    if (nul == std::string_view::npos ||
        bytes.find_first_not_of('\0', nul) == std::string_view::npos)
        return std::nullopt;
    const std::string_view before = bytes.substr(0, nul);
    const auto lineStart = before.find_last_of("\r\n");
    const std::string_view text =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    const bool atLineStart = text.empty();
    const std::vector<std::string> lines = splitSourceText(before);
    const int line = static_cast<int>(lines.size()) + (atLineStart ? 1 : 0);
    return NulCut{line, static_cast<int>(text.size()) + 1, std::string(text)};
}

bool loadSourceLines(const std::string& path, std::vector<std::string>& lines, std::string& error,
                     std::optional<NulCut>* cut) {
    // Looked at before it is opened, so that a FIFO is not opened at all; and
    // again once open, in case the path was swapped in between (O_NONBLOCK
    // keeps that open from waiting on a FIFO).
    const auto isSource = [&](int statResult, const struct stat& info) {
        const std::string refusal = statResult != 0 ? std::strerror(errno) : notASource(info);
        if (!refusal.empty())
            error = fileError("read", path, std::string_view(refusal));
        return refusal.empty();
    };
    struct stat info {};
    if (!isSource(::stat(path.c_str(), &info), info))
        return false;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        error = fileError("read", path, errno);
        return false;
    }
    if (!isSource(::fstat(file.get(), &info), info))
        return false;
    std::string bytes;
    if (const int failure = readAll(file.get(), bytes, static_cast<std::size_t>(maxSourceSize))) {
        error = fileError("read", path, failure);
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(maxSourceSize)) {
        error = fileError("read", path, "is too large to be a key table source");
        return false;
    }
    lines = splitSourceText(bytes);
    if (cut)
        *cut = findNulCut(bytes);
    return true;
}

bool saveSourceLines(const std::string& path, const std::vector<std::string>& lines,
                     std::string& error) {
    const std::string target = resolveTarget(path);
    // A file the user may not write stays protected, although the folder
    // would allow a rename over it.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        error = fileError("write", path, errno);
        return false;
    }
    std::string temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0) {
        error = fileError("write", path, errno);
        return false;
    }
    if (const int failure = replaceWith(target, temporary, fd, joinSourceLines(lines))) {
        ::unlink(temporary.c_str());
        error = fileError("write", path, failure);
        return false;
    }
    return true;
}

} // namespace tavrix
