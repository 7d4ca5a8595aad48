#pragma once

// Lists the attached HID devices, tells when they come and go, and hands
// devices out to one holder at a time. Plain C++: the editor watches
// EventFd() on its main thread, the command-line tool enumerates once.

#include "HidDevice.h"

#include <functional>
#include <vector>

namespace tavrix {

class THidController {
public:
    using TDeviceFilter = std::function<bool(THidDevice&)>;
    using TDeviceChangeHandler = std::function<void()>;

    THidController() = default;
    THidController(const THidController&) = delete;
    THidController& operator=(const THidController&) = delete;
    virtual ~THidController() = default;

    // Called after every arrival or removal and every DeviceChange().
    void SetOnDeviceChange(TDeviceChangeHandler handler) { OnDeviceChange = std::move(handler); }

    // Enumerates the attached devices again, then raises the notice.
    void DeviceChange();

    // The first listed device not yet acquired that `filter` accepts, now
    // acquired; nullptr when none is left. A device the filter rejects is
    // closed again.
    THidDevicePtr AcquireDevice(const TDeviceFilter& filter);
    // Makes `device` available again and sets the caller's pointer to
    // nullptr. A device unplugged meanwhile is freed with the last pointer.
    void ReleaseDevice(THidDevicePtr& device);

    // Becomes readable when devices have come or gone; -1 when this
    // controller cannot notice that by itself.
    virtual int EventFd() const { return -1; }
    // Consumes what made EventFd() readable, brings the list up to date and
    // raises the notice when a device came or went.
    virtual void HandleEvents() {}

    // The attached devices in list order: a device that arrives later comes
    // after those already listed.
    const std::vector<THidDevicePtr>& Devices() const { return Devices_; }

protected:
    // Brings Devices_ up to date with what is attached, keeping the order of
    // the devices still there and appending new ones.
    virtual void Enumerate() = 0;
    void RaiseDeviceChange();
    static void CloseDevice(THidDevice& device) { device.Close(); }

    std::vector<THidDevicePtr> Devices_;

private:
    TDeviceChangeHandler OnDeviceChange;
};

} // namespace tavrix
