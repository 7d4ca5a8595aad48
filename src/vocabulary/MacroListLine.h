#pragma once

// The text of one macro as the macro selection dialog lists it; plain C++ so
// the command-line tool prints the very same lines.

#include "document/KeyTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix {

// The list line of macro `number` (from 1): "%2d:  " and the captions of its
// keys on one line each, each followed by a blank; "(empty)" for a macro in
// use without keys, "(unused)" for a macro not in use, whose slot is not read.
std::string macroListLine(const TableImage& image, int number, bool inUse);

} // namespace tavrix
