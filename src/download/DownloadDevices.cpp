/*
 * Picks chips out of the attached devices by ID and feature report length, and keeps the acquired
 * ones in a list whose order numbers them.
 */
#include "DownloadDevices.h"

#include "VendorId.h"

namespace tavrix {

bool HasChipIds(std::uint16_t vendorId, std::uint16_t productId) {
    // The mask ignores the low byte: 0x01A7 gives 0x0100 and passes, 0x0200 does not.
    return vendorId == TavrixVendorId() && (productId & 0xFF00) == 0x0100;
}

bool AcceptDevice(THidDevice& device) {
    return HasChipIds(device.VendorID(), device.ProductID()) &&
           device.FeatureReportByteLength() > 0;
}

void THeldDevices::ReleaseAll() {
    for (THidDevicePtr& device : Held)
        HidCtl.ReleaseDevice(device);
    Held.clear();
}

THidDevicePtr THeldDevices::AcquireNext() {
    THidDevicePtr device = HidCtl.AcquireDevice(AcceptDevice);
    if (device)
        Held.push_back(device);
    return device;
}

THidDevicePtr THeldDevices::At(std::size_t position) const {
    return position < Held.size() ? Held[position] : nullptr;
}

} // namespace tavrix
