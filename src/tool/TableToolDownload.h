#pragma once

// The device commands of tavrix-table: list the attached chips, send a table
// file to one of them (or, for a dry run, to a virtual chip), and print the
// udev rule that lets a desktop user open them.

#include "hid/vendor/VendorId.h"
#include "tool/args/TableToolArgs.h"

#include <string>

namespace tavrix {

// Each command looks for the chips with `vendor`'s ID, which holds one.
// Answers the exit status, 0.
int runDevices(const ToolOptions& options, const VendorIdChoice& vendor);
// Answers the exit status: 0 sent, 1 a report failed, 2 a file error or no
// such chip.
int runDownload(const ToolOptions& options, const VendorIdChoice& vendor);
// Prints the udev rule for the chips; answers 0.
int runUdevRule(const ToolOptions& options, const VendorIdChoice& vendor);

std::string deviceCommandsUsage();

// "  hint: " and what to do about a chip that cannot be opened, for behind the
// lines that name such chips.
std::string udevHintLine();

} // namespace tavrix
