#pragma once

// Keeps a controller's device list in order across enumerations.

#include "HidDevice.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrix {

// One device as an enumeration reports it.
struct THidListing {
    std::string Path;
    std::uint16_t VendorID = 0;
    std::uint16_t ProductID = 0;
};

// The devices of `listed` that `attached` still holds (same path and IDs)
// keep their place; the others are dropped; devices new to the list are made
// by `make` and appended in the order of `attached`. A path that `attached`
// names more than once (one entry per top-level usage) counts once.
std::vector<THidDevicePtr>
MergeListing(const std::vector<THidDevicePtr>& listed, const std::vector<THidListing>& attached,
             const std::function<THidDevicePtr(const THidListing&)>& make);

} // namespace tavrix
