#pragma once

// Reading a key table from the data directives of its assembler source, and
// writing the image back into the very same numbers: each number keeps its
// notation, everything else on its line stays byte for byte, bytes that no
// number covers are appended as data lines and the Modified date is renewed.

#include "Clock.h"
#include "Reporter.h"
#include "TableTypes.h"

#include <string>
#include <vector>

namespace tavrix {

// Result codes of a scan.
inline constexpr int ScanOk = 0;
inline constexpr int ScanWrongNumber = -1;
inline constexpr int ScanUnknownSize = -5;

// Read mode fills table.Bytes below table.Length from the numbers (nothing
// else of the image is touched); write mode writes the image into the lines.
// Both recompute MacrosInUse. Errors and warnings go to the reporter one by
// one; an error stops the scan. The type and Length must be set before.
int ScanTableSource(std::vector<std::string>& lines, TKeyTable& table, bool readMode,
                    TReporter& reporter, const TClock& clock);

// Appends "\tdb   $XX, $XX, ..." lines, eight bytes to a line, for the image
// bytes start .. start + count - 1 (the part inside the image).
void AppendDataLines(std::vector<std::string>& lines, const TKeyTable& table, int start, int count);

} // namespace tavrix
