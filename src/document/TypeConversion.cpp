#include "document/TypeConversion.h"

#include "document/CoreText.h"

#include <algorithm>
#include <optional>

namespace tavrix {
namespace {

constexpr int sylvoWidth = 8;

// Bytes of one level of a table with one byte a position.
int levelSize(Matrix matrix) {
    return matrixRows(matrix) * matrixColumns(matrix);
}

// The new image and the matrix it is laid out for, which differs from the source's when an 8x8
// table goes to Pentra or Quesk.
struct Conversion {
    TableImage bytes{};
    Matrix matrix;
};

// Keys from a Pentra or Quesk table leave their macros behind: a position
// that called one starts empty.
std::uint8_t keyWithoutMacro(std::uint8_t code) {
    return isMacroCode(code) ? 0 : code;
}

Conversion fromBevra(const KeyTable& table, Chip target) {
    const TableImage& old = table.bytes;
    const Matrix matrix = table.tableType.matrix;
    const int length = tableLength({Chip::Bevra, matrix, false});
    Conversion result{{}, matrix};
    TableImage& out = result.bytes;
    if (target == Chip::Sylvo) {
        for (int i = 0; i < length; ++i)
            out[sylvoWidth * i] = old[i];
    } else if (target == Chip::Mirsk) {
        // Both layouts begin a level with rows 1 to 6 in eight columns, so k counts the same
        // positions on either side; rows 7 and 8 are left behind. Level 1, row 2, column 3 gives k
        // = 10: byte 74 moves to 512 + 80 = 592.
        for (int l = 0; l < 3; ++l)
            for (int k = 0; k < mirskWidePositions; ++k)
                out[mirskLevelStride * l + sylvoWidth * k] = old[64 * l + k];
    } else if (matrix == Matrix::M8x8) { // Pentra and Quesk have no 8x8: rows 1 to 8 of 16x8
        // A 16x8 level takes 128 bytes, so the three 64-byte levels land at 0, 128 and 256, and
        // rows 9 to 16 of each stay empty.
        for (int l = 0; l < 3; ++l)
            std::copy_n(old.begin() + 64 * l, 64, out.begin() + 128 * l);
        result.matrix = Matrix::M16x8;
    } else {
        // Both sides use one byte a position and equal level sizes. A 16x8 table brings two
        // levels, 256 bytes, and leaves FN2 empty.
        std::copy_n(old.begin(), length, out.begin());
    }
    return result;
}

Conversion fromSylvo(const KeyTable& table, Chip target) {
    const TableImage& old = table.bytes;
    const Matrix matrix = table.tableType.matrix;
    Conversion result{{}, matrix};
    TableImage& out = result.bytes;
    if (target == Chip::Bevra) {
        const int length = tableLength({Chip::Bevra, matrix, false});
        for (int i = 0; i < length; ++i)
            out[i] = old[sylvoWidth * i];
    } else if (target == Chip::Mirsk) {
        // An 8x8 Sylvo level spans 64 * 8 = 512 bytes, just the Mirsk stride, so positions match
        // byte for byte, all eight keys included. The block for rows 7 and 8 stays empty.
        for (int l = 0; l < 3; ++l)
            std::copy_n(old.begin() + mirskLevelStride * l, mirskWideBytes,
                        out.begin() + mirskLevelStride * l);
    } else {
        // Only the first key of each position survives on a one-byte chip.
        const int levels = levelCount({Chip::Sylvo, matrix, false});
        const int positions = levelSize(matrix);
        const int outLevel = matrix == Matrix::M8x8 ? 128 : positions;
        for (int l = 0; l < levels; ++l)
            for (int k = 0; k < positions; ++k)
                out[outLevel * l + k] = old[sylvoWidth * (positions * l + k)];
        if (matrix == Matrix::M8x8)
            result.matrix = Matrix::M16x8;
    }
    return result;
}

// To Bevra and Sylvo, which have two levels at 16x8 and lose FN2.
Conversion fromMacroChip(const KeyTable& table, Chip target) {
    const TableImage& old = table.bytes;
    const Matrix matrix = table.tableType.matrix;
    // 256 bytes at 16x8, 240 at 20x12. Both stop short of macroSlotBase, so macro contents are not
    // taken for keys.
    const int count = matrix == Matrix::M16x8 ? 2 * levelSize(matrix) : levelSize(matrix);
    Conversion result{{}, matrix};
    const int width = target == Chip::Sylvo ? sylvoWidth : 1;
    for (int i = 0; i < count; ++i)
        result.bytes[width * i] = keyWithoutMacro(old[i]);
    return result;
}

// Pentra and Quesk share their layout, so keys and macros carry over as they
// stand. A Quesk table has no room for macro 48: its slot lies past the
// table's end, so the macro is dropped and the keys that called it start empty.
Conversion betweenMacroChips(const KeyTable& table, Chip target) {
    const TableImage& old = table.bytes;
    const Matrix matrix = table.tableType.matrix;
    Conversion result{{}, matrix};
    TableImage& out = result.bytes;
    const int keys = levelCount(table.tableType) * levelSize(matrix);
    const int macros = target == Chip::Quesk ? macroCount(Chip::Quesk) : maxMacros;
    // For Quesk this is 0xAF + 47 = 0xDE, so 0xDF, the call of macro 48, becomes 0; for Pentra it
    // is 0xDF and every key passes.
    const std::uint8_t lastCode = macroCode(macros);
    for (int i = 0; i < keys; ++i)
        out[i] = isMacroCode(old[i]) && old[i] > lastCode ? 0 : old[i];
    std::copy_n(old.begin() + macroSlotBase, macroSlotSize * macros, out.begin() + macroSlotBase);
    return result;
}

// Rows 7 and 8, which Mirsk holds in a block of their own, are lost on every target. Sylvo keeps
// all eight keys of a position, the others just the first.
Conversion fromMirsk(const KeyTable& table, Chip target) {
    const TableImage& old = table.bytes;
    Conversion result{{}, Matrix::M8x8};
    TableImage& out = result.bytes;
    if (target == Chip::Sylvo) {
        for (int l = 0; l < 3; ++l)
            std::copy_n(old.begin() + mirskLevelStride * l, mirskWideBytes,
                        out.begin() + mirskLevelStride * l);
        return result;
    }
    const int outLevel = target == Chip::Bevra ? 64 : 128;
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < mirskWidePositions; ++k)
            out[outLevel * l + k] = old[mirskLevelStride * l + sylvoWidth * k];
    if (target != Chip::Bevra)
        result.matrix = Matrix::M16x8;
    return result;
}

// Empty when the combination is refused.
std::optional<Conversion> Convert(const KeyTable& table, Chip target) {
    const TableType type = table.tableType;
    if (!convertsTo(type, target))
        return std::nullopt;
    switch (type.chip) {
    case Chip::Bevra:
        return fromBevra(table, target);
    case Chip::Sylvo:
        return fromSylvo(table, target);
    case Chip::Mirsk:
        return fromMirsk(table, target);
    default:
        return hasMacros(target) ? betweenMacroChips(table, target) : fromMacroChip(table, target);
    }
}

// Within one chip: a key keeps its level, row and column where the new matrix
// has them, and the macros keep their slots, which lie behind the levels of
// every matrix.
void changeMatrix(KeyTable& table, Matrix matrix) {
    const TableType from = table.tableType;
    const TableType to{from.chip, matrix, from.combo};
    TableImage out{};
    const int rows = std::min(matrixRows(from.matrix), matrixRows(matrix));
    const int columns = std::min(matrixColumns(from.matrix), matrixColumns(matrix));
    for (int level = 0; level < std::min(levelCount(from), levelCount(to)); ++level)
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column) {
                // Offsets depend on the matrix, so each position is looked up in both layouts: on
                // Pentra, row 2, column 1 of level 0 moves from byte 8 at 16x8 to byte 12 at
                // 20x12. The chip stays the same, so the width read also fits the destination.
                const std::optional<int> source = keyOffset(from, level, row, column);
                const std::optional<int> place = keyOffset(to, level, row, column);
                if (source && place)
                    std::copy_n(table.bytes.begin() + *source, keyWidth(from, level, row),
                                out.begin() + *place);
            }
    if (hasMacros(from.chip))
        std::copy_n(table.bytes.begin() + macroSlotBase, macroSlotSize * macroCount(from.chip),
                    out.begin() + macroSlotBase);
    table.bytes = out;
    setTableType(table, to);
}

} // namespace

bool convertsTo(TableType from, Chip target) {
    return target != Chip::Mirsk || (from.matrix == Matrix::M8x8 && !hasMacros(from.chip));
}

TableType convertedType(TableType from, Chip target) {
    if (target == Chip::Mirsk)
        return {Chip::Mirsk, Matrix::M8x8, false};
    // Must agree with the matrix the conversion routines set: 8x8 becomes 16x8 on Pentra and
    // Quesk.
    const Matrix matrix = typeExists({target, from.matrix, false}) ? from.matrix : Matrix::M16x8;
    return {target, matrix, from.combo && from.chip != Chip::Mirsk};
}

namespace {

// A copy of `table` whose Normal level holds the keys of `level`, position by
// position, so that a change of chip that drops `level` still converts them.
KeyTable withLevelAsNormal(const KeyTable& table, int level) {
    KeyTable moved = table;
    const TableType type = table.tableType;
    for (int row = 1; row <= matrixRows(type.matrix); ++row)
        for (int column = 1; column <= matrixColumns(type.matrix); ++column) {
            const std::optional<int> from = keyOffset(type, level, row, column);
            const std::optional<int> to = keyOffset(type, 0, row, column);
            if (from && to)
                std::copy_n(table.bytes.begin() + *from, keyWidth(type, level, row),
                            moved.bytes.begin() + *to);
        }
    return moved;
}

// Puts the Normal level of `from` into level `level` of `table`, both of one type.
void copyNormalInto(KeyTable& table, const KeyTable& from, int level) {
    const TableType type = table.tableType;
    for (int row = 1; row <= matrixRows(type.matrix); ++row)
        for (int column = 1; column <= matrixColumns(type.matrix); ++column) {
            const std::optional<int> source = keyOffset(type, 0, row, column);
            const std::optional<int> place = keyOffset(type, level, row, column);
            if (source && place)
                std::copy_n(from.bytes.begin() + *source, keyWidth(type, level, row),
                            table.bytes.begin() + *place);
        }
}

} // namespace

bool convertTableType(KeyTable& table, TableType target, Reporter& reporter) {
    const TableType old = table.tableType;
    if (target == old || table.length == 0 || !typeExists(old) || !typeExists(target))
        return false;
    KeyTable converted = table;
    if (target.chip != old.chip && !convertTableType(converted, target.chip, reporter))
        return false;
    const int passedLevels = levelCount(converted.tableType);
    if (converted.tableType.matrix != target.matrix)
        changeMatrix(converted, target.matrix);
    // A level that both types have but the new chip's own matrix lacks (FN2
    // of a Pentra 16x8 table on its way to Bevra 8x8) goes the same way as
    // the Normal level, and then into its own.
    const int kept = std::min(levelCount(old), levelCount(target));
    for (int level = passedLevels; level < kept; ++level) {
        KeyTable lifted = withLevelAsNormal(table, level);
        KeptMessage ignored;
        if (target.chip != old.chip)
            convertTableType(lifted, target.chip, ignored);
        if (lifted.tableType.matrix != target.matrix)
            changeMatrix(lifted, target.matrix);
        copyNormalInto(converted, lifted, level);
    }
    setTableType(converted, {target.chip, target.matrix, target.combo && comboAllowed(target)});
    converted.macrosInUse.fill(false);
    table = converted;
    return true;
}

bool convertTableType(KeyTable& table, Chip target, Reporter& reporter) {
    const TableType old = table.tableType;
    if (target == old.chip || table.length == 0 || !typeExists(old))
        return false;
    const std::optional<Conversion> converted = Convert(table, target);
    if (!converted) {
        reporter.showMessage(
            coreText("TypeConversion", "Conversion from non-8x8 table to Mirsk not possible"));
        return false;
    }
    const bool combo = old.combo && old.chip != Chip::Mirsk && target != Chip::Mirsk;
    setTableType(table, {target, converted->matrix, combo});
    table.bytes = converted->bytes;
    table.macrosInUse.fill(false);
    return true;
}

} // namespace tavrix
