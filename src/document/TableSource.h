#pragma once

// Reading a key table from the data directives of its assembler source, and
// writing the image back into the very same numbers: each number keeps its
// notation, everything else on its line stays byte for byte, bytes that no
// number covers are appended as data lines and the Modified date is renewed.

#include "document/Clock.h"
#include "document/KeyTable.h"
#include "document/Reporter.h"
#include "document/SourceFile.h"

#include <string>
#include <vector>

namespace tavrix {

// Result codes of a scan.
inline constexpr int scanOk = 0;
inline constexpr int scanWrongNumber = -1;
inline constexpr int scanUnknownSize = -5;

// Read mode fills table.Bytes below table.Length from the numbers (nothing
// else of the image is touched); write mode writes the image into the lines.
// Both recompute macrosInUse. Errors and warnings go to the reporter one by
// one; an error stops the scan. The type and Length must be set before.
// A number whose value stays keeps its text; a changed one keeps its
// notation, the case of its letters and its width where the value fits. A
// write that puts a header block on top keeps `ends`, the lines' own line
// ends, in step with the lines.
int scanTableSource(std::vector<std::string>& lines, KeyTable& table, bool readMode,
                    Reporter& reporter, const Clock& clock, LineEnds* ends = nullptr);

// A line with a data directive, as a read finds it.
struct DataLine {
    int line = 0;          // from 1
    int size = 0;          // bytes per number
    int numbers = 0;       // how many numbers the line holds
    long long offset = 0;  // the table's byte its first number starts at
    int column = 0;        // from 1, where its numbers start
    bool labelled = false; // whether a label stands ahead of its directive
};
// The data lines of `lines` in order, up to a line a read stops at.
std::vector<DataLine> readDataLines(const std::vector<std::string>& lines);

// Appends "\tdb   $XX, $XX, ..." lines, eight bytes to a line, for the image
// bytes start .. start + count - 1 (the part inside the image). A first digit
// A..F gets a 0 ahead of it ("$0FF") unless `zeroBeforeLetter` is false ("$FF"),
// for a file that writes its own "$" numbers so.
void appendDataLines(std::vector<std::string>& lines, const KeyTable& table, int start, int count,
                     bool zeroBeforeLetter = true);

} // namespace tavrix
