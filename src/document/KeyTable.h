#pragma once

// The key table image: the bytes a chip receives, the type they are laid out
// for, and which macros the keys call.

#include "document/TableTypes.h"

#include <array>
#include <cstdint>

namespace tavrix {

using TableImage = std::array<std::uint8_t, imageSize>;

struct KeyTable {
    TableType tableType;
    TableImage bytes{};
    int length = 0;                            // 0 while no table is loaded
    std::array<bool, maxMacros> macrosInUse{}; // flag n - 1 belongs to macro n
};

// Sets the type and the matching Length together, as every command must.
void setTableType(KeyTable& table, TableType type);
// Recomputes macrosInUse from the macro codes within Length.
void recountMacrosInUse(KeyTable& table);

} // namespace tavrix
