#pragma once

// Key table source files as lists of lines. The lines are the file's raw
// 8-bit bytes, never decoded, so that every byte the editor does not rewrite
// comes back as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// The line ends a text had, so that a save writes each line back with its
// own: `ends[i]` is line i's ("\r\n", "\n" or "\r"; empty for a last line
// with none). Lines beyond `ends`, such as appended data lines, take
// `common`, the text's most frequent end. Without `finalEnd` the last line
// has none.
struct LineEnds {
    std::vector<std::string> ends;
    std::string common = "\r\n";
    bool finalEnd = true;

    friend bool operator==(const LineEnds&, const LineEnds&) = default;
};

// CR LF, a lone CR and a lone LF each end a line. A line end at the very end
// of the text starts no further line. Every other byte, a NUL too, stays in
// its line, so that a save gives it back. `ends`, when given, receives the
// line ends.
std::vector<std::string> splitSourceText(std::string_view bytes, LineEnds* ends = nullptr);

// Every line followed by its end from `ends`; with the default, CR LF after
// every line, the last one too.
std::string joinSourceLines(const std::vector<std::string>& lines, const LineEnds& ends = {});

// Where the first NUL byte stands: line and column from 1, and the line's
// text up to the NUL. No number starts with a NUL, so a reader that meets one
// may read the text around it otherwise than the user thinks.
struct NulByte {
    int line = 0;
    int column = 0;
    std::string lineText;
};
std::optional<NulByte> findNulByte(std::string_view bytes);

// A key table source is a regular file of at most this many bytes; anything
// else is refused before a byte is read.
inline constexpr long long maxSourceSize = 16LL * 1024 * 1024;
// "is too large to be a key table source (17 MiB)": the size a file has on
// disk, rounded; a file that grew while it was read has none to name.
std::string tooLargeForASource(std::optional<long long> size);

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
// the text holds a NUL byte; `identity`, when given, receives
// the identity of the bytes read; `ends`, when given, the line ends.
bool loadSourceLines(const std::string& path, std::vector<std::string>& lines, std::string& error,
                     std::optional<NulByte>* nul = nullptr, FileIdentity* identity = nullptr,
                     LineEnds* ends = nullptr);

enum class DiskChange { None, Changed, Gone };
// Whether the file at `path` still is the one `known` describes. A file whose
// time changed but whose bytes did not is the same file; one that cannot be
// read any more counts as changed, one that no longer exists as gone.
DiskChange diskChangeSince(const std::string& path, const FileIdentity& known);

} // namespace tavrix
