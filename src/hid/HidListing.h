#pragma once

// Keeps a controller's device list in order across enumerations.

#include "hid/HidDevice.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrix {

// One device as an enumeration reports it.
struct HidListing {
    std::string path;
    std::uint16_t vendorID = 0;
    std::uint16_t productID = 0;
};

// The devices of `listed` that `attached` still holds (same path and IDs)
// keep their place; the others are dropped; devices new to the list are made
// by `make` and appended in the order of `attached`. A path that `attached`
// names more than once (one entry per top-level usage) counts once.
std::vector<HidDevicePtr> mergeListing(const std::vector<HidDevicePtr>& listed,
                                       const std::vector<HidListing>& attached,
                                       const std::function<HidDevicePtr(const HidListing&)>& make);

} // namespace tavrix
