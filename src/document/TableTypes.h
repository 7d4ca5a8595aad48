#pragma once

// The table types of the Tavrix chips and every rule that follows from a
// type: levels and lengths, which bytes of an image belong to which key
// position, level and macro slot, and what a chip's keys can hold.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrix {

enum Chip : std::uint8_t { Bevra, Sylvo, Pentra, Quesk, Mirsk };
enum Matrix : std::uint8_t { M8x8, M16x8, M20x12 };

inline constexpr int chipCount = 5;
inline constexpr int matrixCount = 3;
inline constexpr int maxLevels = 3;
inline constexpr int maxRows = 20;
inline constexpr int maxColumns = 12;
inline constexpr int imageSize = 4096;
inline constexpr int maxMacros = 48;
inline constexpr int macroSlotBase = 384;
inline constexpr int macroSlotSize = 32;
inline constexpr int maxMacroKeys = macroSlotSize - 1;

struct TableType {
    Chip chip = Chip::Bevra;
    Matrix matrix = Matrix::M8x8;
    bool combo = false;

    friend bool operator==(const TableType&, const TableType&) = default;
};

int matrixRows(Matrix matrix);
// "8x8", "16x8", "20x12": a matrix as the editor and the tool name it.
std::string_view matrixName(Matrix matrix);
int matrixColumns(Matrix matrix);
int levelCount(TableType type);
int tableLength(TableType type);
int macroCount(Chip chip);

// A type with no levels (Pentra 8x8, Mirsk 16x8 ...) does not exist.
inline bool typeExists(TableType type) {
    return levelCount(type) > 0;
}

// Pentra and Quesk tables hold macros: a key position may call one of the
// macro slots behind the key levels.
constexpr bool hasMacros(Chip chip) {
    return chip == Chip::Pentra || chip == Chip::Quesk;
}

// Mouse buttons (Combo) need a second level for the FN keys they share the
// matrix with: no Mirsk table and no 20x12 table is Combo.
bool comboAllowed(TableType type);

// Whether the type has level `level` (0 Normal, 1 FN1, 2 FN2): an FN key
// needs the level it switches to.
inline bool hasLevel(TableType type, int level) {
    return level >= 0 && level < levelCount(type);
}

// A Mirsk level keeps rows 1 to 6 in a stride of its own, eight bytes a
// position; rows 7 and 8 exist on the FN1 level only, four bytes a position,
// in a block behind the three levels.
inline constexpr int mirskWideRows = 6;
inline constexpr int mirskLevelStride = 512;
inline constexpr int mirskLowRowsBase = 3 * mirskLevelStride;
inline constexpr int mirskWidePositions = mirskWideRows * 8;  // of an 8x8 level
inline constexpr int mirskWideBytes = mirskWidePositions * 8; // rows 1 to 6 of a level

// How many keys a key position holds: one on Bevra, the width of its bytes on
// Sylvo and Mirsk, a whole macro on Pentra and Quesk.
int keysPerPosition(Chip chip, int row);

// Level from 0, row and column from 1. Empty for a position the type lacks.
std::optional<int> keyOffset(TableType type, int level, int row, int column);
// Bytes of a key position: 1, 8, or 4 on Mirsk rows 7 and 8.
int keyWidth(TableType type, int level, int row);

constexpr std::uint8_t macroCode(int n) {
    return static_cast<std::uint8_t>(0xAF + n);
}
constexpr int macroSlotOffset(int n) {
    return macroSlotBase + macroSlotSize * (n - 1);
}
constexpr bool isMacroCode(std::uint8_t b) {
    return b >= 0xB0 && b <= 0xDF;
}
constexpr int macroNumber(std::uint8_t b) {
    return b - 0xAF;
}

} // namespace tavrix
