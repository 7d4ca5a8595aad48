#include "hid/HidapiDevice.h"

#include "hid/ReportDescriptor.h"

#include <hidapi/hidapi.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace tavrix {
namespace {

// The kernel's own limit on a report descriptor.
constexpr std::size_t maxDescriptorSize = 4096;

std::optional<std::uint16_t> readFeatureLength(const std::string& devNode) {
    std::ifstream file(reportDescriptorPath(devNode), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> descriptor;
    descriptor.reserve(maxDescriptorSize);
    std::istreambuf_iterator<char> it(file), end;
    // Reads at most one byte past the limit: 4096 bytes are accepted, while a 4097th proves the
    // descriptor too long and makes the check below refuse it instead of parsing a cut-off one.
    for (; it != end && descriptor.size() <= maxDescriptorSize; ++it)
        descriptor.push_back(static_cast<std::uint8_t>(*it));
    if (descriptor.size() > maxDescriptorSize)
        return std::nullopt;
    return featureReportByteLength(descriptor);
}

} // namespace

void HidapiDevice::HandleClose::operator()(hid_device_* handle) const {
    hid_close(handle);
}

HidapiDevice::HidapiDevice(std::shared_ptr<HidapiLibrary> library, const HidListing& listing,
                           std::string serialNumber)
    : library(std::move(library)), m_path(listing.path), m_serialNumber(std::move(serialNumber)),
      m_vendorId(listing.vendorID), m_productId(listing.productID) {}

// Declared here so that the handle is closed before the library lets go.
HidapiDevice::~HidapiDevice() {
    handle.reset();
}

bool HidapiDevice::open() {
    if (handle)
        return true;
    handle.reset(hid_open_path(m_path.c_str()));
    if (!handle) {
        // A failed open leaves no handle to ask, so hidapi is asked for its global error instead;
        // the path stands in where that text is empty.
        m_lastError = hidText(hid_error(nullptr));
        if (m_lastError.empty())
            m_lastError = "cannot open " + m_path;
        return false;
    }
    return true;
}

void HidapiDevice::close() {
    handle.reset();
}

std::uint16_t HidapiDevice::featureReportByteLength() {
    if (!open())
        return 0;
    // A descriptor that cannot be read or parsed gives no usable report.
    if (!featureLength)
        featureLength = readFeatureLength(m_path).value_or(0);
    // Holds a value by now: a failed read was stored as 0 and is not repeated for this object.
    return *featureLength;
}

bool HidapiDevice::sendFeatureReport(std::span<const std::uint8_t> report) {
    // The empty test comes first, so an empty report neither opens the device nor changes the last
    // error.
    if (report.empty() || !open())
        return false;
    const int sent = hid_send_feature_report(handle.get(), report.data(), report.size());
    // A report only partly taken was not delivered.
    if (sent != static_cast<int>(report.size())) {
        m_lastError = hidText(hid_error(handle.get()));
        return false;
    }
    return true;
}

bool HidapiDevice::unplugged() {
    // The kernel fails the send under way before it takes the node away, so
    // a device still there is asked again a few times before it counts as
    // one that refused. Only a failed download waits for this.
    constexpr int checks = 20;
    constexpr auto pause = std::chrono::milliseconds(10);
    for (int check = 0; check < checks; ++check) {
        const int fd = ::open(m_path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        else if (errno == ENOENT || errno == ENODEV || errno == ENXIO)
            return true;
        std::this_thread::sleep_for(pause);
    }
    return false;
}

// Takes the part after the last slash, so /dev/hidraw3 gives
// /sys/class/hidraw/hidraw3/device/report_descriptor; a name without a slash is used whole.
std::string reportDescriptorPath(const std::string& devNode) {
    const std::size_t slash = devNode.rfind('/');
    const std::string node = slash == std::string::npos ? devNode : devNode.substr(slash + 1);
    return "/sys/class/hidraw/" + node + "/device/report_descriptor";
}

} // namespace tavrix
