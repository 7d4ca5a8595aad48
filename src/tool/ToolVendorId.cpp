#include "tool/ToolVendorId.h"

#include "hid/vendor/setting/SettingsFile.h"
#include "hid/vendor/setting/VendorSetting.h"
#include "tool/TableToolCommon.h"

#include <QSettings>

namespace tavrix {

VendorIdChoice toolVendorId(const ToolOptions& options) {
    // QSettings rather than a reader of our own: the file is the editor's,
    // in the place and the format Qt gives it, escapes and all.
    if (const QString setAside = setAsideUnreadableSettings(
            QLatin1String(settingsOrganization), QLatin1String(settingsApplication));
        !setAside.isEmpty())
        printToolWarning(setAside.toStdString());
    const QSettings settings(QSettings::UserScope, QLatin1String(settingsOrganization),
                             QLatin1String(settingsApplication));
    VendorIdSources sources = vendorIdSources(settings);
    if (options.vendorId)
        sources.option = VendorIdValue{vendorIdText(*options.vendorId), "--vendor-id"};
    return resolveVendorId(sources);
}

} // namespace tavrix
