// check, save and new: the File commands of the editor without the window.

#include "app/TableToolCommands.h"
#include "app/TableToolCommon.h"
#include "document/HeaderBlock.h"
#include "document/SourceFile.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {
namespace {

int positionsInUse(const KeyTable& table, PlainGrid& grid) {
    int count = 0;
    forEachPositionInUse(table.tableType, grid, [&](int, int, int, const PlainSlot&) { ++count; });
    return count;
}

// The type the file is read as: the options', else the one its header names.
std::optional<TableType> namedType(const ToolOptions& options) {
    if (options.type)
        return options.type;
    std::vector<std::string> lines;
    std::string error;
    KeyTable table;
    if (loadSourceLines(options.file, lines, error) && detectTableType(lines, table))
        return table.tableType;
    return std::nullopt;
}

} // namespace

int runCheck(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    TableDocument document(reporter, clock);
    if (const int status = openTable(options, document); status != exitOk) {
        // A batch check still learns which table the rejected file holds.
        if (status == exitRejected)
            if (const std::optional<TableType> type = namedType(options))
                std::cout << tableDescription(*type, options.file) << '\n';
        return status;
    }
    PlainGrid grid = showTable(document);
    const KeyTable& table = document.table();
    std::cout << tableDescription(table.tableType, document.fileName()) << '\n';
    std::cout << "length " << table.length << ", levels " << levelCount(table.tableType)
              << ", positions in use " << positionsInUse(table, grid);
    if (macroCount(table.tableType.chip) > 0) {
        int macros = 0;
        for (bool inUse : table.macrosInUse)
            macros += inUse ? 1 : 0;
        std::cout << ", macros in use " << macros;
    }
    std::cout << '\n';
    return exitOk;
}

int runSave(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    TableDocument document(reporter, clock);
    if (const int status = openTable(options, document); status != exitOk)
        return status;
    PlainGrid grid = showTable(document);
    return saveTable(document, grid, options.output);
}

int runNew(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    // An empty table over a file of the user's would lose all of it: only
    // --force replaces one.
    std::error_code ignored;
    if (!options.force && std::filesystem::exists(*options.output, ignored)) {
        printToolError("new: \"" + *options.output +
                       "\" exists; give --force to replace it with an empty table");
        return exitUsage;
    }
    TableDocument document(reporter, clock);
    document.newTable(*options.type, *options.output);
    PlainGrid grid = showTable(document);
    return saveTable(document, grid, std::nullopt);
}

} // namespace tavrix
