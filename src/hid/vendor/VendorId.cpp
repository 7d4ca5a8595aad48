#include "hid/vendor/VendorId.h"

#include "document/CoreText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace tavrix {
namespace {

constexpr std::string_view systemFileKey = "vendor-id";

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

VendorIdChoice refused(std::string error) {
    VendorIdChoice choice;
    choice.error = std::move(error);
    return choice;
}

VendorIdChoice fromValue(const VendorIdValue& value) {
    const std::optional<std::uint16_t> id = parseVendorId(value.text);
    if (!id)
        return refused(vendorIdRefusal(value.origin, value.text));
    return {*id, value.origin, {}};
}

// A settings file of a few lines; anything larger is not one, and read
// whole it would only fill memory and hold up the program.
constexpr std::size_t maxSystemFileSize = 64 * 1024;

std::string tooLargeText() {
    return fillArguments(
        coreText("VendorId", "larger than %1 KiB, too large to be a settings file"),
        {coreNumber(static_cast<long long>(maxSystemFileSize / 1024))});
}

// The file's text, read as it stands when it is opened: a FIFO or a device
// put there would block the read or never end it. A missing file is empty,
// and answers true.
bool readSystemFileText(const std::string& path, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return true;
        error =
            fillArguments(coreText("VendorId", "cannot read %1: %2"), {path, std::strerror(errno)});
        return false;
    }
    struct stat status {};
    const auto fail = [&](const std::string& why) {
        error = fillArguments(coreText("VendorId", "cannot read %1: %2"), {path, why});
        ::close(fd);
        return false;
    };
    if (::fstat(fd, &status) != 0)
        return fail(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return fail(coreText("VendorId", "not a regular file"));
    if (static_cast<unsigned long long>(status.st_size) > maxSystemFileSize)
        return fail(tooLargeText());
    // One byte beyond the limit tells a file that grew meanwhile.
    char buffer[4096];
    while (text.size() <= maxSystemFileSize) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(std::strerror(errno));
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (text.size() > maxSystemFileSize)
        return fail(tooLargeText());
    ::close(fd);
    return true;
}

// The file's 'vendor-id = ID' line. Lines are 'name = value', blank, or
// comments behind '#' or ';'; names other than vendor-id are left to
// whatever else keeps its settings there. A missing file names no ID.
std::optional<VendorIdValue> readSystemFile(const std::string& path, std::string& error) {
    std::string text;
    if (!readSystemFileText(path, text, error))
        return std::nullopt;
    std::istringstream file(text);
    std::optional<VendorIdValue> found;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#' || content.front() == ';')
            continue;
        const std::string where = path + ", line " + std::to_string(number);
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            error = where + ": '" + std::string(content) + "' is no 'name = value' line";
            return std::nullopt;
        }
        if (trimmed(content.substr(0, equals)) != systemFileKey)
            continue;
        // A second line would silently win over the first one someone reads.
        if (found) {
            error = where + ": vendor-id given twice (first in " + found->origin + ")";
            return std::nullopt;
        }
        found = VendorIdValue{std::string(trimmed(content.substr(equals + 1))), where};
    }
    return found;
}

} // namespace

std::uint16_t builtInVendorId() {
    return static_cast<std::uint16_t>(TAVRIX_VENDOR_ID);
}

std::optional<std::uint16_t> parseVendorId(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    // from_chars takes no sign or space, but a '-' before the digits.
    if (text.empty() || text.front() == '-')
        return std::nullopt;
    unsigned long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value, base);
    if (failure != std::errc{} || stop != end || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::string vendorIdText(std::uint16_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", id);
    return text;
}

std::string vendorIdRefusal(const std::string& origin, std::string_view text) {
    return fillArguments(
        coreText(
            "VendorId",
            "%1: '%2' is not a USB vendor ID (a number from 0 to 0xffff, such as 0x1234 or 4660)"),
        {origin, text});
}

VendorIdChoice resolveVendorId(const VendorIdSources& sources) {
    for (const std::optional<VendorIdValue>* source :
         {&sources.option, &sources.environment, &sources.setting})
        if (*source)
            return fromValue(**source);
    if (!sources.systemFile.empty()) {
        std::string error;
        const std::optional<VendorIdValue> value = readSystemFile(sources.systemFile, error);
        if (!error.empty())
            return refused(error);
        if (value)
            return fromValue(*value);
    }
    return {builtInVendorId(), coreText("VendorId", "the built-in default"), {}};
}

std::optional<VendorIdValue> environmentVendorId() {
    if (const char* text = std::getenv(vendorIdVariable))
        return VendorIdValue{text, vendorIdVariable};
    return std::nullopt;
}

std::string systemConfigPath() {
    const char* path = std::getenv(systemConfigVariable);
    return path && *path ? path : defaultSystemConfig;
}

} // namespace tavrix
