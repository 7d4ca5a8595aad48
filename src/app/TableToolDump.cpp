// dump: the table for a human, one line per key position in use, then the
// macro list as the macro selection dialog shows it.

#include "HeaderBlock.h"
#include "MacroListLine.h"
#include "TableToolCommands.h"
#include "TableToolCommon.h"
#include "TavrixTable.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <string_view>

namespace tavrix {
namespace {

constexpr std::array<std::string_view, MaxLevels> LevelNames = {"Normal", "FN1", "FN2"};
constexpr std::string_view KeySeparator = " | "; // no caption holds a bar

std::string HexCode(std::uint16_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%.2X", code);
    return text;
}

// A two-line caption ("Num-\r\nEnter") on one line.
std::string OneLine(std::string_view caption) {
    std::string line;
    for (std::size_t at; (at = caption.find("\r\n")) != std::string_view::npos;) {
        line.append(caption.substr(0, at)).append(" ");
        caption.remove_prefix(at + 2);
    }
    return line.append(caption);
}

std::string Caption(std::uint16_t code) {
    TKeyEntry entry;
    return FindKeyByUsage(code, entry) ? OneLine(entry.Caption) : HexCode(code);
}

// "Normal row 0 col 1: A | B", "FN1 row 2 col 3: macro 2 (typing): L-Shift | A".
std::string PositionLine(int level, int row, int column, const TPlainSlot& slot) {
    std::string line(LevelNames[level]);
    line += " row " + std::to_string(row - 1) + " col " + std::to_string(column - 1) + ":";
    if (slot.Macro() > 0)
        line += " macro " + std::to_string(slot.Macro()) +
                (slot.Stable() ? " (stable):" : " (typing):");
    for (int i = 0; i < slot.KeyCount(); ++i)
        line.append(i == 0 ? " " : KeySeparator).append(Caption(slot.KeyCode(i)));
    return line;
}

} // namespace

int RunDump(const TToolOptions& options, TReporter& reporter, const TClock& clock) {
    TTableDocument document(reporter, clock);
    if (const int status = OpenTable(options, document); status != ExitOk)
        return status;
    TPlainGrid grid = ShowTable(document);
    const TKeyTable& table = document.Table();
    const TTableType type = table.TableType;
    std::cout << TableDescription(type, document.FileName()) << '\n';
    ForEachPositionInUse(type, grid, [](int level, int row, int column, const TPlainSlot& slot) {
        std::cout << PositionLine(level, row, column, slot) << '\n';
    });
    if (const int count = MacroCount(type.Chip); count > 0) {
        std::cout << "Macros:\n";
        for (int p = 0; p < count; ++p)
            std::cout << OneLine(MacroListLine(table.Bytes, p + 1, table.MacrosInUse[p])) << '\n';
    }
    return ExitOk;
}

} // namespace tavrix
