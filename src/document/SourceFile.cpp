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

bool loadSourceBytes(const std::string& path, std::string& bytes, std::string& error,
                     FileIdentity* identity) {
    struct stat info {};
    if (!posix::readRegularFile(path, maxSourceSize, tooLargeForASource, bytes, error, &info))
        return false;
    if (identity)
        *identity = posix::identityOf(info, bytes);
    return true;
}

} // namespace

std::string tooLargeForASource(std::optional<long long> size) {
    std::string text = "is too large to be a key table source";
    if (size)
        text += " (" + std::to_string((*size + (1 << 19)) >> 20) + " MiB)";
    return text;
}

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
