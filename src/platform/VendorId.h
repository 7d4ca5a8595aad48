#pragma once

#include <cstdint>

namespace tavrix {

// The USB vendor ID that marks a Tavrix chip; set when the program is built.
std::uint16_t tavrixVendorId();

} // namespace tavrix
