#pragma once

// The keys of a table's positions, read from and written into the image
// itself: the one place that knows how a position's keys, a macro call and
// the macro's slot lie in the bytes, and the rules every edit follows.

#include "document/KeyPosition.h"
#include "document/KeyTable.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrix {

// What one position holds: its keys in order, and for a Pentra or Quesk
// position that calls a macro, the macro's number and mode.
struct PositionKeys {
    std::vector<std::uint16_t> keys;
    int macro = 0;      // 1 to 48, 0 for none
    bool stable = true; // the macro's mode: stable, or typing

    bool empty() const { return keys.empty() && macro == 0; }
    friend bool operator==(const PositionKeys&, const PositionKeys&) = default;
};

// Calls visit(position) for every position of `type`, in the order the
// image holds them: level by level, row by row, column by column.
template <typename Visit> void forEachPosition(TableType type, Visit visit) {
    for (int level = 0; level < levelCount(type); ++level)
        for (int row = 1; row <= matrixRows(type.matrix); ++row)
            for (int column = 1; column <= matrixColumns(type.matrix); ++column)
                if (keyOffset(type, level, row, column))
                    visit(KeyPosition{level, row, column});
}

// The position whose bytes hold the image byte at `offset`; none for a byte
// of a macro slot, of no position, or outside the image.
std::optional<KeyPosition> positionHolding(TableType type, long long offset);

// The keys at `at`; empty where the type has no such position. A zero byte
// holds no key and does not end a sequence.
PositionKeys keysAt(const KeyTable& table, KeyPosition at);

// The key codes of macro `number` (from 1) in their order, without the zero
// bytes of its slot.
std::vector<std::uint8_t> macroKeyCodes(const TableImage& image, int number);

// A macro slot as the macro dialog reads it. The mode and keys of a macro no
// key calls are read all the same, but mean nothing.
struct MacroKeys {
    bool inUse = false;
    bool stable = true;
    std::vector<std::uint8_t> keys;
};

MacroKeys macroAt(const KeyTable& table, int number);

// The positions whose keys hold `code`, alone, in a sequence or in the macro
// they call, in the order the image holds them.
std::vector<KeyPosition> positionsWithKey(const KeyTable& table, std::uint16_t code);

// How many keys a position takes: a Pentra or Quesk position as many as a
// macro holds, any other as many as its bytes.
int keyLimit(TableType type, KeyPosition at);

// `keys` with `code` added behind them, or, once they are at `limit`, a new
// sequence of `code` alone: typing goes on round the position.
std::vector<std::uint16_t> withKeyAdded(std::vector<std::uint16_t> keys, std::uint16_t code,
                                        int limit);

// The image as the keys of its positions say it: every position's keys
// packed from its first byte, every macro slot no key calls zeroed, the
// bytes between positions zeroed, and the macro flags counted again. What a
// save writes.
void normalizeImage(KeyTable& table);

// Sets the macro flags to the macros the positions call.
void recountCalledMacros(KeyTable& table);

// The positions whose keys differ between two images of one type.
std::vector<KeyPosition> changedPositions(const KeyTable& before, const KeyTable& after);

// The edits. Each leaves the image normalized.
namespace keyEdit {

inline constexpr std::uint16_t fn1Code = 0xFF;
// The key codes a mouse click records in a Combo table.
inline constexpr std::uint16_t mouseLeftCode = 0xFD;
inline constexpr std::uint16_t mouseRightCode = 0xFC;
inline constexpr std::uint16_t mouseMiddleCode = 0xFB;
// A modifier's release, which only a typing macro records.
constexpr bool isReleaseCode(std::uint16_t code) {
    return code >= 0xE8 && code <= 0xEF;
}
inline constexpr std::uint16_t fn2Code = 0xFE;
constexpr bool isFnCode(std::uint16_t code) {
    return code == fn1Code || code == fn2Code;
}

enum class Entry { Stored, OutOfMacros };

// The keys entered at `at`: typed, chosen on the on-screen keyboard or made
// in a macro dialog (with its mode). In a Pentra or Quesk table, several
// keys at a position that calls no macro become the lowest free macro; when
// none is free the position is emptied and OutOfMacros answered. A position
// that calls a macro stays a macro and the macro gets the keys.
Entry enterKeys(KeyTable& table, KeyPosition at, const std::vector<std::uint16_t>& keys,
                std::optional<bool> stable = std::nullopt);

// Makes `at` call macro `n`. A macro no key calls yet takes the position's
// keys and mode; one in use keeps its own.
void callMacro(KeyTable& table, KeyPosition at, int n);

// Whether a level other than `at`'s holds a key at its matrix position, so
// that an FN key there would overwrite it.
bool fnWouldOverwrite(const KeyTable& table, KeyPosition at);
// Puts the FN key `code` on every level of `at`'s matrix position.
void assignFn(KeyTable& table, KeyPosition at, std::uint16_t code);

// Empties `at`; an FN key goes from every level of its matrix position.
void clearPosition(KeyTable& table, KeyPosition at);
void clearLevel(KeyTable& table, int level);
void clearAll(KeyTable& table);

} // namespace keyEdit
} // namespace tavrix
