#pragma once

// The transfers between the key table image and the key positions of a grid.
// The editor's key buttons and the command-line tool's plain grid both sit
// behind KeySlot, so the walk over the image is written once.

#include "document/KeyGridView.h"
#include "document/KeySlot.h"
#include "document/KeyTable.h"

namespace tavrix {

// Fills macro slot `n` (from 1) of `image` with the slot's mode (byte 0: 0
// stable, 1 typing) and its first 31 keys; the rest of the macro slot is zero.
void writeMacroSlot(TableImage& image, int n, const KeySlot& slot);

// Empties the slot; a macro it referred to is no longer in use.
void clearKeyButton(KeyTable& table, KeySlot& slot);

// Clears the type's key positions and loads them from the image; recomputes
// macrosInUse from the macro references it finds.
void imageToGrid(KeyTable& table, KeyGridView& grid);

// Rebuilds all 4096 bytes from the grid. Returns true when a byte within
// Length changed (the table counts as modified then).
bool gridToImage(KeyTable& table, KeyGridView& grid);

} // namespace tavrix
