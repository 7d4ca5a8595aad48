#include "hid/HidController.h"

namespace tavrix {

void HidController::refresh() {
    enumerate();
    raiseDeviceChange();
}

void HidController::raiseDeviceChange() {
    if (onDeviceChange)
        onDeviceChange();
}

HidDevicePtr HidController::acquireDevice(const DeviceFilter& filter) {
    // The filter may look at devices that will never be acquired; a copy of
    // the list keeps each one alive while it is being looked at.
    const std::vector<HidDevicePtr> listed = m_devices;
    for (const HidDevicePtr& device : listed) {
        if (device->m_acquired)
            continue;
        if (filter(*device)) {
            device->m_acquired = true;
            return device;
        }
        device->close();
    }
    return nullptr;
}

void HidController::releaseDevice(HidDevicePtr& device) {
    if (device && device->m_acquired) {
        device->m_acquired = false;
        device->close();
    }
    device.reset();
}

} // namespace tavrix
