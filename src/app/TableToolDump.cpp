// dump: the table for a human, one line per key position in use, then the
// macro list as the macro selection dialog shows it.

#include "app/TableToolCommands.h"
#include "app/TableToolCommon.h"
#include "document/HeaderBlock.h"
#include "document/KeyPosition.h"
#include "keys/KeyVocabulary.h"
#include "keys/MacroListLine.h"

#include <cstdio>
#include <iostream>
#include <string_view>

namespace tavrix {
namespace {

constexpr std::string_view keySeparator = " | "; // no caption holds a bar

std::string hexCode(std::uint16_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%.2X", code);
    return text;
}

// A two-line caption ("Num-\r\nEnter") on one line.
std::string oneLine(std::string_view caption) {
    std::string line;
    for (std::size_t at; (at = caption.find("\r\n")) != std::string_view::npos;) {
        line.append(caption.substr(0, at)).append(" ");
        caption.remove_prefix(at + 2);
    }
    return line.append(caption);
}

std::string caption(std::uint16_t code) {
    KeyEntry entry;
    return findKeyByUsage(code, entry) ? oneLine(entry.caption) : hexCode(code);
}

// "Normal row 0 col 1: A | B", "FN1 row 2 col 3: macro 2 (typing): L-Shift | A".
std::string positionLine(int level, int row, int column, const PlainSlot& slot) {
    std::string line = positionName({level, row, column}) + ":";
    if (slot.macro() > 0)
        line += " macro " + std::to_string(slot.macro()) +
                (slot.stable() ? " (stable):" : " (typing):");
    for (int i = 0; i < slot.keyCount(); ++i)
        line.append(i == 0 ? " " : keySeparator).append(caption(slot.keyCode(i)));
    return line;
}

} // namespace

int runDump(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    TableDocument document(reporter, clock);
    if (const int status = openTable(options, document); status != exitOk)
        return status;
    PlainGrid grid = showTable(document);
    const KeyTable& table = document.table();
    const TableType type = table.tableType;
    std::cout << tableDescription(type, document.fileName()) << '\n';
    forEachPositionInUse(type, grid, [](int level, int row, int column, const PlainSlot& slot) {
        std::cout << positionLine(level, row, column, slot) << '\n';
    });
    if (const int count = macroCount(type.chip); count > 0) {
        std::cout << "Macros:\n";
        for (int p = 0; p < count; ++p)
            std::cout << oneLine(macroListLine(table.bytes, p + 1, table.macrosInUse[p])) << '\n';
    }
    return exitOk;
}

} // namespace tavrix
