#pragma once

// What the commands of tavrix-table share: the exit statuses, the reporter
// that prints the core's messages on stderr, the clock behind the header
// dates, and opening a table as the editor's File, Open does.

#include "Clock.h"
#include "KeyGrid.h"
#include "Reporter.h"
#include "TableDocument.h"
#include "TableToolArgs.h"

#include <optional>
#include <string>

namespace tavrix {

inline constexpr int ExitOk = 0;
inline constexpr int ExitRejected = 1; // the reader rejected the file, a conversion was refused
inline constexpr int ExitUsage = 2;    // a usage error, a file that cannot be read or written

// Each message as one line on stderr, in the text a message box would show.
class TStderrReporter final : public TReporter {
public:
    void ShowMessage(const std::string& text) override;
};

// The system clock, or a fixed time from SOURCE_DATE_EPOCH (seconds since
// 1970, UTC) so that written files come out the same on every run.
class TToolClock final : public TClock {
public:
    // False, with the reason, when SOURCE_DATE_EPOCH is set but no number.
    bool Init(const char* sourceDateEpoch, std::string& error);
    TDateTime Now() const override;

private:
    std::optional<TDateTime> Fixed;
};

// A line on stderr behind the program's name.
void PrintToolError(const std::string& text);

// Opens options.File into `document` as the editor does, the type options in
// place of the type dialog. Prints what went wrong and answers the exit status
// to end with, ExitOk when the table is open.
int OpenTable(const TToolOptions& options, TTableDocument& document);

// The grid the editor would show for the document's table, filled from the
// image.
TPlainGrid ShowTable(TTableDocument& document);

// Calls visit(level, row, column, slot) for every key position of the type
// that holds a key or a macro, in the order of the grid's pages and rows.
template <typename Visit>
void ForEachPositionInUse(TTableType type, TPlainGrid& grid, Visit visit) {
    for (int level = 0; level < LevelCount(type); ++level)
        for (int row = 1; row <= MatrixRows(type.Matrix); ++row)
            for (int column = 1; column <= MatrixColumns(type.Matrix); ++column) {
                const TPlainSlot& slot = grid.At(level, row, column);
                if (KeyOffset(type, level, row, column) &&
                    (slot.KeyCount() > 0 || slot.Macro() > 0))
                    visit(level, row, column, slot);
            }
}

// Saves the document to `path` (its own file when empty) with the grid; prints
// the table's description on stdout, or the error on stderr.
int SaveTable(TTableDocument& document, TKeyGridView& grid, const std::optional<std::string>& path);

} // namespace tavrix
