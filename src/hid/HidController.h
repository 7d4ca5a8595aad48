#pragma once

// Lists the attached HID devices, tells when they come and go, and hands
// devices out to one holder at a time. Plain C++: the editor watches
// eventFd() on its main thread, the command-line tool enumerates once.

#include "hid/HidDevice.h"

#include <functional>
#include <vector>

namespace tavrix {

class HidController {
public:
    using DeviceFilter = std::function<bool(HidDevice&)>;
    using DeviceChangeHandler = std::function<void()>;

    HidController() = default;
    HidController(const HidController&) = delete;
    HidController& operator=(const HidController&) = delete;
    virtual ~HidController() = default;

    // Called after every arrival or removal and every refresh().
    void setOnDeviceChange(DeviceChangeHandler handler) { onDeviceChange = std::move(handler); }

    // Enumerates the attached devices again, then raises the notice.
    void refresh();

    // The first listed device not yet acquired that `filter` accepts, now
    // acquired; nullptr when none is left. A device the filter rejects is
    // closed again.
    HidDevicePtr acquireDevice(const DeviceFilter& filter);
    // Makes `device` available again and sets the caller's pointer to
    // nullptr. A device unplugged meanwhile is freed with the last pointer.
    void releaseDevice(HidDevicePtr& device);

    // Becomes readable when devices have come or gone; -1 when this
    // controller cannot notice that by itself.
    virtual int eventFd() const { return -1; }
    // Consumes what made eventFd() readable, brings the list up to date and
    // raises the notice when a device came or went.
    virtual void handleEvents() {}

    // A rehearsal's controller, whose devices the user knows to be virtual.
    virtual bool isRehearsal() const { return false; }

    // The attached devices in list order: a device that arrives later comes
    // after those already listed.
    const std::vector<HidDevicePtr>& devices() const { return m_devices; }

protected:
    // Brings m_devices up to date with what is attached, keeping the order of
    // the devices still there and appending new ones.
    virtual void enumerate() = 0;
    void raiseDeviceChange();
    static void closeDevice(HidDevice& device) { device.close(); }

    std::vector<HidDevicePtr> m_devices;

private:
    DeviceChangeHandler onDeviceChange;
};

} // namespace tavrix
