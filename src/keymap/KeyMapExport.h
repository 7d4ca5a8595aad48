#pragma once

// Key maps written to files: a PDF of one page a level, an SVG or a PNG of
// one level; and the same pages onto any paged device, a printer among them.

#include "keymap/KeyMapDrawing.h"
#include "keymap/KeyMapFormat.h"

#include <QPageSize>
#include <QString>

#include <optional>

#include <vector>

class QPagedPaintDevice;

namespace tavrix {

// The scale of a PNG: pixels across one key.
inline constexpr double keyMapPixelsPerKey = 72;

// How large a key map is made: an image's scale and a PDF's paper. Without
// them an image has keyMapPixelsPerKey and a PDF the paper of the user's
// locale (Letter where it is the custom, else A4).
struct KeyMapSize {
    std::optional<int> pngWidth; // pixels across the whole image
    std::optional<int> dpi;      // pixels per inch, a key being 3/4 inch
    std::optional<QPageSize> paper;
};

// The paper a PDF gets without one chosen.
QPageSize localePaper();
// "A4", "letter", "Legal" ... in any case; nullopt for no paper of that name.
std::optional<QPageSize> paperNamed(const QString& name);

// Paints one page a level of `levels`, in order, onto `device` as its page
// layout stands (a printer's as the user chose it). False when the device
// would not start painting or take a new page.
bool paintKeyMapPages(const KeyMapDrawing& drawing, QPagedPaintDevice& device,
                      const std::vector<int>& levels);

// Writes the key map to `path`: a PDF with a page a level of `levels`, an SVG
// or a PNG of the first of them. The file is written as writeFileBytes
// writes a table: replaced only once it is whole and synced, through a
// symbolic link to the file it names, never over anything but a regular
// file. False with the reason in `error` for a level the table lacks, no
// level at all, or a file that cannot be written.
bool writeKeyMap(const KeyMapDrawing& drawing, const QString& path, KeyMapFormat format,
                 const std::vector<int>& levels, QString& error, const KeyMapSize& size = {});

// Every level of the table, for a PDF or a print of it all.
std::vector<int> allLevels(const KeyMapDrawing& drawing);

// The page orientation that suits the drawing's shape best.
bool keyMapWantsLandscape(const KeyMapDrawing& drawing);

} // namespace tavrix
