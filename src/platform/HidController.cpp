#include "HidController.h"

namespace tavrix {

void THidController::DeviceChange() {
    Enumerate();
    RaiseDeviceChange();
}

void THidController::RaiseDeviceChange() {
    if (OnDeviceChange)
        OnDeviceChange();
}

THidDevicePtr THidController::AcquireDevice(const TDeviceFilter& filter) {
    // The filter may look at devices that will never be acquired; a copy of
    // the list keeps each one alive while it is being looked at.
    const std::vector<THidDevicePtr> listed = Devices_;
    for (const THidDevicePtr& device : listed) {
        if (device->Acquired_)
            continue;
        if (filter(*device)) {
            device->Acquired_ = true;
            return device;
        }
        device->Close();
    }
    return nullptr;
}

void THidController::ReleaseDevice(THidDevicePtr& device) {
    if (device && device->Acquired_) {
        device->Acquired_ = false;
        device->Close();
    }
    device.reset();
}

} // namespace tavrix
