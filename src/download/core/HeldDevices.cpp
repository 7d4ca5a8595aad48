/*
 * Picks chips out of the controller's devices by their IDs and keeps the acquired ones in the
 * order they came. The list only grows at its end or is emptied whole, so a position keeps naming
 * the same chip until releaseAll.
 */
#include "download/core/HeldDevices.h"

namespace tavrix {

bool hasChipIds(std::uint16_t chipVendorId, std::uint16_t vendorId, std::uint16_t productId) {
    // The mask ignores the low byte: 0x01A4 gives 0x0100 and passes, 0x0200 does not.
    return vendorId == chipVendorId && (productId & 0xFF00) == 0x0100;
}

bool acceptDevice(std::uint16_t chipVendorId, HidDevice& device) {
    return hasChipIds(chipVendorId, device.vendorID(), device.productID()) &&
           device.featureReportByteLength() > 0;
}

std::vector<UnlistedChip> unlistedChips(const HidController& controller,
                                        std::uint16_t chipVendorId) {
    std::vector<UnlistedChip> unlisted;
    // Acquired devices are passed over, so this tells most once acquireNext has run out of chips.
    for (const HidDevicePtr& device : controller.devices())
        if (!device->acquired() &&
            hasChipIds(chipVendorId, device->vendorID(), device->productID()))
            unlisted.push_back(
                {device->path(), device->vendorID(), device->productID(), device->lastError()});
    return unlisted;
}

void HeldDevices::releaseAll() {
    // Each device goes back to the controller before clear() drops the pointers to them.
    for (HidDevicePtr& device : held)
        hidController.releaseDevice(device);
    held.clear();
}

HidDevicePtr acquireChip(HidController& controller, std::uint16_t chipVendorId) {
    return controller.acquireDevice(
        [chipVendorId](HidDevice& candidate) { return acceptDevice(chipVendorId, candidate); });
}

HidDevicePtr HeldDevices::acquireNext() {
    HidDevicePtr device = acquireChip(hidController, m_chipVendorId);
    if (device)
        held.push_back(device);
    return device;
}

HidDevicePtr HeldDevices::at(std::size_t position) const {
    return position < held.size() ? held[position] : nullptr;
}

} // namespace tavrix
