#include "vocabulary/EvdevCodes.h"

#include <algorithm>
#include <array>

namespace tavrix {
namespace {

struct EvdevScanCode {
    std::uint32_t evdev;
    std::uint16_t scanCode;
};

// The keys whose evdev code is not their set-1 scan code. Extended (E0) keys
// carry 0x100.
constexpr std::array<EvdevScanCode, 27> evdevScanCodes{{
    {69, 0x145},  // numLock comes flagged extended; the plain 0x45 is Pause
    {92, 0x079},  // Henkan (Convert)
    {93, 0x070},  // Katakana/Hiragana
    {94, 0x07B},  // Muhenkan (Nonconvert)
    {96, 0x11C},  // keypad Enter
    {97, 0x11D},  // right Ctrl
    {98, 0x135},  // keypad /
    {99, 0x054},  // sysRq / prtScr
    {100, 0x138}, // right Alt
    {102, 0x147}, // Home
    {103, 0x148}, // Up
    {104, 0x149}, // pgUp
    {105, 0x14B}, // Left
    {106, 0x14D}, // Right
    {107, 0x14F}, // End
    {108, 0x150}, // Down
    {109, 0x151}, // pgDn
    {110, 0x152}, // Insert
    {111, 0x153}, // Delete
    {116, 0x15E}, // Power
    {119, 0x045}, // Pause
    {125, 0x15B}, // left Meta
    {126, 0x15C}, // right Meta
    {127, 0x15D}, // Menu
    {142, 0x15F}, // Sleep
    {143, 0x163}, // wakeUp
    {156, 0x166}, // Bookmarks, which set 1 sends as E0 66
}};

// The keys of the main block, the keypad and F1-F12 send their set-1 code as
// their evdev code.
constexpr std::uint32_t lastPlainEvdev = 88;

// Linux leaves 84 unassigned; taken as it stands it would double sysRq's 0x54.
constexpr std::uint32_t unusedEvdev = 84;

bool isPlainEvdev(std::uint32_t evdev) {
    return evdev >= 1 && evdev <= lastPlainEvdev && evdev != unusedEvdev;
}

} // namespace

std::uint16_t scanCodeFromEvdev(std::uint32_t evdev) {
    const auto it = std::find_if(evdevScanCodes.begin(), evdevScanCodes.end(),
                                 [evdev](const EvdevScanCode& e) { return e.evdev == evdev; });
    if (it != evdevScanCodes.end())
        return it->scanCode;
    if (isPlainEvdev(evdev))
        return static_cast<std::uint16_t>(evdev);
    return 0;
}

std::uint32_t evdevFromScanCode(std::uint16_t scanCode) {
    const auto it =
        std::find_if(evdevScanCodes.begin(), evdevScanCodes.end(),
                     [scanCode](const EvdevScanCode& e) { return e.scanCode == scanCode; });
    if (it != evdevScanCodes.end())
        return it->evdev;
    // A plain code the table moved elsewhere (0x45 is Pause's, NumLock's
    // evdev 69 sends 0x145) belongs to that other key.
    if (isPlainEvdev(scanCode) && scanCodeFromEvdev(scanCode) == scanCode)
        return scanCode;
    return 0;
}

} // namespace tavrix
