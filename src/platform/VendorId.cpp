/*
 * Settles which USB vendor ID applies and where it came from, or why one was refused.
 * resolveVendorId takes the first source that has a value: option, environment, setting, a line of
 * the system file, then the built-in number. Values from outside travel as text with their origin,
 * so parseVendorId judges them all by the same rules and a refusal can name the place. A malformed
 * value ends the search with an error instead of giving way to the next source.
 */
#include "platform/VendorId.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tavrix {
namespace {

constexpr std::string_view systemFileKey = "vendor-id";

std::string_view trimmed(std::string_view text) {
    // getline leaves the '\r' of a CRLF line in place, so it counts as space here.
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

// The file's 'vendor-id = ID' line. Lines are 'name = value', blank, or
// comments behind '#' or ';'; names other than vendor-id are left to
// whatever else keeps its settings there. A missing file names no ID.
std::optional<VendorIdValue> readSystemFile(const std::string& path, std::string& error) {
    std::error_code failure;
    const auto status = std::filesystem::status(path, failure);
    // Tested before the error code, which may be set for a missing path too; the other order would
    // turn an absent file into an error.
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (failure) {
        error = "cannot read " + path + ": " + failure.message();
        return std::nullopt;
    }
    // On Linux a directory can be opened as a stream and fails only when read, so it is turned
    // away here.
    if (!std::filesystem::is_regular_file(status)) {
        error = "cannot read " + path + ": not a file";
        return std::nullopt;
    }
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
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
    // The loop ends on a read error as well as at the end of the file; only bad() tells a broken
    // read from a complete one.
    if (file.bad()) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return found;
}

} // namespace

std::uint16_t builtInVendorId() {
    return static_cast<std::uint16_t>(TAVRIX_VENDOR_ID);
}

std::optional<std::uint16_t> parseVendorId(std::string_view text) {
    int base = 10;
    // A bare '0x' keeps its prefix, is read as decimal, stops at the 'x' and is refused below.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    // from_chars takes no sign or space, but a '-' before the digits.
    if (text.empty() || text.front() == '-')
        return std::nullopt;
    // Wider than the result, so that 65536 is seen as too large and not wrapped to 0. '12ab' stops
    // at the 'a' short of the end, and a number too long even for this type comes back as a
    // failure.
    unsigned long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value, base);
    if (failure != std::errc{} || stop != end || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::string vendorIdText(std::uint16_t id) {
    // Room for '0x', four digits and the closing null, 7 bytes in all; 10 becomes '0x000a'.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", id);
    return text;
}

std::string vendorIdRefusal(const std::string& origin, std::string_view text) {
    return origin + ": '" + std::string(text) +
           "' is not a USB vendor ID (a number from 0 to 0xffff, such as 0x1234 or 4660)";
}

VendorIdChoice resolveVendorId(const VendorIdSources& sources) {
    for (const std::optional<VendorIdValue>* source :
         {&sources.option, &sources.environment, &sources.setting})
        if (*source)
            return fromValue(**source);
    // Read only when the three sources above are unset, so a faulty file raises no error while one
    // of them has a value.
    if (!sources.systemFile.empty()) {
        std::string error;
        const std::optional<VendorIdValue> value = readSystemFile(sources.systemFile, error);
        // The error comes first, because an empty result stands both for a file that names no ID
        // and for one that could not be read.
        if (!error.empty())
            return refused(error);
        if (value)
            return fromValue(*value);
    }
    return {builtInVendorId(), "the built-in default", {}};
}

std::optional<VendorIdValue> environmentVendorId() {
    if (const char* text = std::getenv(vendorIdVariable))
        return VendorIdValue{text, vendorIdVariable};
    return std::nullopt;
}

std::string systemConfigPath() {
    const char* path = std::getenv(systemConfigVariable);
    // A variable set to nothing counts as unset here, unlike in environmentVendorId, which returns
    // its empty text as a value.
    return path && *path ? path : defaultSystemConfig;
}

} // namespace tavrix
