#pragma once

// The comment block at the top of a key table file that names its table type
// and dates, finding the type of a file by its chip and matrix lines, and the
// one-line description of a table used in window captions.

#include "document/Clock.h"
#include "document/KeyTable.h"
#include "document/SourceFile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

extern const std::array<std::string_view, chipCount> chipNames;     // "Tavrix Bevra" ...
extern const std::array<std::string_view, matrixCount> matrixNames; // "8x8 Matrix" ...
inline constexpr std::string_view headerSeparator =
    ";=================================================";
inline constexpr std::string_view createdPrefix = "; Created: ";
inline constexpr std::string_view modifiedPrefix = "; Modified: ";
inline constexpr std::string_view layoutPrefix = "; Layout: ";

// Index of the first line that begins with prefix (exact, case-sensitive,
// nothing skipped), or -1.
int findLineStartingWith(const std::vector<std::string>& lines, std::string_view prefix);

// "; Tavrix Sylvo" or "; Tavrix Sylvo Combo"; "; 16x8 Matrix".
std::string chipLine(TableType type);
std::string matrixLine(Matrix matrix);

// Inserts the seven lines of a new block (separator, chip, matrix, Created,
// Modified, separator, empty line) before all others; both dates are one
// reading of the clock. `ends`, when given, are the lines' own line ends,
// kept in step: each line keeps its own, the lines added take the text's
// most common one.
void writeHeaderBlock(std::vector<std::string>& lines, TableType type, const Clock& clock,
                      LineEnds* ends = nullptr);

// After a change of type: replaces the chip, matrix and Modified lines and the
// separators of the existing block and keeps its Created line. Text without a
// whole block gets a complete new block at the top instead, and loses every
// chip and matrix line, so that the new type is the one a later detection finds.
// A line written in the place of one of the old block keeps that line's end.
void rewriteHeaderBlock(std::vector<std::string>& lines, TableType type, const Clock& clock,
                        LineEnds* ends = nullptr);

// The keyboard layout file the table is drawn with, as its "; Layout: " line
// names it (a path relative to the table's folder); empty when none.
std::string layoutOfTable(const std::vector<std::string>& lines);
// Names `path` in the "; Layout: " line, which replaces the one there or goes
// behind the Modified line of the header (behind the Created line, or on top,
// where there is none); an empty path removes the line. No other line moves.
void setLayoutOfTable(std::vector<std::string>& lines, const std::string& path,
                      LineEnds* ends = nullptr);

// The largest group and option number of a layout's alternatives.
inline constexpr int maxLayoutOption = 63;

// The options chosen in the layout's alternatives (split backspace, ISO
// Enter...), kept behind the path on the same line as
// "; Layout: sixty.json | options 0,1 2,1" (group,option from 0): entry g is
// group g's option, 0 for a group not named. Empty when none is chosen.
std::vector<int> layoutOptionsOfTable(const std::vector<std::string>& lines);
// Keeps `chosen` on the layout line; all of option 0 takes them off. Nothing
// changes without a layout line.
void setLayoutOptionsOfTable(std::vector<std::string>& lines, const std::vector<int>& chosen);

// Sets the table's type and Length from the chip and matrix lines and answers
// true; answers false and changes nothing when the lines name no type that
// exists (no chip line and no matrix line, or a combination without levels).
bool detectTableType(const std::vector<std::string>& lines, KeyTable& table);

// "Tavrix Sylvo Combo 16x8 Matrix - keys.asm"; fileName may carry a directory,
// which is dropped.
std::string tableDescription(TableType type, std::string_view fileName);
// "Tavrix Sylvo Combo 16x8 Matrix".
std::string tableTypeName(TableType type);

} // namespace tavrix
