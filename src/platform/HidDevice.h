#pragma once

// One attached HID device as the device controller lists it: its IDs, the
// length of its feature reports and the one way the editor writes to it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tavrix {

class THidDevice {
public:
    THidDevice() = default;
    THidDevice(const THidDevice&) = delete;
    THidDevice& operator=(const THidDevice&) = delete;
    virtual ~THidDevice() = default;

    virtual std::uint16_t VendorID() const = 0;
    virtual std::uint16_t ProductID() const = 0;
    // The longest feature report in bytes, report ID included; 0 when the
    // device has none or cannot be opened. Opens the device.
    virtual std::uint16_t FeatureReportByteLength() = 0;
    // Sends `report` (its first byte the report ID) as a feature report,
    // opening the device if needed. No retry; nothing is read back.
    virtual bool SendFeatureReport(std::span<const std::uint8_t> report) = 0;
    // Where the system keeps the device, e.g. /dev/hidraw3.
    virtual std::string Path() const = 0;
    // Why the last open or send failed, in the system's words; empty when
    // nothing has failed.
    virtual std::string LastError() const = 0;

    bool Acquired() const { return Acquired_; }

protected:
    // Lets go of whatever an open took; the next use opens again.
    virtual void Close() = 0;

private:
    friend class THidController;
    bool Acquired_ = false;
};

using THidDevicePtr = std::shared_ptr<THidDevice>;

} // namespace tavrix
