/*
 * Loads key table sources as raw lines, joins them again with their own line ends, and tells
 * whether a file on disk has changed. Loading goes through loadSourceBytes, which applies the size
 * limit and takes the identity from the same read, so text and identity belong together.
 * splitSourceText records one end for each line, and joinSourceLines uses that list by index.
 * diskChangeSince later compares the stored identity with the file.
 */
#include "document/SourceFile.h"

#include "document/CoreText.h"
#include "document/PosixFile.h"

#include <algorithm>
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
    // `info` is filled from the open descriptor, so the identity's size and time are those of the
    // file that was read.
    if (!posix::readRegularFile(path, maxSourceSize, tooLargeForASource, bytes, error, &info))
        return false;
    if (identity)
        *identity = posix::identityOf(info, bytes);
    return true;
}

} // namespace

std::string tooLargeForASource(std::optional<long long> size) {
    if (!size)
        return coreText("SourceFile", "is too large to be a key table source");
    // Adding half a MiB (1 << 19) before the shift rounds to the nearest: 17.5 MiB gives 18, a
    // little less gives 17.
    return fillArguments(coreText("SourceFile", "is too large to be a key table source (%1 MiB)"),
                         {coreNumber((*size + (1 << 19)) >> 20)});
}

std::vector<std::string> splitSourceText(std::string_view bytes, LineEnds* ends) {
    std::vector<std::string> lines;
    std::vector<std::string> lineEnds;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            // An empty end keeps both lists the same length and marks a last line without an end.
            lineEnds.emplace_back();
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        // CR LF is taken as one end; LF CR stays two, with an empty line between them. "a\r\nb"
        // gives the lines "a" and "b" with the ends CR LF and none.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
        lineEnds.emplace_back(bytes.substr(end, start - end));
    }
    if (ends) {
        // Lines the writer adds take the end most lines have; a tie, or a
        // text with no end at all, keeps CR LF, which every assembler reads.
        LineEnds found;
        int best = 0;
        for (const char* candidate : {"\r\n", "\n", "\r"}) {
            const int count = static_cast<int>(
                std::count(lineEnds.begin(), lineEnds.end(), std::string_view(candidate)));
            // Only a strictly higher count replaces the earlier candidate, so two CR LF against
            // two LF keep CR LF.
            if (count > best) {
                best = count;
                found.common = candidate;
            }
        }
        // An empty text counts as having a final end, so lines added to it are all ended.
        found.finalEnd = lineEnds.empty() || !lineEnds.back().empty();
        found.ends = std::move(lineEnds);
        *ends = std::move(found);
    }
    return lines;
}

std::string joinSourceLines(const std::vector<std::string>& lines, const LineEnds& ends) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text.append(lines[i]);
        if (i + 1 == lines.size() && !ends.finalEnd)
            break;
        // A last line that had no end gets one when lines were added behind it.
        const bool own = i < ends.ends.size() && !ends.ends[i].empty();
        text.append(own ? ends.ends[i] : ends.common);
    }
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
                     std::optional<NulByte>* nul, FileIdentity* identity, LineEnds* ends) {
    std::string bytes;
    if (!loadSourceBytes(path, bytes, error, identity))
        return false;
    // Reached only after a successful read, so a failed load leaves the caller's lines and ends
    // untouched.
    lines = splitSourceText(bytes, ends);
    if (nul)
        *nul = findNulByte(bytes);
    return true;
}

DiskChange diskChangeSince(const std::string& path, const FileIdentity& known) {
    struct stat info {};
    // ENOTDIR means a folder on the path is no longer a folder, so the file is gone too. Other
    // errors, such as a denied access, say nothing about that and count as changed.
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? DiskChange::Gone : DiskChange::Changed;
    // Equal size and time answer without reading the file.
    if (S_ISREG(info.st_mode) && info.st_size == known.size &&
        info.st_mtim.tv_sec == known.modifiedSeconds &&
        info.st_mtim.tv_nsec == known.modifiedNanoseconds)
        return DiskChange::None;
    std::string bytes, error;
    FileIdentity now;
    // The time differs, so the bytes decide: a file merely touched, or rewritten with the same
    // text, is still None.
    if (!loadSourceBytes(path, bytes, error, &now) || now.hash != known.hash ||
        now.size != known.size)
        return DiskChange::Changed;
    return DiskChange::None;
}

} // namespace tavrix
