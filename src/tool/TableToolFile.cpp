// check, save and new: the File commands of the editor without the window.

#include "document/CoreText.h"
#include "document/HeaderBlock.h"
#include "document/SaveBackups.h"
#include "document/SourceFile.h"
#include "document/SourceScanner.h"
#include "document/SourceSurprises.h"
#include "tool/TableToolCommands.h"
#include "tool/StderrReporter.h"
#include "tool/TableToolCommon.h"
#include "tool/TableToolJson.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace tavrix {

namespace {

// What reads by the rules but hardly as meant, as the reader's warnings. The
// file is read again: the open table's lines may carry a header put on top,
// and the warnings count the user's own lines.
void warnOfSurprises(const std::string& file, int tableLength, Reporter& reporter) {
    std::vector<std::string> lines;
    std::string error;
    if (!loadSourceLines(file, lines, error))
        return;
    for (const SourceSurprise& surprise : findSourceSurprises(lines, tableLength))
        reportSourceMessage(reporter, "WARNING", surprise.text, surprise.line, surprise.lineText,
                            surprise.column, surprise.offset);
}

} // namespace

int runCheck(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    // First, so that it shows when the torn file itself fails to read: that
    // is when the old text is wanted most.
    for (const LeftBackup& backup : findLeftBackups(options.file))
        printToolWarning(
            fillArguments(coreText("TableTool", "%1: an interrupted save left the old text in "
                                                "\"%2\"; move it over the file to restore it"),
                          {options.file, backup.path}));
    MessageLog log;
    TableDocument document(options.json ? static_cast<Reporter&>(log) : reporter, clock);
    if (const int status = openTable(options, document, true); status != exitOk) {
        // A batch check still learns which table the rejected file holds.
        if (status == exitRejected) {
            const std::optional<TableType> type = namedTableType(options);
            if (options.json)
                std::cout << rejectedTableJson(options.file, type, log) << '\n';
            else if (type)
                std::cout << terminalSafe(tableDescription(*type, options.file)) << '\n';
        } else
            log.showAllThrough(reporter);
        return status;
    }
    const KeyTable& table = document.table();
    warnOfSurprises(options.file, table.length,
                    options.json ? static_cast<Reporter&>(log) : reporter);
    if (options.json) {
        JsonWriter json;
        json.beginObject();
        writeFileMembers(json, options.file, table.tableType);
        writeTableMembers(json, table);
        writeMessagesMember(json, log);
        json.endObject();
        std::cout << json.text() << '\n';
        return exitOk;
    }
    std::cout << terminalSafe(tableDescription(table.tableType, document.fileName())) << '\n';
    std::cout << "length " << table.length << " bytes, levels " << levelCount(table.tableType)
              << ", positions in use " << positionsInUse(table);
    if (macroCount(table.tableType.chip) > 0)
        std::cout << ", macros in use " << macrosInUse(table);
    std::cout << '\n';
    return exitOk;
}

int runSave(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    if (options.output && refusesOutput(*options.output))
        return exitUsage;
    TableDocument document(reporter, clock);
    if (const int status = openTable(options, document); status != exitOk)
        return status;
    return saveTable(document, options.output, options);
}

int runNew(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    // An empty table over a file of the user's would lose all of it: only
    // --force replaces one.
    if (options.templateName)
        return runNewFromTemplate(options, reporter, clock);
    if (refusesOutput(*options.output))
        return exitUsage;
    std::error_code ignored;
    if (!options.force && std::filesystem::exists(*options.output, ignored)) {
        printToolError(fillArguments(
            coreText("TableTool",
                     "new: \"%1\" exists; give --force to replace it with an empty table"),
            {*options.output}));
        return exitUsage;
    }
    TableDocument document(reporter, clock);
    document.newTable(*options.type, *options.output);
    return saveTable(document, std::nullopt, options);
}

} // namespace tavrix
