#include "KeyGrid.h"

#include <algorithm>
#include <stdexcept>

namespace tavrix {
namespace {

constexpr int MirskWideRows = 6; // rows below hold four keys, not eight

bool HasMacros(TTavrixChip chip) {
    return chip == txcPentra || chip == txcQuesk;
}

bool IsMacroNumber(int n) {
    return n >= 1 && n <= MaxMacros;
}

// How many keys a position of the grid holds: one for Bevra, the width of its
// bytes for Sylvo and Mirsk, a whole macro for Pentra and Quesk.
int SlotLimit(TTavrixChip chip, int row) {
    switch (chip) {
    case txcBevra:
        return 1;
    case txcSylvo:
        return 8;
    case txcMirsk:
        return row <= MirskWideRows ? 8 : 4;
    default:
        return MaxMacroKeys;
    }
}

// Calls visit(slot, offset, width) for every key position of the table's type,
// level by level, row by row, column by column: the order in which the image
// holds them.
template <typename Visit>
void ForEachPosition(const TKeyTable& table, TKeyGridView& grid, Visit visit) {
    const TTableType type = table.TableType;
    const int levels = LevelCount(type);
    const int rows = MatrixRows(type.Matrix);
    const int columns = MatrixColumns(type.Matrix);
    for (int level = 0; level < levels; ++level)
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column) {
                const std::optional<int> offset = KeyOffset(type, level, row, column);
                if (offset)
                    visit(grid.Slot(level, row, column), *offset, KeyWidth(type, level, row));
            }
}

void LoadKeyCode(TKeySlot& slot, std::uint8_t code) {
    if (code != 0)
        slot.AddKeyCode(code);
}

// A Pentra or Quesk position: a macro code brings the macro's mode and keys,
// any other byte is the position's one key. A zero inside a macro is skipped,
// it does not end the macro.
void LoadKeyOrMacro(TKeyTable& table, TKeySlot& slot, int offset) {
    slot.ClearKeys();
    const std::uint8_t code = table.Bytes[offset];
    if (!IsMacroCode(code)) {
        LoadKeyCode(slot, code);
        return;
    }
    const int n = MacroNumber(code);
    const int base = MacroSlotOffset(n);
    table.MacrosInUse[n - 1] = true;
    slot.SetMacro(n);
    slot.SetStable(table.Bytes[base] == 0);
    for (int i = 1; i < MacroSlotSize; ++i)
        LoadKeyCode(slot, table.Bytes[base + i]);
}

void StoreMacro(TKeyTable& table, TImage& buffer, const TKeySlot& slot, int offset) {
    const int n = slot.Macro();
    const int base = MacroSlotOffset(n);
    table.MacrosInUse[n - 1] = true;
    buffer[offset] = MacroCode(n);
    // Several positions may call one macro: each writes the whole slot, the
    // last one stands.
    std::fill_n(buffer.begin() + base, MacroSlotSize, std::uint8_t{0});
    buffer[base] = slot.Stable() ? 0 : 1;
    const int count = std::min(slot.KeyCount(), MaxMacroKeys);
    for (int i = 0; i < count; ++i)
        buffer[base + 1 + i] = static_cast<std::uint8_t>(slot.KeyCode(i));
}

} // namespace

void TPlainSlot::AddKeyCode(std::uint16_t usage) {
    if (KeyCount() >= Limit)
        Keys.clear();
    Keys.push_back(usage);
}

std::uint16_t TPlainSlot::KeyCode(int index) const {
    return index >= 0 && index < KeyCount() ? Keys[index] : 0;
}

TPlainGrid::TPlainGrid(TTableType type) {
    Slots.reserve(MaxLevels * MaxRows * MaxColumns);
    for (int level = 0; level < MaxLevels; ++level)
        for (int row = 1; row <= MaxRows; ++row)
            for (int column = 1; column <= MaxColumns; ++column)
                Slots.emplace_back(SlotLimit(type.Chip, row));
}

TKeySlot& TPlainGrid::Slot(int level, int row, int column) {
    return At(level, row, column);
}

TPlainSlot& TPlainGrid::At(int level, int row, int column) {
    if (level < 0 || level >= MaxLevels || row < 1 || row > MaxRows || column < 1 ||
        column > MaxColumns)
        throw std::out_of_range("key position outside the grid");
    return Slots[(level * MaxRows + (row - 1)) * MaxColumns + (column - 1)];
}

void ClearKeyButton(TKeyTable& table, TKeySlot& slot) {
    if (IsMacroNumber(slot.Macro()))
        table.MacrosInUse[slot.Macro() - 1] = false;
    slot.ClearKeys();
    slot.SetMacro(0);
}

void ImageToGrid(TKeyTable& table, TKeyGridView& grid) {
    ForEachPosition(table, grid, [&](TKeySlot& slot, int, int) { ClearKeyButton(table, slot); });
    table.MacrosInUse.fill(false);
    const bool macros = HasMacros(table.TableType.Chip);
    ForEachPosition(table, grid, [&](TKeySlot& slot, int offset, int width) {
        if (macros) {
            LoadKeyOrMacro(table, slot, offset);
            return;
        }
        for (int i = 0; i < width; ++i)
            LoadKeyCode(slot, table.Bytes[offset + i]);
    });
}

bool GridToImage(TKeyTable& table, TKeyGridView& grid) {
    // Every byte the walk does not write ends up 0: unused macro slots, the
    // gaps between Mirsk levels, everything at and beyond Length.
    TImage buffer{};
    const bool macros = HasMacros(table.TableType.Chip);
    ForEachPosition(table, grid, [&](TKeySlot& slot, int offset, int width) {
        if (macros && IsMacroNumber(slot.Macro())) {
            StoreMacro(table, buffer, slot, offset);
            return;
        }
        for (int i = 0; i < width; ++i)
            buffer[offset + i] = static_cast<std::uint8_t>(slot.KeyCode(i));
    });
    const int length = std::clamp(table.Length, 0, ImageSize);
    const bool changed = !std::equal(buffer.begin(), buffer.begin() + length, table.Bytes.begin());
    table.Bytes = buffer;
    return changed;
}

} // namespace tavrix
