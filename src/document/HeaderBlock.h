#pragma once

// The comment block at the top of a key table file that names its table type
// and dates, finding the type of a file by its chip and matrix lines, and the
// one-line description of a table used in window captions.

#include "Clock.h"
#include "TableTypes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

extern const std::array<std::string_view, ChipCount> ChipNames;     // "Tavrix Bevra" ...
extern const std::array<std::string_view, MatrixCount> MatrixNames; // "8x8 Matrix" ...
inline constexpr std::string_view HeaderSeparator =
    ";=================================================";
inline constexpr std::string_view CreatedPrefix = "; Created: ";
inline constexpr std::string_view ModifiedPrefix = "; Modified: ";

// Index of the first line that begins with prefix (exact, case-sensitive,
// nothing skipped), or -1.
int FindLineStartingWith(const std::vector<std::string>& lines, std::string_view prefix);

// "; Tavrix Sylvo" or "; Tavrix Sylvo Combo"; "; 16x8 Matrix".
std::string ChipLine(TTableType type);
std::string MatrixLine(TTavrixMatrix matrix);

// Inserts the seven lines of a new block (separator, chip, matrix, Created,
// Modified, separator, empty line) before all others; both dates are one
// reading of the clock.
void WriteHeaderBlock(std::vector<std::string>& lines, TTableType type, const TClock& clock);

// After a change of type: replaces the chip, matrix and Modified lines and the
// separators of the existing block and keeps its Created line. Text without a
// whole block gets a complete new block at the top instead, and loses every
// chip and matrix line, so that the new type is the one a later detection finds.
void RewriteHeaderBlock(std::vector<std::string>& lines, TTableType type, const TClock& clock);

// Sets the table's type and Length from the chip and matrix lines and answers
// true; answers false and changes nothing when the lines name no type that
// exists (no chip line and no matrix line, or a combination without levels).
bool DetectTableType(const std::vector<std::string>& lines, TKeyTable& table);

// "Tavrix Sylvo Combo 16x8 Matrix - keys.asm"; fileName may carry a directory,
// which is dropped.
std::string TableDescription(TTableType type, std::string_view fileName);

} // namespace tavrix
