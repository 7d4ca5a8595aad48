#pragma once

// Sends the table to one chip while the window stays drawn, as All chips
// does: from a worker thread, behind the same progress dialog.

#include "document/KeyTable.h"
#include "download/core/DownloadAll.h"
#include "hid/HidDevice.h"

#include <QString>

class QWidget;

namespace tavrix {

// "Downloading to Tavrix 1..."
QString chipProgressLabel(const QString& chipName);

// Sends the first `length` bytes of `image` to `chip`, which the menu calls
// `chipName`, and answers how it went: whether every report went out, and
// if not, the report reached and whether the chip was unplugged. Events run
// meanwhile, so the caller keeps the chip and the image as they are until
// then. The progress dialog, object name "chipProgress", is modal to
// `parent`'s window.
ChipOutcome downloadToChip(QWidget* parent, HidDevice& chip, const QString& chipName,
                           const TableImage& image, int length);

} // namespace tavrix
