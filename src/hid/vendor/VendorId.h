#pragma once

// The USB vendor ID that marks a Tavrix chip. Chips are sold under their
// maker's vendor ID, so the one in force is the user's or the machine's
// choice; the value the program was built with is only the last default.
// Plain C++: the command-line tool and the editor decide it here alike.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrix {

// The environment variable that names the vendor ID, and the one that names
// another system-wide file than defaultSystemConfig.
inline constexpr const char* vendorIdVariable = "TAVRIX_VENDOR_ID";
inline constexpr const char* systemConfigVariable = "TAVRIX_CONFIG";
inline constexpr const char* defaultSystemConfig = "/etc/tavrix/tavrix.conf";
// The key of the user's setting in the editor's settings file.
inline constexpr const char* vendorIdSettingKey = "chipVendorId";

// The value set when the program was built (CMake TAVRIX_VENDOR_ID).
std::uint16_t builtInVendorId();

// "0x1234" (hex digits in either case) or "4660"; nullopt for anything else,
// such as an empty text, a sign, spaces, trailing characters or a value
// above 0xffff.
std::optional<std::uint16_t> parseVendorId(std::string_view text);
// "0x1234": four lower-case hex digits.
std::string vendorIdText(std::uint16_t id);
// Why `text` from `origin` is refused, for a message.
std::string vendorIdRefusal(const std::string& origin, std::string_view text);

// One source's value and where it came from, as a message names it.
struct VendorIdValue {
    std::string text;
    std::string origin;
};

// The candidates in the order in which they decide: the first that holds a
// value decides, and a value it cannot use is an error, not a reason to look
// further. The system-wide file is read only when none of the others holds a
// value; a missing file holds none.
struct VendorIdSources {
    std::optional<VendorIdValue> option;      // tavrix-table --vendor-id
    std::optional<VendorIdValue> environment; // TAVRIX_VENDOR_ID
    std::optional<VendorIdValue> setting;     // the user's setting in the editor
    std::string systemFile;                   // 'vendor-id = ID'; empty: none
};

struct VendorIdChoice {
    std::uint16_t id = 0;
    std::string origin; // where `id` came from, as a message names it
    std::string error;  // why there is no ID; `id` means nothing then
    bool ok() const { return error.empty(); }
};

VendorIdChoice resolveVendorId(const VendorIdSources& sources);

// The ID from the environment variable, nullopt when it is not set.
std::optional<VendorIdValue> environmentVendorId();
// The system-wide file: TAVRIX_CONFIG when set, else defaultSystemConfig.
std::string systemConfigPath();

} // namespace tavrix
