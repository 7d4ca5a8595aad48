#pragma once

// The device commands of tavrix-table: list the attached chips, and send a
// table file to one of them (or, for a dry run, to a virtual chip).

#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

bool isDeviceCommand(std::string_view name);

// `args` are the arguments behind the program name, the command first.
// Answers the exit status: 0 success, 1 a report failed, 2 a usage or file
// error or no such chip.
int runDeviceCommand(const std::vector<std::string>& args);

std::string deviceCommandsUsage();

} // namespace tavrix
