#pragma once

// Key table source files as lists of lines. The lines are the file's raw
// 8-bit bytes, never decoded, so that every byte the editor does not rewrite
// comes back as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// CR LF, a lone CR and a lone LF each end a line; a NUL ends the text. A line
// end at the very end of the text starts no further line.
std::vector<std::string> splitSourceText(std::string_view bytes);

// Every line followed by CR LF, the last one too.
std::string joinSourceLines(const std::vector<std::string>& lines);

// Where a NUL byte cut the text short, when anything but NULs followed it:
// line and column from 1, and the line's text up to the NUL.
struct NulCut {
    int line = 0;
    int column = 0;
    std::string lineText;
};
std::optional<NulCut> findNulCut(std::string_view bytes);

// A key table source is a regular file of at most this many bytes; anything
// else is refused before a byte is read.
inline constexpr long long maxSourceSize = 16LL * 1024 * 1024;

// On failure `error` reads, e.g., `Cannot read "/path/x.asm": No such file or
// directory`, and `lines` is left as it was. `cut`, when given, tells whether
// a NUL byte kept text from being loaded.
bool loadSourceLines(const std::string& path, std::vector<std::string>& lines, std::string& error,
                     std::optional<NulCut>* cut = nullptr);

// Replaces the file atomically: the text goes to a temporary file in the same
// folder, which is synced and then renamed over the target, keeping the
// target's permissions. A symbolic link is followed, so the file it points to
// is the one replaced. A file without write permission is not replaced. On failure the old file is
// untouched, no temporary is left, and `error` reads, e.g., `Cannot write "/path/x.asm": Permission
// denied`.
bool saveSourceLines(const std::string& path, const std::vector<std::string>& lines,
                     std::string& error);

} // namespace tavrix
