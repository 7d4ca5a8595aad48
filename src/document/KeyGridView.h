#pragma once

#include "document/KeySlot.h"

namespace tavrix {

// The key positions of one table view: level from 0, row and column from 1.
class KeyGridView {
public:
    virtual ~KeyGridView() = default;
    virtual KeySlot& slot(int level, int row, int column) = 0;
};

} // namespace tavrix
