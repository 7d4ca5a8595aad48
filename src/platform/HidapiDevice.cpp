/*
 * Opens a HID device through hidapi on first use, sends feature reports over the handle and works
 * out their length from the report descriptor in sysfs. The handle stays open between calls until
 * Close() or destruction, while a feature length once read survives a Close(). hidapi's global
 * start and exit follow a count of THidapiLibrary objects, which devices hold by shared pointer.
 */
#include "HidapiDevice.h"

#include "ReportDescriptor.h"

#include <hidapi/hidapi.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

namespace tavrix {
namespace {

// The kernel's own limit on a report descriptor.
constexpr std::size_t MaxDescriptorSize = 4096;

// Held across hid_init() and hid_exit() as well as the count, so one thread cannot shut the
// library down while another is starting it.
std::mutex LibraryMutex;
int LibraryUsers = 0;

// hidapi's texts are wide strings (UTF-32 here); the program's are UTF-8.
std::string ToUtf8(const wchar_t* text) {
    std::string out;
    if (!text)
        return out;
    for (; *text; ++text) {
        auto c = static_cast<std::uint32_t>(*text);
        // Surrogates and values beyond Unicode have no UTF-8 form, so U+FFFD replaces them.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::optional<std::uint16_t> ReadFeatureLength(const std::string& devNode) {
    std::ifstream file(ReportDescriptorPath(devNode), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> descriptor;
    descriptor.reserve(MaxDescriptorSize);
    std::istreambuf_iterator<char> it(file), end;
    // Stops one byte past the limit: 4097 bytes read are enough to tell an oversized descriptor
    // from one of exactly 4096.
    for (; it != end && descriptor.size() <= MaxDescriptorSize; ++it)
        descriptor.push_back(static_cast<std::uint8_t>(*it));
    if (descriptor.size() > MaxDescriptorSize)
        return std::nullopt;
    return FeatureReportByteLength(descriptor);
}

} // namespace

THidapiLibrary::THidapiLibrary() {
    std::lock_guard lock(LibraryMutex);
    if (LibraryUsers++ == 0)
        hid_init();
}

THidapiLibrary::~THidapiLibrary() {
    std::lock_guard lock(LibraryMutex);
    if (--LibraryUsers == 0)
        hid_exit();
}

void THidapiDevice::THandleClose::operator()(hid_device_* handle) const {
    hid_close(handle);
}

THidapiDevice::THidapiDevice(std::shared_ptr<THidapiLibrary> library, std::string path,
                             std::uint16_t vendorId, std::uint16_t productId)
    : Library(std::move(library)), Path_(std::move(path)), VendorId_(vendorId),
      ProductId_(productId) {}

// Declared here so that the handle is closed before the library lets go.
THidapiDevice::~THidapiDevice() {
    Handle.reset();
}

bool THidapiDevice::Open() {
    if (Handle)
        return true;
    Handle.reset(hid_open_path(Path_.c_str()));
    if (!Handle) {
        // Without a handle, the text comes from hidapi's global error; it may be empty, hence the
        // fallback below.
        LastError_ = ToUtf8(hid_error(nullptr));
        if (LastError_.empty())
            LastError_ = "cannot open " + Path_;
        return false;
    }
    return true;
}

void THidapiDevice::Close() {
    Handle.reset();
}

std::uint16_t THidapiDevice::FeatureReportByteLength() {
    // A failed open returns 0 without storing it, so a later call tries again. A descriptor that
    // fails below is stored as 0 and not read again.
    if (!Open())
        return 0;
    // A descriptor that cannot be read or parsed gives no usable report.
    if (!FeatureLength)
        FeatureLength = ReadFeatureLength(Path_).value_or(0);
    return *FeatureLength;
}

bool THidapiDevice::SendFeatureReport(std::span<const std::uint8_t> report) {
    if (report.empty() || !Open())
        return false;
    // hidapi returns the bytes sent or -1, so one comparison catches both an error and a short
    // send.
    const int sent = hid_send_feature_report(Handle.get(), report.data(), report.size());
    // A report only partly taken was not delivered.
    if (sent != static_cast<int>(report.size())) {
        LastError_ = ToUtf8(hid_error(Handle.get()));
        return false;
    }
    return true;
}

std::string ReportDescriptorPath(const std::string& devNode) {
    const std::size_t slash = devNode.rfind('/');
    // "/dev/hidraw3" gives "hidraw3"; a name without a slash is used whole.
    const std::string node = slash == std::string::npos ? devNode : devNode.substr(slash + 1);
    return "/sys/class/hidraw/" + node + "/device/report_descriptor";
}

} // namespace tavrix
