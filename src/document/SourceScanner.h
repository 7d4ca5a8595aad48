#pragma once

// The character-level pieces of reading one line of a key table source:
// blanks, comments, labels, data directive keywords and numbers, and the text
// of a message about a line. No expressions, no instructions, no locale.
//
// Positions are 1-based: 1 is the first character, length + 1 the end of the
// line. Every reader moves `pos` forward only.

#include "document/Reporter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrix {

// The character at a 1-based position as 0..255, or -1 outside the line, so
// that every character-class test is false there.
inline int charAt(std::string_view line, int pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) > line.size())
        return -1;
    return static_cast<unsigned char>(line[static_cast<std::size_t>(pos) - 1]);
}

inline bool isHexDigit(int c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Moves pos over spaces and tabs; a position past the end stays where it is.
void skipBlanks(std::string_view line, int& pos);

// ";" or "//" starts a comment that runs to the end of the line.
bool isCommentAt(std::string_view line, int pos);

// Steps over "identifier [blanks] :" when the line holds one at pos;
// otherwise pos is left unchanged.
void skipLabel(std::string_view line, int& pos);

// Bytes per number of the data directive at pos: db/dl 1, dw 2, d3 3, dd 4,
// in any case, 0 when none. Only the two keyword characters are consumed.
int readDataSize(std::string_view line, int& pos);

// Digits at pos into value (wrapping modulo 2^32). Return 0 when at least one
// digit was read, -1 when none was. The hex reader also steps over one "h"
// or "H" behind the digits.
int readHexNumber(std::string_view line, int& pos, std::uint32_t& value);
int readDecimalNumber(std::string_view line, int& pos, std::uint32_t& value);
int readBinaryNumber(std::string_view line, int& pos, std::uint32_t& value);

// "KIND: message at line:column [line text]"; "KIND: message" for line 0,
// a message about the whole file.
std::string sourceMessageText(std::string_view kind, std::string_view message, int lineNumber,
                              std::string_view lineText, int column);
// Hands that text to the reporter as one message; `offset` is the table's
// byte it is about, -1 for none.
void reportSourceMessage(Reporter& reporter, std::string_view kind, std::string_view message,
                         int lineNumber, std::string_view lineText, int column,
                         long long offset = -1);

// "FILE:LINE:COLUMN: error: TEXT" as compilers name a place, so that
// editors jump to it; "FILE: warning: TEXT" for a message about the whole
// file; without a file name it starts at LINE. The kind is written in
// lower case.
std::string compilerStyleHeading(std::string_view file, const SourceMessage& message);

// A line as a terminal or a message box shows it: each tab becomes the
// blanks up to the next stop of every `tabWidth` columns, so that a mark
// under `column` (from 1) stands under its character; `shownColumn`
// receives where that column went.
std::string withTabsExpanded(std::string_view line, int column, int& shownColumn, int tabWidth = 8);

} // namespace tavrix
