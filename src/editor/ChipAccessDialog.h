#pragma once

// Download, Set Up Chip Access...: for a chip that is there but may not be
// opened. Shows the udev rule that lets the user at the desk open the chips
// of the vendor ID in force, and on Install has tavrix-table put it in place
// as root through pkexec, where udev reloads its rules and applies them to
// the chips attached. Cancel changes nothing.

#include <cstdint>

#include <QString>

class QWidget;

namespace tavrix {

// Answers whether the rule was installed and udev took it; the caller lists
// the chips again then.
bool setUpChipAccess(QWidget* parent, std::uint16_t vendorId);

// The tavrix-table that installs the rule: the one beside the editor, else
// the one of the build tree the editor was built in, else the one on PATH;
// empty when there is none.
QString tableToolPath();

} // namespace tavrix
