/*
 * Reads a position's keys out of the image and edits them in two steps: the position's new bytes
 * are written, then normalizeImage rebuilds the whole image from what the positions now say. An
 * edit therefore does not free a macro itself; a slot is emptied when the rebuild finds no
 * position calling it. The rebuild also recounts macrosInUse, by which enterKeys and callMacro
 * tell a free macro from a used one, so the flags must be right before either runs. clearAll alone
 * skips the rebuild.
 */
#include "document/TableKeys.h"

#include <algorithm>

namespace tavrix {
namespace {

// Macro numbers start at 1; 0 means no macro and fails here, which also keeps `n - 1` a valid
// index into macrosInUse.
bool isMacroNumber(int n) {
    return n >= 1 && n <= maxMacros;
}

void addCode(std::vector<std::uint16_t>& keys, std::uint8_t code) {
    if (code != 0)
        keys.push_back(code);
}

// Fills macro slot `n` with the mode (byte 0: 0 stable, 1 typing) and the
// first keys; the rest of the slot is zero.
void writeMacroSlot(TableImage& image, int n, bool stable, const std::vector<std::uint16_t>& keys) {
    const auto base = image.begin() + macroSlotOffset(n);
    std::fill_n(base, macroSlotSize, std::uint8_t{0});
    base[0] = stable ? 0 : 1;
    // Keys past maxMacroKeys are dropped without a message.
    const std::size_t count = std::min<std::size_t>(keys.size(), maxMacroKeys);
    for (std::size_t i = 0; i < count; ++i)
        base[1 + i] = static_cast<std::uint8_t>(keys[i]);
}

// Writes what `at` holds into `image`; the caller normalizes afterwards.
void writePosition(TableImage& image, TableType type, KeyPosition at, const PositionKeys& keys) {
    const std::optional<int> offset = keyOffset(type, at.level, at.row, at.column);
    if (!offset)
        return;
    const int width = keyWidth(type, at.level, at.row);
    const auto begin = image.begin() + *offset;
    std::fill_n(begin, width, std::uint8_t{0});
    // The position itself holds just the call; its keys go to the slot, so this changes them for
    // every position that calls the macro.
    if (hasMacros(type.chip) && isMacroNumber(keys.macro)) {
        begin[0] = macroCode(keys.macro);
        // Several positions may call one macro: each writes the whole slot,
        // and all of them hold the same keys.
        writeMacroSlot(image, keys.macro, keys.stable, keys.keys);
        return;
    }
    // Keys that do not fit are cut off at the end: with a width of 2, the keys 4, 5, 6 are stored
    // as 4, 5. The rest must not run into the next position's bytes.
    const std::size_t count =
        std::min<std::size_t>(keys.keys.size(), static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < count; ++i)
        begin[static_cast<std::ptrdiff_t>(i)] = static_cast<std::uint8_t>(keys.keys[i]);
}

void store(KeyTable& table, KeyPosition at, const PositionKeys& keys) {
    writePosition(table.bytes, table.tableType, at, keys);
    // Must follow the write, since it takes the keys and macro calls from the table's own bytes.
    normalizeImage(table);
}

// The positions of every level at `at`'s matrix position that the type has.
std::vector<KeyPosition> levelsAt(TableType type, KeyPosition at) {
    std::vector<KeyPosition> positions;
    for (int level = 0; level < levelCount(type); ++level)
        if (keyOffset(type, level, at.row, at.column))
            positions.push_back({level, at.row, at.column});
    return positions;
}

} // namespace

std::optional<KeyPosition> positionHolding(TableType type, long long offset) {
    std::optional<KeyPosition> found;
    forEachPosition(type, [&](KeyPosition at) {
        // The dereference needs no check: forEachPosition visits only positions that have an
        // offset.
        const long long first = *keyOffset(type, at.level, at.row, at.column);
        if (offset >= first && offset < first + keyWidth(type, at.level, at.row))
            found = at;
    });
    return found;
}

PositionKeys keysAt(const KeyTable& table, KeyPosition at) {
    const TableType type = table.tableType;
    PositionKeys keys;
    const std::optional<int> offset = keyOffset(type, at.level, at.row, at.column);
    if (!offset)
        return keys;
    if (hasMacros(type.chip)) {
        // A macro code brings the macro's mode and keys, any other byte is
        // the position's one key.
        const std::uint8_t code = table.bytes[*offset];
        if (!isMacroCode(code)) {
            addCode(keys.keys, code);
            return keys;
        }
        keys.macro = macroNumber(code);
        const int base = macroSlotOffset(keys.macro);
        // Mode and keys come from the shared slot, so all positions calling one macro read alike.
        keys.stable = table.bytes[base] == 0;
        for (int i = 1; i < macroSlotSize; ++i)
            addCode(keys.keys, table.bytes[base + i]);
        return keys;
    }
    // Reads the full width and skips zeros: the bytes 0, 5, 0, 7 give the keys 5, 7, which a later
    // normalizeImage packs as 5, 7, 0, 0.
    for (int i = 0; i < keyWidth(type, at.level, at.row); ++i)
        addCode(keys.keys, table.bytes[*offset + i]);
    return keys;
}

std::vector<std::uint8_t> macroKeyCodes(const TableImage& image, int number) {
    std::vector<std::uint8_t> codes;
    const int slot = macroSlotOffset(number);
    for (int i = 1; i < macroSlotSize; ++i)
        if (const std::uint8_t code = image[slot + i]; code != 0)
            codes.push_back(code);
    return codes;
}

// `number` is not checked and must be from 1 to maxMacros, as it indexes the flags directly. inUse
// is the flag as last counted, not a fresh search for callers.
MacroKeys macroAt(const KeyTable& table, int number) {
    const auto slot = static_cast<std::size_t>(macroSlotOffset(number));
    // The slot's first byte is its mode, 0 for a stable macro.
    return {table.macrosInUse[static_cast<std::size_t>(number - 1)], table.bytes[slot] == 0,
            macroKeyCodes(table.bytes, number)};
}

std::vector<KeyPosition> positionsWithKey(const KeyTable& table, std::uint16_t code) {
    std::vector<KeyPosition> found;
    forEachPosition(table.tableType, [&](KeyPosition at) {
        // The keys of a called macro are included, so each position calling it is listed. Code 0
        // finds nothing, because zero bytes are not read as keys.
        const std::vector<std::uint16_t> keys = keysAt(table, at).keys;
        if (std::find(keys.begin(), keys.end(), code) != keys.end())
            found.push_back(at);
    });
    return found;
}

int keyLimit(TableType type, KeyPosition at) {
    return hasMacros(type.chip) ? maxMacroKeys : keyWidth(type, at.level, at.row);
}

std::vector<std::uint16_t> withKeyAdded(std::vector<std::uint16_t> keys, std::uint16_t code,
                                        int limit) {
    // With a limit of 4, adding 9 to 1, 2, 3, 4 gives 9 alone, while adding it to 1, 2, 3 gives 1,
    // 2, 3, 9.
    if (static_cast<int>(keys.size()) >= limit)
        keys.clear();
    keys.push_back(code);
    return keys;
}

void normalizeImage(KeyTable& table) {
    // Every byte no position writes ends up 0: unused macro slots, the gaps
    // between Mirsk levels, everything at and beyond Length.
    TableImage image{};
    // Clearing the flags this early is harmless: keysAt goes by the bytes and does not look at
    // them.
    table.macrosInUse.fill(false);
    forEachPosition(table.tableType, [&](KeyPosition at) {
        const PositionKeys keys = keysAt(table, at);
        if (hasMacros(table.tableType.chip) && isMacroNumber(keys.macro))
            table.macrosInUse[static_cast<std::size_t>(keys.macro - 1)] = true;
        writePosition(image, table.tableType, at, keys);
    });
    // Replaced only after the last position is read; writing in place could zero or repack bytes
    // that are still to be read.
    table.bytes = image;
}

// Counts from the call bytes alone and leaves the image untouched, so slots nobody calls keep
// their contents, unlike in normalizeImage.
void recountCalledMacros(KeyTable& table) {
    table.macrosInUse.fill(false);
    if (!hasMacros(table.tableType.chip))
        return;
    forEachPosition(table.tableType, [&](KeyPosition at) {
        const auto offset = keyOffset(table.tableType, at.level, at.row, at.column);
        if (const std::uint8_t code = table.bytes[*offset]; isMacroCode(code))
            table.macrosInUse[static_cast<std::size_t>(macroNumber(code) - 1)] = true;
    });
}

std::vector<KeyPosition> changedPositions(const KeyTable& before, const KeyTable& after) {
    std::vector<KeyPosition> changed;
    const bool sameType = before.tableType == after.tableType;
    forEachPosition(after.tableType, [&](KeyPosition at) {
        // Compares keys as read, not raw bytes: a new key or mode in a macro slot lists every
        // position that calls it, while keys merely packed closer together list none. After a
        // change of type every position counts as changed.
        if (!sameType || keysAt(before, at) != keysAt(after, at))
            changed.push_back(at);
    });
    return changed;
}

namespace keyEdit {

Entry enterKeys(KeyTable& table, KeyPosition at, const std::vector<std::uint16_t>& keys,
                std::optional<bool> stable) {
    const Chip chip = table.tableType.chip;
    const PositionKeys now = keysAt(table, at);
    // A macro already called is kept even if `keys` is empty or a single key. Without a given mode
    // it keeps its own, and a new macro starts out stable.
    PositionKeys entered{keys, now.macro, stable.value_or(now.macro ? now.stable : true)};
    // In a Pentra or Quesk table several keys take the lowest free macro,
    // and stay a macro until the position is cleared.
    if (hasMacros(chip) && now.macro == 0 && keys.size() > 1) {
        const auto begin = table.macrosInUse.begin();
        // The first unset flag is the lowest free macro; the flag at index 3 stands for macro 4,
        // hence the 1 added below.
        const auto free = std::find(begin, begin + macroCount(chip), false);
        if (free == begin + macroCount(chip)) {
            store(table, at, {});
            return Entry::OutOfMacros;
        }
        entered.macro = static_cast<int>(free - begin) + 1;
    }
    store(table, at, entered);
    return Entry::Stored;
}

void callMacro(KeyTable& table, KeyPosition at, int n) {
    const TableType type = table.tableType;
    const std::optional<int> offset = keyOffset(type, at.level, at.row, at.column);
    // The limit is the chip's own macro count. A number outside it, a chip without macros or a
    // position the type lacks changes nothing.
    if (!hasMacros(type.chip) || n < 1 || n > macroCount(type.chip) || !offset)
        return;
    if (table.macrosInUse[static_cast<std::size_t>(n - 1)]) {
        // A macro in use keeps its keys: the position only calls it.
        table.bytes[*offset] = macroCode(n);
        // If the position was the last to call another macro, that macro's slot is zeroed and its
        // flag cleared here.
        normalizeImage(table);
        return;
    }
    // The macro is free, so the position's keys and mode are copied into it. A position that
    // called macro 2 and now calls 5 fills slot 5 with the same keys; slot 2 stays only if another
    // position still calls it.
    PositionKeys keys = keysAt(table, at);
    keys.macro = n;
    store(table, at, keys);
}

bool fnWouldOverwrite(const KeyTable& table, KeyPosition at) {
    const std::vector<KeyPosition> levels = levelsAt(table.tableType, at);
    return std::any_of(levels.begin(), levels.end(), [&](KeyPosition other) {
        // A position calling a macro without keys is not empty either, so it counts as
        // overwritten.
        return other.level != at.level && !keysAt(table, other).empty();
    });
}

void assignFn(KeyTable& table, KeyPosition at, std::uint16_t code) {
    // Each level gets the plain code with no macro, which also drops any macro call there; `at`'s
    // own level is among them.
    for (const KeyPosition level : levelsAt(table.tableType, at))
        writePosition(table.bytes, table.tableType, level, {{code}});
    normalizeImage(table);
}

void clearPosition(KeyTable& table, KeyPosition at) {
    const PositionKeys keys = keysAt(table, at);
    // The first key decides, and for a macro call that is the macro's first key. It has to be read
    // before anything is cleared.
    const bool fn = !keys.keys.empty() && isFnCode(keys.keys.front());
    const std::vector<KeyPosition> positions =
        fn ? levelsAt(table.tableType, at) : std::vector<KeyPosition>{at};
    for (const KeyPosition position : positions)
        writePosition(table.bytes, table.tableType, position, {});
    normalizeImage(table);
}

void clearLevel(KeyTable& table, int level) {
    forEachPosition(table.tableType, [&](KeyPosition at) {
        if (at.level == level)
            writePosition(table.bytes, table.tableType, at, {});
    });
    // A macro called from this level survives if a position on another level calls it too.
    normalizeImage(table);
}

void clearAll(KeyTable& table) {
    // An image of zeros has no keys and no calls, so no rebuild is needed. Type and length stay.
    table.bytes.fill(0);
    table.macrosInUse.fill(false);
}

} // namespace keyEdit
} // namespace tavrix
