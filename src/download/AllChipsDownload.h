#pragma once

// Sends the table to every chip at once while the window stays drawn: the
// chips are written from a worker thread, the wait cursor shows throughout,
// and a progress dialog comes up when the run lasts over half a second.

#include "download/core/DownloadAll.h"

#include <QString>

#include <cstddef>
#include <vector>

class QWidget;

namespace tavrix {

struct AllChipsResult {
    std::size_t sent = 0;              // chips that took the whole table
    std::vector<ChipOutcome> outcomes; // in chip order
};

// "Downloading to 3 chips..."
QString allChipsProgressLabel(std::size_t chips);

// Sends the first `length` bytes of `image` to every chip in `chips` (chip
// k is 'Tavrix k') and returns when all are done. Events run meanwhile, so
// the caller keeps the chips as they are until then. The progress dialog,
// object name "allChipsProgress", is modal to `parent`'s window.
AllChipsResult downloadToAllChips(QWidget* parent, const std::vector<HidDevicePtr>& chips,
                                  const TableImage& image, int length);

// The result box's text: the summary, a blank line, then a line per chip.
QString allChipsResultText(const AllChipsResult& result);

} // namespace tavrix
