#include "document/KeyGrid.h"

#include <algorithm>

namespace tavrix {
namespace {

bool isMacroNumber(int n) {
    return n >= 1 && n <= maxMacros;
}

// Calls visit(slot, offset, width) for every key position of the table's type,
// level by level, row by row, column by column: the order in which the image
// holds them.
template <typename Visit>
void forEachPosition(const KeyTable& table, KeyGridView& grid, Visit visit) {
    const TableType type = table.tableType;
    const int levels = levelCount(type);
    const int rows = matrixRows(type.matrix);
    const int columns = matrixColumns(type.matrix);
    for (int level = 0; level < levels; ++level)
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column) {
                const std::optional<int> offset = keyOffset(type, level, row, column);
                if (offset)
                    visit(grid.slot(level, row, column), *offset, keyWidth(type, level, row));
            }
}

void loadKeyCode(KeySlot& slot, std::uint8_t code) {
    if (code != 0)
        slot.addKeyCode(code);
}

// A Pentra or Quesk position: a macro code brings the macro's mode and keys,
// any other byte is the position's one key. A zero inside a macro is skipped,
// it does not end the macro.
void loadKeyOrMacro(KeyTable& table, KeySlot& slot, int offset) {
    slot.clearKeys();
    const std::uint8_t code = table.bytes[offset];
    if (!isMacroCode(code)) {
        loadKeyCode(slot, code);
        return;
    }
    const int n = macroNumber(code);
    const int base = macroSlotOffset(n);
    table.macrosInUse[n - 1] = true;
    slot.setMacro(n);
    slot.setStable(table.bytes[base] == 0);
    for (int i = 1; i < macroSlotSize; ++i)
        loadKeyCode(slot, table.bytes[base + i]);
}

void storeMacro(KeyTable& table, TableImage& buffer, const KeySlot& slot, int offset) {
    const int n = slot.macro();
    table.macrosInUse[n - 1] = true;
    buffer[offset] = macroCode(n);
    // Several positions may call one macro: each writes the whole slot, the
    // last one stands.
    writeMacroSlot(buffer, n, slot);
}

} // namespace

void writeMacroSlot(TableImage& image, int n, const KeySlot& slot) {
    const auto base = image.begin() + macroSlotOffset(n);
    std::fill_n(base, macroSlotSize, std::uint8_t{0});
    base[0] = slot.stable() ? 0 : 1;
    const int count = std::min(slot.keyCount(), maxMacroKeys);
    for (int i = 0; i < count; ++i)
        base[1 + i] = static_cast<std::uint8_t>(slot.keyCode(i));
}

void clearKeyButton(KeyTable& table, KeySlot& slot) {
    if (isMacroNumber(slot.macro()))
        table.macrosInUse[slot.macro() - 1] = false;
    slot.clearKeys();
    slot.setMacro(0);
}

void imageToGrid(KeyTable& table, KeyGridView& grid) {
    forEachPosition(table, grid, [&](KeySlot& slot, int, int) { clearKeyButton(table, slot); });
    table.macrosInUse.fill(false);
    const bool macros = hasMacros(table.tableType.chip);
    forEachPosition(table, grid, [&](KeySlot& slot, int offset, int width) {
        if (macros) {
            loadKeyOrMacro(table, slot, offset);
            return;
        }
        for (int i = 0; i < width; ++i)
            loadKeyCode(slot, table.bytes[offset + i]);
    });
}

bool gridToImage(KeyTable& table, KeyGridView& grid) {
    // Every byte the walk does not write ends up 0: unused macro slots, the
    // gaps between Mirsk levels, everything at and beyond Length.
    TableImage buffer{};
    const bool macros = hasMacros(table.tableType.chip);
    forEachPosition(table, grid, [&](KeySlot& slot, int offset, int width) {
        if (macros && isMacroNumber(slot.macro())) {
            storeMacro(table, buffer, slot, offset);
            return;
        }
        for (int i = 0; i < width; ++i)
            buffer[offset + i] = static_cast<std::uint8_t>(slot.keyCode(i));
    });
    const int length = std::clamp(table.length, 0, imageSize);
    const bool changed = !std::equal(buffer.begin(), buffer.begin() + length, table.bytes.begin());
    table.bytes = buffer;
    return changed;
}

} // namespace tavrix
