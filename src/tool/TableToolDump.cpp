// dump: the table for a human, one line per key position in use, then the
// macros in use in the macro selection dialog's numbering.

#include "document/HeaderBlock.h"
#include "document/KeyPosition.h"
#include "tool/TableToolCommands.h"
#include "tool/TableToolCommon.h"
#include "tool/TableToolJson.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/MacroListLine.h"

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

namespace tavrix {
namespace {

// Between the keys of a position and of a macro alike. Captions hold blanks
// ("Num 7"), no caption holds a bar.
constexpr std::string_view keySeparator = " | ";

template <typename Codes> std::string keyList(const Codes& codes) {
    std::string list;
    for (const auto code : codes)
        list.append(list.empty() ? "" : keySeparator).append(keyCaptionText(code));
    return list;
}

// "Normal row 0 col 1: A | B", "FN1 row 2 col 3: macro 2 (typing): L-Shift | A".
std::string positionLine(KeyPosition at, const PositionKeys& keys) {
    std::string line = positionName(at) + ":";
    if (keys.macro > 0)
        line +=
            " macro " + std::to_string(keys.macro) + (keys.stable ? " (stable):" : " (typing):");
    if (!keys.keys.empty())
        line.append(" ").append(keyList(keys.keys));
    return line;
}

// " 1:  L-Shift | A", " 2:  (empty)", " 3:  (unused)": the dialog's lines with
// the keys apart as on a position's line.
std::string macroLine(const KeyTable& table, int number) {
    char head[16];
    std::snprintf(head, sizeof head, "%2d:  ", number);
    if (!table.macrosInUse[static_cast<std::size_t>(number - 1)])
        return head + std::string("(unused)");
    const std::string keys = keyList(macroKeyCodes(table.bytes, number));
    return head + (keys.empty() ? std::string("(empty)") : keys);
}

void printText(const ToolOptions& options, const TableDocument& document) {
    const KeyTable& table = document.table();
    const TableType type = table.tableType;
    std::cout << tableDescription(type, document.fileName()) << '\n';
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
