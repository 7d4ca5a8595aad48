#pragma once

// File, Export Key Map and File, Print: the table's key map, drawn in the
// layout the window shows or as the grid of matrix positions, written where
// the user says or printed.

class QString;
class QWidget;

namespace tavrix {

class KeyMapDrawing;

// Asks for a PDF, SVG or PNG file beside `tablePath` and writes the key map
// there: a PDF a page per level, an image the level in sight; with
// `everyLevel`, one page of every level on each key. A failure is said in a
// box over `parent`.
void runKeyMapExport(QWidget* parent, const KeyMapDrawing& drawing, const QString& tablePath,
                     int levelInSight, bool everyLevel);
// The print dialog, a page per level, its page range picking levels; with
// `everyLevel`, the one page of every level on each key.
void runKeyMapPrint(QWidget* parent, const KeyMapDrawing& drawing, bool everyLevel);

} // namespace tavrix
