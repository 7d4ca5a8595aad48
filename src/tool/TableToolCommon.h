#pragma once

// What the commands of tavrix-table share: the exit statuses, opening a table
// as the editor's File, Open does, and saving it.

#include "document/Clock.h"
#include "document/Reporter.h"
#include "document/TableDocument.h"
#include "document/TableKeys.h"
#include "tool/StderrReporter.h"
#include "tool/ToolClock.h"
#include "tool/args/TableToolArgs.h"

#include <optional>
#include <string>

namespace tavrix {

inline constexpr int exitOk = 0;
inline constexpr int exitRejected = 1; // the reader rejected the file, a conversion was refused
inline constexpr int exitUsage = 2;    // a usage error, a file that cannot be read or written

// A line on stderr behind the program's name.
void printToolError(const std::string& text);
// A line on stderr behind the program's name and "warning: ", for what the
// command does all the same.
void printToolWarning(const std::string& text);

// The file the command wrote, once it is in place: what a failure after it
// (standard output, say) tells was saved all the same.
void noteSavedFile(const std::string& path);
std::optional<std::string> savedFile();

// Opens options.file into `document` as the editor does, the type options in
// place of the type dialog. Prints what went wrong and answers the exit status
// to end with, exitOk when the table is open.
// A file an interrupted save left a backup of is refused, unless the caller
// has told of it (`leftBackupsTold`).
int openTable(const ToolOptions& options, TableDocument& document, bool leftBackupsTold = false);

// Calls visit(position, keys) for every key position of the table's type
// that holds a key or a macro: level by level, row by row, as dump lists them.
template <typename Visit> void forEachPositionInUse(const KeyTable& table, Visit visit) {
    forEachPosition(table.tableType, [&](KeyPosition at) {
        const PositionKeys keys = keysAt(table, at);
        if (!keys.empty())
            visit(at, keys);
    });
}

// How many key positions hold a key or a macro, and how many macros a key
// calls: what check counts.
inline int positionsInUse(const KeyTable& table) {
    int count = 0;
    forEachPositionInUse(table, [&](KeyPosition, const PositionKeys&) { ++count; });
    return count;
}

inline int macrosInUse(const KeyTable& table) {
    int count = 0;
    for (bool inUse : table.macrosInUse)
        count += inUse ? 1 : 0;
    return count;
}

// The type that options.file is read as: the options', else the one its
// header names; none when it names none. For a file the reader rejected.
std::optional<TableType> namedTableType(const ToolOptions& options);

// Saves the document to `path` (its own file when empty); prints
// the table's description on stdout, or the error on stderr. A file that
// can only be written in place is written without a backup copy of its old
// text only with --no-backup.
int saveTable(TableDocument& document, const std::optional<std::string>& path,
              const ToolOptions& options);

// Prints "PATH: not a regular file" and answers true when `path` names
// something other than a regular file (a symbolic link followed): a device,
// a FIFO or a folder takes no output, and is refused before anything is
// read or written.
bool refusesOutput(const std::string& path);

} // namespace tavrix
