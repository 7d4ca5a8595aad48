#include "document/TableTypes.h"

namespace tavrix {
namespace {

constexpr int levelCounts[chipCount][matrixCount] = {
    {3, 2, 1}, // Bevra
    {3, 2, 1}, // Sylvo
    {0, 3, 1}, // Pentra
    {0, 3, 1}, // Quesk
    {3, 0, 0}, // Mirsk
};

// Indexed matrix first, the reverse of levelCounts. With macros the length is 384 + 32 per macro:
// 1920 for 48, 1888 for 47.
constexpr int tableLengths[matrixCount][chipCount] = {
    {192, 1536, 0, 0, 1600},
    {256, 2048, 1920, 1888, 0},
    {240, 1920, 1920, 1888, 0},
};

constexpr int macroCounts[chipCount] = {0, 0, 48, 47, 0};

} // namespace

int matrixRows(Matrix matrix) {
    static constexpr int rows[matrixCount] = {8, 16, 20};
    return rows[matrix];
}

int matrixColumns(Matrix matrix) {
    static constexpr int columns[matrixCount] = {8, 8, 12};
    return columns[matrix];
}

int levelCount(TableType type) {
    return levelCounts[type.chip][type.matrix];
}

int tableLength(TableType type) {
    return tableLengths[type.matrix][type.chip];
}

int macroCount(Chip chip) {
    return macroCounts[chip];
}

std::optional<int> keyOffset(TableType type, int level, int row, int column) {
    const int rows = matrixRows(type.matrix);
    const int columns = matrixColumns(type.matrix);
    if (level < 0 || level >= levelCount(type) || row < 1 || row > rows || column < 1 ||
        column > columns)
        return std::nullopt;
    const int p = (level * rows + (row - 1)) * columns + (column - 1);
    switch (type.chip) {
    case Chip::Sylvo:
        return 8 * p;
    case Chip::Mirsk:
        if (row <= mirskWideRows)
            return level * mirskLevelStride + ((row - 1) * 8 + (column - 1)) * 8;
        if (level != 1)
            return std::nullopt;
        // The last position, row 8, column 8, starts at 1536 + 15 * 4 = 1596 and ends the table at
        // 1600 bytes.
        return mirskLowRowsBase + ((row - 7) * 8 + (column - 1)) * 4;
    default:
        return p;
    }
}

int keyWidth(TableType type, int /*level*/, int row) {
    switch (type.chip) {
    case Chip::Sylvo:
        return 8;
    case Chip::Mirsk:
        return row <= mirskWideRows ? 8 : 4;
    default:
        return 1;
    }
}

std::string_view matrixName(Matrix matrix) {
    static constexpr std::string_view names[matrixCount] = {"8x8", "16x8", "20x12"};
    return names[matrix];
}

bool comboAllowed(TableType type) {
    return type.chip != Chip::Mirsk && type.matrix != Matrix::M20x12;
}

int keysPerPosition(Chip chip, int row) {
    if (hasMacros(chip))
        return maxMacroKeys;
    // keyWidth does not look at the matrix, so any will do here.
    return chip == Chip::Bevra ? 1 : keyWidth({chip, Matrix::M8x8, false}, 0, row);
}

} // namespace tavrix
