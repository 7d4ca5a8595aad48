/*
 * Builds the new device list in two passes: the old devices still attached first, then one new
 * object for each path not yet present. Reusing the old pointers preserves the state of devices
 * already in use.
 */
#include "hid/HidListing.h"

#include <algorithm>
#include <set>

namespace tavrix {
namespace {

bool sameDevice(const HidDevice& device, const HidListing& entry) {
    return device.path() == entry.path && device.vendorID() == entry.vendorID &&
           device.productID() == entry.productID;
}

} // namespace

std::vector<HidDevicePtr> mergeListing(const std::vector<HidDevicePtr>& listed,
                                       const std::vector<HidListing>& attached,
                                       const std::function<HidDevicePtr(const HidListing&)>& make) {
    std::vector<HidDevicePtr> merged;
    for (const HidDevicePtr& device : listed) {
        const bool stillThere = std::any_of(attached.begin(), attached.end(),
                                            [&](const auto& e) { return sameDevice(*device, e); });
        if (stillThere)
            merged.push_back(device);
    }
    // Seeded from the kept devices only, so a path whose IDs changed counts as new and gets a
    // fresh object.
    std::set<std::string> seen;
    for (const HidDevicePtr& device : merged)
        seen.insert(device->path());
    for (const HidListing& entry : attached) {
        // insert() reports false for a path already seen, which also drops repeats within
        // `attached`.
        if (seen.insert(entry.path).second)
            merged.push_back(make(entry));
    }
    return merged;
}

} // namespace tavrix
