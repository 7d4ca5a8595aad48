#pragma once

// One attached HID device as the device controller lists it: its IDs, the
// length of its feature reports and the one way the editor writes to it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tavrix {

class HidDevice {
public:
    HidDevice() = default;
    HidDevice(const HidDevice&) = delete;
    HidDevice& operator=(const HidDevice&) = delete;
    virtual ~HidDevice() = default;

    virtual std::uint16_t vendorID() const = 0;
    virtual std::uint16_t productID() const = 0;
    // The longest feature report in bytes, report ID included; 0 when the
    // device has none or cannot be opened. Opens the device.
    virtual std::uint16_t featureReportByteLength() = 0;
    // Sends `report` (its first byte the report ID) as a feature report,
    // opening the device if needed. No retry; nothing is read back.
    virtual bool sendFeatureReport(std::span<const std::uint8_t> report) = 0;
    // Where the system keeps the device, e.g. /dev/hidraw3.
    virtual std::string path() const = 0;
    // The USB serial number; empty when the device has none.
    virtual std::string serialNumber() const { return {}; }
    // Why the last open or send failed, in the system's words; empty when
    // nothing has failed.
    virtual std::string lastError() const = 0;
    // After a send that failed: whether the device has gone (unplugged, its
    // node or the device behind it no longer there) rather than refused the
    // report. May wait a moment for the system to finish taking it away.
    virtual bool unplugged() { return false; }

    bool acquired() const { return m_acquired; }

protected:
    // Lets go of whatever an open took; the next use opens again.
    virtual void close() = 0;

private:
    friend class HidController;
    bool m_acquired = false;
};

using HidDevicePtr = std::shared_ptr<HidDevice>;

} // namespace tavrix
