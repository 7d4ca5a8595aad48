/*
 * Merges a fresh enumeration into the known devices: those still attached stay as the same
 * objects, then a new one is made for each path left over.
 */
#include "HidListing.h"

#include <algorithm>
#include <set>

namespace tavrix {
namespace {

// The IDs count as well as the path, so a different product on a reused node becomes a new object.
bool SameDevice(const THidDevice& device, const THidListing& entry) {
    return device.Path() == entry.Path && device.VendorID() == entry.VendorID &&
           device.ProductID() == entry.ProductID;
}

} // namespace

std::vector<THidDevicePtr>
MergeListing(const std::vector<THidDevicePtr>& listed, const std::vector<THidListing>& attached,
             const std::function<THidDevicePtr(const THidListing&)>& make) {
    std::vector<THidDevicePtr> merged;
    for (const THidDevicePtr& device : listed) {
        const bool stillThere = std::any_of(attached.begin(), attached.end(),
                                            [&](const auto& e) { return SameDevice(*device, e); });
        if (stillThere)
            merged.push_back(device);
    }
    std::set<std::string> seen;
    for (const THidDevicePtr& device : merged)
        seen.insert(device->Path());
    for (const THidListing& entry : attached) {
        // The second insert() of a path reports false, which skips repeated entries.
        if (seen.insert(entry.Path).second)
            merged.push_back(make(entry));
    }
    return merged;
}

} // namespace tavrix
