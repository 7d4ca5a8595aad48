/*
 * Carries the vendor ID between the editor's settings and the code that decides on one. Reading
 * hands on the text unparsed with its origin, so that resolveVendorId() can name the source of a
 * bad value; writing uses a form that parseVendorId() reads back.
 */
#include "hid/vendor/setting/VendorSetting.h"

#include <QSettings>
#include <QStringList>

namespace tavrix {

std::optional<VendorIdValue> vendorIdSetting(const QSettings& settings) {
    const QVariant value = settings.value(QLatin1String(vendorIdSettingKey));
    // Only a missing key counts as no setting: an empty text is still returned, and is then
    // refused instead of passed over.
    if (!value.isValid())
        return std::nullopt;
    // A hand-edited "0x12,34" reads back as a list; shown whole, it is
    // refused as it was written.
    const QString text = value.typeId() == QMetaType::QStringList
                             ? value.toStringList().join(QLatin1Char(','))
                             : value.toString();
    return VendorIdValue{text.toStdString(), "the setting " + std::string(vendorIdSettingKey) +
                                                 " in " + settings.fileName().toStdString()};
}

VendorIdSources vendorIdSources(const QSettings& settings) {
    VendorIdSources sources;
    sources.environment = environmentVendorId();
    sources.setting = vendorIdSetting(settings);
    sources.systemFile = systemConfigPath();
    return sources;
}

void storeVendorIdSetting(QSettings& settings, std::optional<std::uint16_t> id) {
    // The ID is kept as text: 4660 is stored as 0x1234.
    if (id)
        settings.setValue(QLatin1String(vendorIdSettingKey),
                          QString::fromStdString(vendorIdText(*id)));
    else
        settings.remove(QLatin1String(vendorIdSettingKey));
}

} // namespace tavrix
