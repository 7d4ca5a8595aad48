#pragma once

// Options, Chip Vendor ID: the USB vendor ID that marks the chips, kept as
// the user's setting.

#include "hid/vendor/VendorId.h"

class QWidget;

namespace tavrix {

// The ID in force: the environment's, the user's setting, the system's or
// the built-in one, in that order.
VendorIdChoice chipVendorInForce();
// Asks for the ID, `inForce` shown; true when the user's setting changed.
bool askChipVendor(QWidget* parent, const VendorIdChoice& inForce);

} // namespace tavrix
