#include "document/SourceFile.h"

#include "document/PosixFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix {
namespace {

using posix::fileError;
using posix::FileDescriptor;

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

// The bytes of a key table source, read without blocking on what is none.
bool loadSourceBytes(const std::string& path, std::string& bytes, std::string& error,
                     FileIdentity* identity) {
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
    if (const int failure =
            posix::readAll(file.get(), bytes, static_cast<std::size_t>(maxSourceSize))) {
        error = fileError("read", path, failure);
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(maxSourceSize)) {
        error = fileError("read", path, "is too large to be a key table source");
        return false;
    }
    if (identity)
        *identity = posix::identityOf(info, bytes);
    return true;
}

} // namespace

std::vector<std::string> splitSourceText(std::string_view bytes) {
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

std::optional<NulByte> findNulByte(std::string_view bytes) {
    const auto nul = bytes.find('\0');
    if (nul == std::string_view::npos)
        return std::nullopt;
    const std::string_view before = bytes.substr(0, nul);
    const auto lineStart = before.find_last_of("\r\n");
    const std::string_view text =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    const bool atLineStart = text.empty();
    const std::vector<std::string> lines = splitSourceText(before);
    const int line = static_cast<int>(lines.size()) + (atLineStart ? 1 : 0);
    return NulByte{line, static_cast<int>(text.size()) + 1, std::string(text)};
}

bool loadSourceLines(const std::string& path, std::vector<std::string>& lines, std::string& error,
                     std::optional<NulByte>* nul, FileIdentity* identity) {
    std::string bytes;
    if (!loadSourceBytes(path, bytes, error, identity))
        return false;
    lines = splitSourceText(bytes);
    if (nul)
        *nul = findNulByte(bytes);
    return true;
}

DiskChange diskChangeSince(const std::string& path, const FileIdentity& known) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? DiskChange::Gone : DiskChange::Changed;
    if (S_ISREG(info.st_mode) && info.st_size == known.size &&
        info.st_mtim.tv_sec == known.modifiedSeconds &&
        info.st_mtim.tv_nsec == known.modifiedNanoseconds)
        return DiskChange::None;
    std::string bytes, error;
    FileIdentity now;
    if (!loadSourceBytes(path, bytes, error, &now) || now.hash != known.hash ||
        now.size != known.size)
        return DiskChange::Changed;
    return DiskChange::None;
}

} // namespace tavrix
