#pragma once

// A HID device reached through hidapi's hidraw backend. The hidapi handle
// stays inside: it is opened on first use and closed by close() or with the
// object.

#include "hid/HidDevice.h"
#include "hid/HidListing.h"
#include "hid/HidapiLibrary.h"

#include <memory>
#include <optional>

struct hid_device_;

namespace tavrix {

class HidapiDevice final : public HidDevice {
public:
    HidapiDevice(std::shared_ptr<HidapiLibrary> library, const HidListing& listing,
                 std::string serialNumber);
    ~HidapiDevice() override;

    std::uint16_t vendorID() const override { return m_vendorId; }
    std::uint16_t productID() const override { return m_productId; }
    std::uint16_t featureReportByteLength() override;
    bool sendFeatureReport(std::span<const std::uint8_t> report) override;
    std::string path() const override { return m_path; }
    std::string serialNumber() const override { return m_serialNumber; }
    std::string lastError() const override { return m_lastError; }
    bool unplugged() override;

protected:
    void close() override;

private:
    bool open();

    struct HandleClose {
        void operator()(hid_device_* handle) const;
    };

    std::shared_ptr<HidapiLibrary> library;
    std::string m_path;
    std::string m_serialNumber;
    std::uint16_t m_vendorId;
    std::uint16_t m_productId;
    std::unique_ptr<hid_device_, HandleClose> handle;
    // Read from the descriptor the first time the device opens.
    std::optional<std::uint16_t> featureLength;
    std::string m_lastError;
};

// Where sysfs keeps the report descriptor of a hidraw node such as
// /dev/hidraw3.
std::string reportDescriptorPath(const std::string& devNode);

} // namespace tavrix
