#pragma once

// The chip vendor ID as the user keeps it in the editor's settings, and the
// sources of the ID that both programs read. Qt Core alone: tavrix-table
// reads the editor's settings file without Qt Widgets.

#include "hid/vendor/VendorId.h"

#include <optional>

class QSettings;

namespace tavrix {

// Where the editor keeps its settings: QSettings' organisation and
// application, which tavrix-table opens too.
inline constexpr const char* settingsOrganization = "Tavrix";
inline constexpr const char* settingsApplication = "Tavrix Table Editor";

// TAVRIX_VENDOR_ID, the user's setting in `settings` and the system-wide
// file; the caller adds a command-line option.
VendorIdSources vendorIdSources(const QSettings& settings);

// The user's setting, nullopt when there is none.
std::optional<VendorIdValue> vendorIdSetting(const QSettings& settings);
// Keeps `id` as the user's setting; nullopt removes it, so that the
// system-wide file or the built-in default decides again.
void storeVendorIdSetting(QSettings& settings, std::optional<std::uint16_t> id);

} // namespace tavrix
