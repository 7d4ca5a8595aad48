#pragma once

// --legends: the keyboard layout whose legends name the keys in what the
// tool prints and draws. Without it the tool keeps US names, whatever the
// desktop's layout, so that scripts read the same words everywhere.

#include "tool/args/TableToolArgs.h"

namespace tavrix {

// Installs the legends of options.legends, if given; false, with the error
// printed, for a layout that cannot be compiled.
bool installToolLegends(const ToolOptions& options);

} // namespace tavrix
