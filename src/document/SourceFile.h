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

// What tells a file on disk from the same file changed by another program:
// its size, its modification time, and a hash of its bytes for when another
// program wrote the same size within the clock's resolution.
struct FileIdentity {
    long long size = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    std::size_t hash = 0;
    bool operator==(const FileIdentity&) const = default;
};

// On failure `error` reads, e.g., `Cannot read "/path/x.asm": No such file or
// directory`, and `lines` is left as it was. `cut`, when given, tells whether
// a NUL byte kept text from being loaded; `identity`, when given, receives
// the identity of the bytes read.
bool loadSourceLines(const std::string& path, std::vector<std::string>& lines, std::string& error,
                     std::optional<NulCut>* cut = nullptr, FileIdentity* identity = nullptr);

enum class DiskChange { None, Changed, Gone };
// Whether the file at `path` still is the one `known` describes. A file whose
// time changed but whose bytes did not is the same file; one that cannot be
// read any more counts as changed, one that no longer exists as gone.
DiskChange diskChangeSince(const std::string& path, const FileIdentity& known);

// Writes `lines` into the file at `path`. A symbolic link is followed, so the
// file it points to is the one written; a file without write permission is
// not written. Normally the file is replaced atomically: the text goes to a
// temporary file in the same folder, which gets the old file's permissions,
// owner, group and extended attributes (ACLs among them), is synced, and is
// renamed over the old file. Where that would lose something (a second hard
// link, an owner or an attribute the new file cannot get, a folder that takes
// no new files) the text is written into the existing file instead, after a
// backup copy of the old text (in the same folder, else the user's cache
// folder); a failed write puts the old text back. On failure the old file
// keeps its text, no temporary or backup is left unless the old text could
// not be put back, and `error` reads, e.g., `Cannot write "/path/x.asm":
// Permission denied`. `written`, when given, receives the identity of the
// file as saved.
bool saveSourceLines(const std::string& path, const std::vector<std::string>& lines,
                     std::string& error, FileIdentity* written = nullptr);

} // namespace tavrix
