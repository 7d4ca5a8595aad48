#include "SourceScanner.h"

namespace tavrix {
namespace {

bool IsBlank(int c) {
    return c == ' ' || c == '\t';
}
bool IsLetter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDecimalDigit(int c) {
    return c >= '0' && c <= '9';
}
bool IsIdentifierStart(int c) {
    return IsLetter(c) || c == '_';
}
bool IsIdentifierChar(int c) {
    return IsIdentifierStart(c) || IsDecimalDigit(c);
}

// Value of a digit in base 16, or -1 for any other character.
int HexDigitValue(int c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int DigitValue(int c, std::uint32_t base) {
    const int digit = HexDigitValue(c);
    return digit >= 0 && static_cast<std::uint32_t>(digit) < base ? digit : -1;
}

// The one shape of the three number readers; unsigned arithmetic wraps.
int ReadDigits(std::string_view line, int& pos, std::uint32_t& value, std::uint32_t base) {
    value = 0;
    const int start = pos;
    for (int digit; (digit = DigitValue(CharAt(line, pos), base)) >= 0; ++pos)
        value = value * base + static_cast<std::uint32_t>(digit);
    return pos > start ? 0 : -1;
}

} // namespace

void SkipBlanks(std::string_view line, int& pos) {
    while (IsBlank(CharAt(line, pos)))
        ++pos;
}

bool IsCommentAt(std::string_view line, int pos) {
    const int c = CharAt(line, pos);
    return c == ';' || (c == '/' && CharAt(line, pos + 1) == '/');
}

void SkipLabel(std::string_view line, int& pos) {
    if (!IsIdentifierStart(CharAt(line, pos)))
        return;
    int p = pos + 1;
    while (IsIdentifierChar(CharAt(line, p)))
        ++p;
    SkipBlanks(line, p);
    if (CharAt(line, p) == ':')
        pos = p + 1;
}

int ReadDataSize(std::string_view line, int& pos) {
    const int first = CharAt(line, pos);
    if (first != 'D' && first != 'd')
        return 0;
    int size = 0;
    switch (CharAt(line, pos + 1)) {
    case 'B':
    case 'b':
    case 'L':
    case 'l':
        size = 1;
        break;
    case 'W':
    case 'w':
        size = 2;
        break;
    case '3':
        size = 3;
        break;
    case 'D':
    case 'd':
        size = 4;
        break;
    default:
        return 0;
    }
    pos += 2;
    return size;
}

int ReadHexNumber(std::string_view line, int& pos, std::uint32_t& value) {
    const int error = ReadDigits(line, pos, value, 16);
    const int c = CharAt(line, pos);
    if (c == 'h' || c == 'H')
        ++pos;
    return error;
}

int ReadDecimalNumber(std::string_view line, int& pos, std::uint32_t& value) {
    return ReadDigits(line, pos, value, 10);
}

int ReadBinaryNumber(std::string_view line, int& pos, std::uint32_t& value) {
    return ReadDigits(line, pos, value, 2);
}

std::string SourceMessageText(std::string_view kind, std::string_view message, int lineNumber,
                              std::string_view lineText, int column) {
    std::string text;
    text.reserve(kind.size() + message.size() + lineText.size() + 32);
    text.append(kind).append(": ").append(message);
    text.append(" at ").append(std::to_string(lineNumber)).append(":");
    text.append(std::to_string(column)).append(" [").append(lineText).append("]");
    return text;
}

void ReportSourceMessage(TReporter& reporter, std::string_view kind, std::string_view message,
                         int lineNumber, std::string_view lineText, int column) {
    reporter.ShowMessage(SourceMessageText(kind, message, lineNumber, lineText, column));
}

} // namespace tavrix
