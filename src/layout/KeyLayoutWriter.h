#pragma once

// Writes a keyboard layout as the Keyboard Layout Editor serialises it, so
// that readKeyLayout() and the other tools of the format read the same keys
// back: rows as arrays, a property object before the key it changes, x and y
// relative to where the previous key ended, "r"/"rx"/"ry" starting a row of
// their own, and each key's legends joined by "\n" in the format's order.

#include "layout/KeyLayout.h"

#include <QByteArray>

namespace tavrix {

// The legends of `key` in the format's order: its position "row,col" first,
// its option "group,option" fourth, its caption in the middle of the cap (the
// tenth legend), or first on a key without a position or option.
QString layoutKeyLegends(const LayoutKey& key);

// The file text of `layout`: a bare array of rows, headed by {"name": ...}
// when the layout has a name, or a definition with "layouts": {"keymap",
// "labels"} when it names the options of its groups.
//
// `replacing`, the text of the file about to be written over, keeps what
// this program does not edit: a definition's other members (its matrix, its
// IDs) and a bare layout's metadata (author, colours, notes). Text that is no
// layout is ignored.
QByteArray writeKeyLayout(const KeyLayout& layout, const QByteArray& replacing = {});

// Whether writeKeyLayout() over `text` would drop something the file holds
// beyond what a layout keeps: key colours, fonts and profiles, decals,
// legends besides a key's position, option and one caption, a caption too
// long for a cap.
bool layoutDetailsDropped(const QByteArray& text);

} // namespace tavrix
