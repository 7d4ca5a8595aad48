/*
 * Reads the small pieces of one source line and words the messages about it. The readers share
 * nothing but the caller's `pos`: one starts where the last one stopped, so a line is taken apart
 * by skipping blanks, a label and more blanks before readDataSize looks for a directive. Past the
 * end charAt gives -1, which no test here accepts, so the loops need no length check of their own.
 */
#include "document/SourceScanner.h"

#include "document/CoreText.h"

namespace tavrix {
namespace {

bool isBlank(int c) {
    return c == ' ' || c == '\t';
}
bool isLetter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDecimalDigit(int c) {
    return c >= '0' && c <= '9';
}
bool isIdentifierStart(int c) {
    return isLetter(c) || c == '_';
}
bool isIdentifierChar(int c) {
    return isIdentifierStart(c) || isDecimalDigit(c);
}

// Value of a digit in base 16, or -1 for any other character.
int hexDigitValue(int c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int digitValue(int c, std::uint32_t base) {
    const int digit = hexDigitValue(c);
    // 'A' is 10: a digit in base 16, but -1 in base 10, so a decimal number ends there.
    return digit >= 0 && static_cast<std::uint32_t>(digit) < base ? digit : -1;
}

// The one shape of the three number readers; unsigned arithmetic wraps.
int readDigits(std::string_view line, int& pos, std::uint32_t& value, std::uint32_t base) {
    value = 0;
    const int start = pos;
    // "1F" in base 16 gives 1, then 1 * 16 + 15 = 31. Overflow is no error: "123456789" keeps its
    // last eight digits, 0x23456789.
    for (int digit; (digit = digitValue(charAt(line, pos), base)) >= 0; ++pos)
        value = value * base + static_cast<std::uint32_t>(digit);
    return pos > start ? 0 : -1;
}

} // namespace

void skipBlanks(std::string_view line, int& pos) {
    while (isBlank(charAt(line, pos)))
        ++pos;
}

bool isCommentAt(std::string_view line, int pos) {
    const int c = charAt(line, pos);
    return c == ';' || (c == '/' && charAt(line, pos + 1) == '/');
}

void skipLabel(std::string_view line, int& pos) {
    if (!isIdentifierStart(charAt(line, pos)))
        return;
    // A copy moves ahead, because only the colon proves a label. In "DB 5" the scan passes "DB"
    // and the blank, finds '5', and leaves pos on the directive for readDataSize.
    int p = pos + 1;
    while (isIdentifierChar(charAt(line, p)))
        ++p;
    skipBlanks(line, p);
    if (charAt(line, p) == ':')
        pos = p + 1;
}

int readDataSize(std::string_view line, int& pos) {
    const int first = charAt(line, pos);
    if (first != 'D' && first != 'd')
        return 0;
    int size = 0;
    switch (charAt(line, pos + 1)) {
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
    // What follows the two characters is not looked at: "dbase" gives 1 with pos on its 'a', so a
    // caller that cares must test the next character.
    pos += 2;
    return size;
}

int readHexNumber(std::string_view line, int& pos, std::uint32_t& value) {
    const int error = readDigits(line, pos, value, 16);
    // For "1Fh" the digits stop at 'h', which is stepped over, so the caller goes on behind the
    // suffix.
    const int c = charAt(line, pos);
    if (c == 'h' || c == 'H')
        ++pos;
    return error;
}

int readDecimalNumber(std::string_view line, int& pos, std::uint32_t& value) {
    return readDigits(line, pos, value, 10);
}

int readBinaryNumber(std::string_view line, int& pos, std::uint32_t& value) {
    return readDigits(line, pos, value, 2);
}

std::string sourceMessageText(std::string_view kind, std::string_view message, int lineNumber,
                              std::string_view lineText, int column) {
    // The kind stays as the reader names it in data (the tool's JSON); the
    // user reads it in the catalogue's words.
    std::string shownKind(kind);
    if (kind == "ERROR")
        shownKind = coreText("SourceScanner", "ERROR");
    else if (kind == "WARNING")
        shownKind = coreText("SourceScanner", "WARNING");
    if (lineNumber <= 0)
        return fillArguments(coreText("SourceScanner", "%1: %2"), {shownKind, message});
    return fillArguments(
        coreText("SourceScanner", "%1: %2 at %3:%4 [%5]"),
        {shownKind, message, std::to_string(lineNumber), std::to_string(column), lineText});
}

void reportSourceMessage(Reporter& reporter, std::string_view kind, std::string_view message,
                         int lineNumber, std::string_view lineText, int column, long long offset) {
    // The parts go over separately and the kind untranslated; sourceMessageText is not called
    // here.
    reporter.showSourceMessage({kind, message, lineNumber, column, lineText, offset});
}

std::string compilerStyleHeading(std::string_view file, const SourceMessage& message) {
    std::string text(file);
    // With no file name and no line the text starts at the kind, without a stray separator.
    if (message.line > 0) {
        if (!text.empty())
            text += ':';
        text += std::to_string(message.line) + ':' + std::to_string(message.column);
    }
    if (!text.empty())
        text += ": ";
    // Only A to Z are lowered, by arithmetic, so the locale has no say.
    for (char c : message.kind)
        text += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text.append(": ").append(message.text);
}

std::string withTabsExpanded(std::string_view line, int column, int& shownColumn, int tabWidth) {
    std::string shown;
    shown.reserve(line.size());
    shownColumn = column;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Taken before the character is appended, so a tab's column maps to the first of its
        // blanks.
        if (static_cast<int>(i) + 1 == column)
            shownColumn = static_cast<int>(shown.size()) + 1;
        // With 3 columns shown and a width of 8 a tab adds 5 blanks, with 8 shown it adds 8.
        // tabWidth must be above 0, as it divides here.
        if (line[i] == '\t')
            shown.append(static_cast<std::size_t>(tabWidth) - shown.size() % tabWidth, ' ');
        else
            shown += line[i];
    }
    // A column behind the text keeps its distance from the end: a tab and "ab" show as 10 columns,
    // so column 4 of that 3-character line becomes 10 + 4 - 3 = 11.
    if (column > static_cast<int>(line.size()))
        shownColumn = static_cast<int>(shown.size()) + column - static_cast<int>(line.size());
    return shown;
}

} // namespace tavrix
