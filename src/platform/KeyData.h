#pragma once

// Turns a Qt key event into the 32-bit key data word the key button works on:
// bits 16-23 the set-1 scan code, bit 24 the extended flag (so bits 16-24 are
// the vocabulary's 9-bit code), bit 29 Alt held, bit 30 the key was already
// down, bit 31 a release.

#include "vocabulary/EvdevCodes.h"

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace tavrix {

inline constexpr std::uint32_t keyDataAltFlag = 1u << 29;
inline constexpr std::uint32_t keyDataWasDownFlag = 1u << 30;
inline constexpr std::uint32_t keyDataReleaseFlag = 1u << 31;

// Empty for an event that is no key message of its own: the release half of an
// auto-repeat (a held key repeats as presses with the was-down flag only). A
// press with the time stamp of the release just before it is a repeat too,
// even when the window system did not mark it; so the last release is kept.
std::optional<std::uint32_t> keyDataFromEvent(const QKeyEvent& event);

// The upper half of a word, as the vocabulary lookups take it (they keep its
// low 9 bits, the scan code and the extended flag).
constexpr std::uint16_t keyDataCode(std::uint32_t keyData) {
    return static_cast<std::uint16_t>(keyData >> 16);
}

// Whether a release stands for a key code: in typing mode the release of a
// modifier is a key of its own ("L-Shift Up"); elsewhere no release is.
enum class ModifierReleases { Ignored, Recorded };

// The key code a key data word stands for: a press's code, or a modifier's
// release code when releases are Recorded. None for an auto-repeat, any
// other release, or a key that sends no code a table can hold.
std::optional<std::uint16_t> usageOfKeyPress(std::uint32_t keyData,
                                             ModifierReleases releases = ModifierReleases::Ignored);

} // namespace tavrix
