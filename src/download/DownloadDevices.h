#pragma once

// Which attached devices are Tavrix chips, and the chips the program holds:
// position k in the list is the chip the user knows as 'Tavrix k'.

#include "HidController.h"

#include <cstddef>
#include <vector>

namespace tavrix {

// The vendor ID and product ID tests alone: 0x0100 to 0x01FF.
bool HasChipIds(std::uint16_t vendorId, std::uint16_t productId);

// A chip: its vendor ID is TavrixVendorId, its product ID lies between
// 0x0100 and 0x01FF, and it has a feature report. The tests run in that
// order, so other makers' devices are never opened.
bool AcceptDevice(THidDevice& device);

class THeldDevices {
public:
    explicit THeldDevices(THidController& hidCtl) : HidCtl(hidCtl) {}

    // Releases every held chip in position order and empties the list.
    void ReleaseAll();
    // Acquires the next chip the controller lists and appends it; nullptr
    // when no chip is left.
    THidDevicePtr AcquireNext();

    std::size_t Count() const { return Held.size(); }
    // nullptr for a position not in the list.
    THidDevicePtr At(std::size_t position) const;

private:
    THidController& HidCtl;
    std::vector<THidDevicePtr> Held;
};

} // namespace tavrix
