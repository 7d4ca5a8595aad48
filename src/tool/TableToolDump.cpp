// dump: the table for a human, one line per key position in use, then the
// macros in use in the macro selection dialog's numbering.

#include "document/HeaderBlock.h"
#include "document/KeyPosition.h"
#include "tool/TableToolCommands.h"
#include "tool/StderrReporter.h"
#include "tool/TableToolCommon.h"
#include "tool/TableToolJson.h"
#include "vocabulary/KeysText.h"

#include <cstdio>
#include <iostream>
#include <vector>

namespace tavrix {
namespace {

// "Normal row 0 col 1: A | B", "FN1 row 2 col 3: macro 2 (typing): L-Shift | A".
std::string positionLine(KeyPosition at, const PositionKeys& keys) {
    const std::string text = positionKeysText(keys);
    return positionName(at) + ":" + (text.empty() ? "" : " ") + text;
}

// " 1:  L-Shift | A", " 2:  (empty)", " 3:  (unused)": the dialog's lines with
// the keys apart as on a position's line.
std::string macroLine(const KeyTable& table, int number) {
    char head[16];
    std::snprintf(head, sizeof head, "%2d:  ", number);
    return head + macroKeysText(macroAt(table, number));
}

void printText(const ToolOptions& options, const TableDocument& document) {
    const KeyTable& table = document.table();
    const TableType type = table.tableType;
    std::cout << terminalSafe(tableDescription(type, document.fileName())) << '\n';
    forEachPositionInUse(table, [](KeyPosition at, const PositionKeys& keys) {
        std::cout << positionLine(at, keys) << '\n';
    });
    const int count = macroCount(type.chip);
    if (count == 0)
        return;
    if (!options.allMacros && macrosInUse(table) == 0) {
        std::cout << "Macros: none in use\n";
        return;
    }
    std::cout << "Macros:\n";
    for (int number = 1; number <= count; ++number)
        if (options.allMacros || table.macrosInUse[static_cast<std::size_t>(number - 1)])
            std::cout << macroLine(table, number) << '\n';
}

} // namespace

int runDump(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    MessageLog log;
    TableDocument document(options.json ? static_cast<Reporter&>(log) : reporter, clock);
    if (const int status = openTable(options, document); status != exitOk) {
        if (status == exitRejected && options.json)
            std::cout << rejectedTableJson(options.file, namedTableType(options), log) << '\n';
        else
            log.showAllThrough(reporter);
        return status;
    }
    if (!options.json) {
        printText(options, document);
        return exitOk;
    }
    const KeyTable& table = document.table();
    JsonWriter json;
    json.beginObject();
    writeFileMembers(json, options.file, table.tableType);
    writeTableMembers(json, table);
    writeMessagesMember(json, log);
    writeContentMembers(json, table, options.allMacros);
    json.endObject();
    std::cout << json.text() << '\n';
    return exitOk;
}

} // namespace tavrix
