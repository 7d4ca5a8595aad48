#include "tool/TableToolCommon.h"

#include "document/CoreText.h"
#include "document/FileWrite.h"
#include "document/HeaderBlock.h"
#include "document/SaveBackups.h"
#include "document/SourceFile.h"

#include <charconv>
#include <cstring>
#include <ctime>
#include <iostream>

namespace tavrix {

void printToolError(const std::string& text) {
    // Messages carry file names and paths read from tables: never raw.
    std::cerr << "tavrix-table: " << terminalSafe(text) << '\n' << std::flush;
}

namespace {
std::optional<std::string> saved;
} // namespace

void noteSavedFile(const std::string& path) {
    saved = path;
}

std::optional<std::string> savedFile() {
    return saved;
}

void printToolWarning(const std::string& text) {
    // Goes out through printToolError, so the line reads "tavrix-table: warning: TEXT".
    printToolError(fillArguments(coreText("TableTool", "warning: %1"), {text}));
}

int openTable(const ToolOptions& options, TableDocument& document, bool leftBackupsTold) {
    // A save that was interrupted may have left the file torn, its old text
    // beside it: nothing is built on the file until the user has chosen.
    if (!leftBackupsTold)
        if (const std::vector<LeftBackup> left = findLeftBackups(options.file); !left.empty()) {
            printToolError(fillArguments(
                coreText("TableTool", "%1 may be torn: an interrupted save left its old text in "
                                      "\"%2\"; move it over the file to restore it, or remove "
                                      "it to take the file as it is"),
                {options.file, left.front().path}));
            return exitUsage;
        }
    std::string error;
    const TableDocument::OpenResult result =
        options.type ? document.openAs(options.file, *options.type, error)
                     : document.open(options.file, {}, error);
    switch (result) {
    case TableDocument::OpenResult::Opened:
        return exitOk;
    case TableDocument::OpenResult::Rejected:
        return exitRejected; // the reader has printed why
    case TableDocument::OpenResult::ReadFailed:
        printToolError(error);
        return exitUsage;
    case TableDocument::OpenResult::NotTableSource:
        // One line, as a compiler names a file it cannot take.
        std::cerr << terminalSafe(messageLine(options.file + ": " + error)) << '\n' << std::flush;
        return exitUsage;
    case TableDocument::OpenResult::Cancelled:
        break;
    }
    printToolError(fillArguments(
        coreText("TableTool",
                 "%1 names no table type; give one with --chip C --matrix M [--combo]"),
        {options.file}));
    return exitUsage;
}

std::optional<TableType> namedTableType(const ToolOptions& options) {
    if (options.type)
        return options.type;
    std::vector<std::string> lines;
    std::string error;
    KeyTable table;
    // The lines must be loaded before the type can be sought in them, and the table's type counts
    // only when detectTableType succeeds. A file that cannot be loaded answers none, its error
    // left unprinted.
    if (loadSourceLines(options.file, lines, error) && detectTableType(lines, table))
        return table.tableType;
    return std::nullopt;
}

int saveTable(TableDocument& document, const std::optional<std::string>& path,
              const ToolOptions& options) {
    std::string error;
    const WriteOptions writing{.withoutBackup = options.noBackup};
    const WriteStatus status =
        path ? document.saveAs(*path, error, writing) : document.save(error, writing);
    if (status != WriteStatus::Written) {
        printToolError(error);
        if (status == WriteStatus::NoBackup)
            std::cerr << coreText("TableTool",
                                  "  hint: give --no-backup to write it all the same\n");
        return exitUsage;
    }
    noteSavedFile(document.fileName());
    if (!error.empty())
        printToolWarning(error);
    std::cout << terminalSafe(tableDescription(document.table().tableType, document.fileName()))
              << '\n';
    return exitOk;
}

bool refusesOutput(const std::string& path) {
    const std::string refusal = outputRefusal(path);
    if (refusal.empty())
        return false;
    printToolError(path + ": " + refusal);
    return true;
}

} // namespace tavrix
