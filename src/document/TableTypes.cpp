#include "TableTypes.h"

namespace tavrix {
namespace {

constexpr int LevelCounts[ChipCount][MatrixCount] = {
    {3, 2, 1}, // Bevra
    {3, 2, 1}, // Sylvo
    {0, 3, 1}, // Pentra
    {0, 3, 1}, // Quesk
    {3, 0, 0}, // Mirsk
};

constexpr int TableLengths[MatrixCount][ChipCount] = {
    {192, 1536, 0, 0, 1600},
    {256, 2048, 1920, 1888, 0},
    {240, 1920, 1920, 1888, 0},
};

constexpr int MacroCounts[ChipCount] = {0, 0, 48, 47, 0};

// Mirsk keeps rows 1 to 6 on every level in a 512-byte stride and rows 7 and 8
// of the FN1 level in a block of their own.
constexpr int MirskLevelStride = 512;
constexpr int MirskLowRowsBase = 1536;

} // namespace

int MatrixRows(TTavrixMatrix matrix) {
    static constexpr int rows[MatrixCount] = {8, 16, 20};
    return rows[matrix];
}

int MatrixColumns(TTavrixMatrix matrix) {
    static constexpr int columns[MatrixCount] = {8, 8, 12};
    return columns[matrix];
}

int LevelCount(TTableType type) {
    return LevelCounts[type.Chip][type.Matrix];
}

int TableLength(TTableType type) {
    return TableLengths[type.Matrix][type.Chip];
}

int MacroCount(TTavrixChip chip) {
    return MacroCounts[chip];
}

std::optional<int> KeyOffset(TTableType type, int level, int row, int column) {
    const int rows = MatrixRows(type.Matrix);
    const int columns = MatrixColumns(type.Matrix);
    if (level < 0 || level >= LevelCount(type) || row < 1 || row > rows || column < 1 ||
        column > columns)
        return std::nullopt;
    const int p = (level * rows + (row - 1)) * columns + (column - 1);
    switch (type.Chip) {
    case txcSylvo:
        return 8 * p;
    case txcMirsk:
        if (row <= 6)
            return level * MirskLevelStride + ((row - 1) * 8 + (column - 1)) * 8;
        if (level != 1)
            return std::nullopt;
        return MirskLowRowsBase + ((row - 7) * 8 + (column - 1)) * 4;
    default:
        return p;
    }
}

int KeyWidth(TTableType type, int /*level*/, int row) {
    switch (type.Chip) {
    case txcSylvo:
        return 8;
    case txcMirsk:
        return row <= 6 ? 8 : 4;
    default:
        return 1;
    }
}

void SetTableType(TKeyTable& table, TTableType type) {
    table.TableType = type;
    table.Length = TableLength(type);
}

void RecountMacrosInUse(TKeyTable& table) {
    table.MacrosInUse.fill(false);
    for (int i = 0; i < table.Length; ++i)
        if (IsMacroCode(table.Bytes[i]))
            table.MacrosInUse[table.Bytes[i] - 0xB0] = true;
}

} // namespace tavrix
