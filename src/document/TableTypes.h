#pragma once

// The table types of the Tavrix chips and the key table image: which bytes of
// the image belong to which key position, level and macro slot.

#include <array>
#include <cstdint>
#include <optional>

namespace tavrix {

enum TTavrixChip : std::uint8_t { txcBevra, txcSylvo, txcPentra, txcQuesk, txcMirsk };
enum TTavrixMatrix : std::uint8_t { txm8x8, txm16x8, txm20x12 };

inline constexpr int ChipCount = 5;
inline constexpr int MatrixCount = 3;
inline constexpr int MaxLevels = 3;
inline constexpr int MaxRows = 20;
inline constexpr int MaxColumns = 12;
inline constexpr int ImageSize = 4096;
inline constexpr int MaxMacros = 48;
inline constexpr int MacroSlotBase = 384;
inline constexpr int MacroSlotSize = 32;
inline constexpr int MaxMacroKeys = MacroSlotSize - 1;

struct TTableType {
    TTavrixChip Chip = txcBevra;
    TTavrixMatrix Matrix = txm8x8;
    bool Combo = false;

    friend bool operator==(const TTableType&, const TTableType&) = default;
};

using TImage = std::array<std::uint8_t, ImageSize>;

struct TKeyTable {
    TTableType TableType;
    TImage Bytes{};
    int Length = 0;                            // 0 while no table is loaded
    std::array<bool, MaxMacros> MacrosInUse{}; // flag n - 1 belongs to macro n
};

int MatrixRows(TTavrixMatrix matrix);
int MatrixColumns(TTavrixMatrix matrix);
int LevelCount(TTableType type);
int TableLength(TTableType type);
int MacroCount(TTavrixChip chip);

// A type with no levels (Pentra 8x8, Mirsk 16x8 ...) does not exist.
inline bool TypeExists(TTableType type) {
    return LevelCount(type) > 0;
}

// Level from 0, row and column from 1. Empty for a position the type lacks.
std::optional<int> KeyOffset(TTableType type, int level, int row, int column);
// Bytes of a key position: 1, 8, or 4 on Mirsk rows 7 and 8.
int KeyWidth(TTableType type, int level, int row);

constexpr std::uint8_t MacroCode(int n) {
    return static_cast<std::uint8_t>(0xAF + n);
}
constexpr int MacroSlotOffset(int n) {
    return MacroSlotBase + MacroSlotSize * (n - 1);
}
constexpr bool IsMacroCode(std::uint8_t b) {
    return b >= 0xB0 && b <= 0xDF;
}
constexpr int MacroNumber(std::uint8_t b) {
    return b - 0xAF;
}

// Sets the type and the matching Length together, as every command must.
void SetTableType(TKeyTable& table, TTableType type);
// Recomputes MacrosInUse from the macro codes within Length.
void RecountMacrosInUse(TKeyTable& table);

} // namespace tavrix
