#pragma once

#include "document/KeyGridView.h"
#include "document/PlainSlot.h"
#include "document/TableTypes.h"

#include <vector>

namespace tavrix {

// All key positions of the largest grid (3 levels x 20 rows x 12 columns).
class PlainGrid final : public KeyGridView {
public:
    // Sets every slot's key limit for the type (31 for Pentra and Quesk so a
    // position can hold a macro, the position's width otherwise).
    explicit PlainGrid(TableType type);
    KeySlot& slot(int level, int row, int column) override;
    PlainSlot& at(int level, int row, int column);

private:
    std::vector<PlainSlot> m_slots;
};

} // namespace tavrix
