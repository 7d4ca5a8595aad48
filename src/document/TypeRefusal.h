#pragma once

// Why a table type cannot be made, in the user's words: the one wording of
// the tool's refusals and of the reasons the editor's Change Table Type
// dialog shows beside what it greys out.

#include "document/TableTypes.h"

#include <span>
#include <string>

namespace tavrix {

// "8x8", "8x8 or 16x8", "8x8, 16x8 or 20x12".
std::string matrixAlternatives(std::span<const Matrix> matrices);

// "Tavrix Pentra has no 8x8 table (it has 16x8, 20x12)"; several missing
// matrices as alternatives: "Tavrix Mirsk has no 16x8 or 20x12 table (it has 8x8)".
std::string whyMatricesAreMissing(Chip chip, std::span<const Matrix> missing);

// "Tavrix Mirsk tables cannot be Combo", "20x12 tables cannot be Combo";
// empty where a table of the chip and matrix of `type` may be Combo.
std::string whyComboIsRefused(TableType type);

// Empty when a table of `type` can be made, else why not.
std::string whyTypeIsRefused(TableType type);

} // namespace tavrix
