#pragma once

// Moves a key table into the layout of another chip: what the new layout can
// hold survives, everything else starts empty.

#include "document/KeyTable.h"
#include "document/Reporter.h"

namespace tavrix {

// Converts the image and commits the new type (chip, matrix where the chip
// lacks the old one, Combo cleared on the way to or from Mirsk), its Length,
// and cleared macrosInUse. A conversion to Mirsk from a table that is not
// 8x8 is refused through the reporter and changes nothing. Answers false
// without a word when nothing is to be done: the current chip, or no table.
// conversionLosses (ConversionLosses.h) tells beforehand what it drops.
bool convertTableType(KeyTable& table, Chip target, Reporter& reporter);

// Whether a table of `from` converts to a `target` table at all: Mirsk takes
// 8x8 tables only.
bool convertsTo(TableType from, Chip target);
// The type that convertTableType(table, target) makes of a `from` table.
TableType convertedType(TableType from, Chip target);

// As the change of chip, then, within the new chip, to `target`'s matrix:
// a key keeps its level, row and column where the new matrix has them, the
// macros keep their slots. Combo is what `target` says where the new type
// allows it. Nothing changes, and false comes back, for the current type, no
// table, a type that does not exist, or a refused change of chip (reported).
bool convertTableType(KeyTable& table, TableType target, Reporter& reporter);

} // namespace tavrix
