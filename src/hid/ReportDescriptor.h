#pragma once

// Reads a USB HID report descriptor far enough to tell how long the
// device's feature reports are.

#include <cstdint>
#include <optional>
#include <span>

namespace tavrix {

// The byte length of the longest feature report the descriptor declares,
// plus one byte for the report ID (sent as 0 when the device uses no report
// IDs); 0 when it declares none. Empty when the descriptor is malformed: an
// item cut off, a Pop without a Push, or Push nested too deep.
std::optional<std::uint16_t> featureReportByteLength(std::span<const std::uint8_t> descriptor);

} // namespace tavrix
