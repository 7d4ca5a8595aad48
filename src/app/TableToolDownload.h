#pragma once

// The device commands of tavrix-table: list the attached chips, and send a
// table file to one of them (or, for a dry run, to a virtual chip).

#include "app/TableToolArgs.h"

#include <string>

namespace tavrix {

// Answers the exit status, 0.
int runDevices();
// Answers the exit status: 0 sent, 1 a report failed, 2 a file error or no
// such chip.
int runDownload(const ToolOptions& options);

std::string deviceCommandsUsage();

} // namespace tavrix
