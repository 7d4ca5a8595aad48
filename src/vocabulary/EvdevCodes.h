#pragma once

// Linux evdev key codes and the vocabulary's set-1 scan codes (+0x100 when
// extended), both ways: the key button reads a pressed key's scan code from
// its evdev code, and the host legends look up the evdev key of a usage.

#include <cstdint>

namespace tavrix {

// The set-1 scan code (+0x100 when extended) of a Linux evdev key code; 0 for
// a key that has none.
std::uint16_t scanCodeFromEvdev(std::uint32_t evdev);

// The evdev key code that sends set-1 scan code `scanCode`; 0 for none.
std::uint32_t evdevFromScanCode(std::uint16_t scanCode);

} // namespace tavrix
