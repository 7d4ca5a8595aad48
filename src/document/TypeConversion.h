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

} // namespace tavrix
