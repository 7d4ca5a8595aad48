#pragma once

// Shorter forms of a key's caption for a corner of a key map's key that has
// no room for the whole: "ScrollLock" as "ScrLk", "L-Shift" as "LShft".
// Captions are abbreviated, as keycaps abbreviate them, before they are set
// smaller than a printed sheet can be read at.

#include <QString>
#include <QStringList>

namespace tavrix {

// The shorter forms of `caption`, longest first, each shorter than the one
// before; none for a caption too short to abbreviate. The last is the
// shortest there is: what is still too wide after it is cut.
QStringList shorterCaptions(const QString& caption);

} // namespace tavrix
