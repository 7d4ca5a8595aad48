#pragma once

// A HID device reached through hidapi's hidraw backend. The hidapi handle
// stays inside: it is opened on first use and closed by Close() or with the
// object.

#include "HidDevice.h"

#include <memory>
#include <optional>

struct hid_device_;

namespace tavrix {

// Keeps hidapi initialised while any controller or device still uses it.
class THidapiLibrary {
public:
    THidapiLibrary();
    ~THidapiLibrary();
    THidapiLibrary(const THidapiLibrary&) = delete;
    THidapiLibrary& operator=(const THidapiLibrary&) = delete;
};

class THidapiDevice final : public THidDevice {
public:
    THidapiDevice(std::shared_ptr<THidapiLibrary> library, std::string path, std::uint16_t vendorId,
                  std::uint16_t productId);
    ~THidapiDevice() override;

    std::uint16_t VendorID() const override { return VendorId_; }
    std::uint16_t ProductID() const override { return ProductId_; }
    std::uint16_t FeatureReportByteLength() override;
    bool SendFeatureReport(std::span<const std::uint8_t> report) override;
    std::string Path() const override { return Path_; }
    std::string LastError() const override { return LastError_; }

protected:
    void Close() override;

private:
    bool Open();

    struct THandleClose {
        void operator()(hid_device_* handle) const;
    };

    std::shared_ptr<THidapiLibrary> Library;
    std::string Path_;
    std::uint16_t VendorId_;
    std::uint16_t ProductId_;
    std::unique_ptr<hid_device_, THandleClose> Handle;
    // Read from the descriptor the first time the device opens.
    std::optional<std::uint16_t> FeatureLength;
    std::string LastError_;
};

// Where sysfs keeps the report descriptor of a hidraw node such as
// /dev/hidraw3.
std::string ReportDescriptorPath(const std::string& devNode);

} // namespace tavrix
