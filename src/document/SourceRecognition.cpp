#include "document/SourceRecognition.h"

#include "document/CoreText.h"
#include "document/SourceScanner.h"

#include <algorithm>

namespace tavrix {
namespace {

// Only the start of a file is searched for binary data, as other tools do:
// a table whose text holds a NUL further down is still a table.
constexpr std::size_t binaryProbe = 1024;

enum class LineKind { Nothing, Data, Other };

bool isWordChar(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

LineKind kindOf(const std::string& line) {
    int pos = 1;
    skipBlanks(line, pos);
    if (charAt(line, pos) < 0 || isCommentAt(line, pos))
        return LineKind::Nothing;
    skipLabel(line, pos);
    skipBlanks(line, pos);
    if (charAt(line, pos) < 0 || isCommentAt(line, pos))
        return LineKind::Nothing;
    // "dbase" or "dword" in prose is no directive, though a read would take
    // its first two letters for one.
    if (readDataSize(line, pos) > 0 && !isWordChar(charAt(line, pos)))
        return LineKind::Data;
    return LineKind::Other;
}

} // namespace

std::string notTableSourceReason(const std::vector<std::string>& lines) {
    bool data = false, other = false, binary = false;
    std::size_t offset = 0;
    for (const std::string& line : lines) {
        const LineKind kind = kindOf(line);
        // From the first data line on the text is a table's: a NUL among its
        // lines is kept and warned about. One ahead of them is a binary file's.
        if (kind == LineKind::Data) {
            data = true;
            break;
        }
        other = other || kind == LineKind::Other;
        if (offset < binaryProbe)
            binary = binary || line.find('\0') < std::min(line.size(), binaryProbe - offset);
        offset += line.size() + 1;
    }
    if (!data && other)
        return coreText("SourceRecognition", "no data lines found");
    if (binary)
        return coreText("SourceRecognition", "binary data");
    return {};
}

std::string notTableSourceText(const std::string& reason) {
    return fillArguments(coreText("SourceRecognition", "not a key table source (%1)"), {reason});
}

} // namespace tavrix
