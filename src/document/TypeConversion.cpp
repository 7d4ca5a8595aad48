#include "TypeConversion.h"

#include <algorithm>
#include <optional>

namespace tavrix {
namespace {

constexpr int SylvoWidth = 8;
constexpr int MirskStride = 512;     // one level of a Mirsk table
constexpr int MirskLevelBytes = 384; // rows 1 to 6, eight bytes a position
constexpr int MirskPositions = 48;   // rows 1 to 6 of an 8x8 level

bool IsMacroChip(TTavrixChip chip) {
    return chip == txcPentra || chip == txcQuesk;
}

// Bytes of one level of a table with one byte a position.
int LevelSize(TTavrixMatrix matrix) {
    return MatrixRows(matrix) * MatrixColumns(matrix);
}

struct TConversion {
    TImage Bytes{};
    TTavrixMatrix Matrix;
};

// Keys from a Pentra or Quesk table leave their macros behind: a position
// that called one starts empty.
std::uint8_t KeyWithoutMacro(std::uint8_t code) {
    return IsMacroCode(code) ? 0 : code;
}

TConversion FromBevra(const TKeyTable& table, TTavrixChip target) {
    const TImage& old = table.Bytes;
    const TTavrixMatrix matrix = table.TableType.Matrix;
    const int length = TableLength({txcBevra, matrix, false});
    TConversion result{{}, matrix};
    TImage& out = result.Bytes;
    if (target == txcSylvo) {
        for (int i = 0; i < length; ++i)
            out[SylvoWidth * i] = old[i];
    } else if (target == txcMirsk) {
        for (int l = 0; l < 3; ++l)
            for (int k = 0; k < MirskPositions; ++k)
                out[MirskStride * l + SylvoWidth * k] = old[64 * l + k];
    } else if (matrix == txm8x8) { // Pentra and Quesk have no 8x8: rows 1 to 8 of 16x8
        for (int l = 0; l < 3; ++l)
            std::copy_n(old.begin() + 64 * l, 64, out.begin() + 128 * l);
        result.Matrix = txm16x8;
    } else {
        std::copy_n(old.begin(), length, out.begin());
    }
    return result;
}

TConversion FromSylvo(const TKeyTable& table, TTavrixChip target) {
    const TImage& old = table.Bytes;
    const TTavrixMatrix matrix = table.TableType.Matrix;
    TConversion result{{}, matrix};
    TImage& out = result.Bytes;
    if (target == txcBevra) {
        const int length = TableLength({txcBevra, matrix, false});
        for (int i = 0; i < length; ++i)
            out[i] = old[SylvoWidth * i];
    } else if (target == txcMirsk) {
        for (int l = 0; l < 3; ++l)
            std::copy_n(old.begin() + MirskStride * l, MirskLevelBytes,
                        out.begin() + MirskStride * l);
    } else {
        // Only the first key of each position survives on a one-byte chip.
        const int levels = LevelCount({txcSylvo, matrix, false});
        const int positions = LevelSize(matrix);
        const int outLevel = matrix == txm8x8 ? 128 : positions;
        for (int l = 0; l < levels; ++l)
            for (int k = 0; k < positions; ++k)
                out[outLevel * l + k] = old[SylvoWidth * (positions * l + k)];
        if (matrix == txm8x8)
            result.Matrix = txm16x8;
    }
    return result;
}

// To Bevra and Sylvo, which have two levels at 16x8 and lose FN2.
TConversion FromMacroChip(const TKeyTable& table, TTavrixChip target) {
    const TImage& old = table.Bytes;
    const TTavrixMatrix matrix = table.TableType.Matrix;
    const int count = matrix == txm16x8 ? 2 * LevelSize(matrix) : LevelSize(matrix);
    TConversion result{{}, matrix};
    const int width = target == txcSylvo ? SylvoWidth : 1;
    for (int i = 0; i < count; ++i)
        result.Bytes[width * i] = KeyWithoutMacro(old[i]);
    return result;
}

// Pentra and Quesk share their layout, so keys and macros carry over as they
// stand. A Quesk table has no room for macro 48: its slot lies past the
// table's end, so the macro is dropped and the keys that called it start empty.
TConversion BetweenMacroChips(const TKeyTable& table, TTavrixChip target) {
    const TImage& old = table.Bytes;
    const TTavrixMatrix matrix = table.TableType.Matrix;
    TConversion result{{}, matrix};
    TImage& out = result.Bytes;
    const int keys = LevelCount(table.TableType) * LevelSize(matrix);
    const int macros = target == txcQuesk ? MacroCount(txcQuesk) : MaxMacros;
    const std::uint8_t lastCode = MacroCode(macros);
    for (int i = 0; i < keys; ++i)
        out[i] = IsMacroCode(old[i]) && old[i] > lastCode ? 0 : old[i];
    std::copy_n(old.begin() + MacroSlotBase, MacroSlotSize * macros, out.begin() + MacroSlotBase);
    return result;
}

TConversion FromMirsk(const TKeyTable& table, TTavrixChip target) {
    const TImage& old = table.Bytes;
    TConversion result{{}, txm8x8};
    TImage& out = result.Bytes;
    if (target == txcSylvo) {
        for (int l = 0; l < 3; ++l)
            std::copy_n(old.begin() + MirskStride * l, MirskLevelBytes,
                        out.begin() + MirskStride * l);
        return result;
    }
    const int outLevel = target == txcBevra ? 64 : 128;
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < MirskPositions; ++k)
            out[outLevel * l + k] = old[MirskStride * l + SylvoWidth * k];
    if (target != txcBevra)
        result.Matrix = txm16x8;
    return result;
}

// Empty when the combination is refused.
std::optional<TConversion> Convert(const TKeyTable& table, TTavrixChip target) {
    const TTableType type = table.TableType;
    if (target == txcMirsk && (type.Matrix != txm8x8 || IsMacroChip(type.Chip)))
        return std::nullopt;
    switch (type.Chip) {
    case txcBevra:
        return FromBevra(table, target);
    case txcSylvo:
        return FromSylvo(table, target);
    case txcMirsk:
        return FromMirsk(table, target);
    default:
        return IsMacroChip(target) ? BetweenMacroChips(table, target)
                                   : FromMacroChip(table, target);
    }
}

} // namespace

bool ConvertTableType(TKeyTable& table, TTavrixChip target, TReporter& reporter) {
    const TTableType old = table.TableType;
    if (target == old.Chip || table.Length == 0 || !TypeExists(old))
        return false;
    const std::optional<TConversion> converted = Convert(table, target);
    if (!converted) {
        reporter.ShowMessage("Conversion from non-8x8 table to Mirsk not possible");
        return false;
    }
    const bool combo = old.Combo && old.Chip != txcMirsk && target != txcMirsk;
    SetTableType(table, {target, converted->Matrix, combo});
    table.Bytes = converted->Bytes;
    table.MacrosInUse.fill(false);
    return true;
}

} // namespace tavrix
