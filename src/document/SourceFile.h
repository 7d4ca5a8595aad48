#pragma once

// Key table source files as lists of lines. The lines are the file's raw
// 8-bit bytes, never decoded, so that every byte the editor does not rewrite
// comes back as it was.

#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// CR LF, a lone CR and a lone LF each end a line; a NUL ends the text. A line
// end at the very end of the text starts no further line.
std::vector<std::string> SplitSourceText(std::string_view bytes);

// Every line followed by CR LF, the last one too.
std::string JoinSourceLines(const std::vector<std::string>& lines);

// On failure `error` reads, e.g., `Cannot read "/path/x.asm": No such file or
// directory`, and `lines` is left as it was.
bool LoadSourceLines(const std::string& path, std::vector<std::string>& lines, std::string& error);

// Replaces the file atomically: the text goes to a temporary file in the same
// folder, which is synced and then renamed over the target, keeping the
// target's permissions. A symbolic link is followed, so the file it points to
// is the one replaced. A file without write permission is not replaced. On failure the old file is
// untouched, no temporary is left, and `error` reads, e.g., `Cannot write "/path/x.asm": Permission
// denied`.
bool SaveSourceLines(const std::string& path, const std::vector<std::string>& lines,
                     std::string& error);

} // namespace tavrix
