/*
 * Keeps one slot for each position of the largest grid in a flat vector, bounds-checked on access.
 */
#include "document/PlainGrid.h"

#include <stdexcept>

namespace tavrix {

PlainGrid::PlainGrid(TableType type) {
    m_slots.reserve(maxLevels * maxRows * maxColumns);
    for (int level = 0; level < maxLevels; ++level)
        for (int row = 1; row <= maxRows; ++row)
            for (int column = 1; column <= maxColumns; ++column)
                m_slots.emplace_back(keysPerPosition(type.chip, row));
}

KeySlot& PlainGrid::slot(int level, int row, int column) {
    return at(level, row, column);
}

PlainSlot& PlainGrid::at(int level, int row, int column) {
    if (level < 0 || level >= maxLevels || row < 1 || row > maxRows || column < 1 ||
        column > maxColumns)
        throw std::out_of_range("key position outside the grid");
    // Must match the constructor's nesting of level, row, column: with 20 rows and 12 columns,
    // level 1, row 2, column 3 gives (20 + 1) * 12 + 2 = 254.
    return m_slots[(level * maxRows + (row - 1)) * maxColumns + (column - 1)];
}

} // namespace tavrix
