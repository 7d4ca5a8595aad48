/*
 * Finds the vendor ID in force and lets the user change the stored one. askChipVendor shows the ID
 * it is handed, runs a modal dialog and writes only once the answer has parsed, so every early
 * return leaves the store alone. It does not answer the new ID: a caller that gets true has to
 * call chipVendorInForce again.
 */
#include "editor/ChipVendorDialog.h"

#include "hid/vendor/setting/VendorSetting.h"
#include "platform/DialogRunner.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QSettings>

namespace tavrix {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

QString describeInForce(const VendorIdChoice& choice) {
    if (!choice.ok())
        return QCoreApplication::translate("ChipVendorDialog", "There is none now: %1.")
            .arg(fromStd(choice.error));
    // One arg() call fills both places in a single pass, so a percent sign in the origin is not
    // taken for a place.
    return QCoreApplication::translate("ChipVendorDialog", "Now %1, from %2.")
        .arg(fromStd(vendorIdText(choice.id)), fromStd(choice.origin));
}

} // namespace

VendorIdChoice chipVendorInForce() {
    // This opens the store named by the application's organization and name, which must be set
    // before the call.
    const QSettings settings;
    return resolveVendorId(vendorIdSources(settings));
}

// Options, Chip Vendor ID: an ID is kept as the user's setting, an empty
// answer removes the setting, anything else is refused and the setting stays
// as it was.
bool askChipVendor(QWidget* parent, const VendorIdChoice& inForce) {
    QSettings settings;
    const std::optional<VendorIdValue> stored = vendorIdSetting(settings);
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("chipVendorDialog"));
    dialog.setWindowTitle(QObject::tr("Chip Vendor ID"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(
        QObject::tr("The USB vendor ID your Tavrix chips report, as 0x1234 or 4660.\n%1\n"
           "Leave it empty to use the system's (%2) or the built-in one.")
            .arg(describeInForce(inForce), QLatin1String(defaultSystemConfig)));
    // The field starts from the stored setting, not from the ID in force, so it can be empty while
    // the label names an ID.
    dialog.setTextValue(stored ? fromStd(stored->text) : QString());
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return false;

    const QString answer = dialog.textValue().trimmed();
    // Stays nullopt for an empty or all-blank answer, which is how storeVendorIdSetting is told to
    // remove the setting.
    std::optional<std::uint16_t> id;
    if (!answer.isEmpty()) {
        id = parseVendorId(answer.toStdString());
        if (!id) {
            platform::messageBoxes().information(
                parent, platform::applicationTitle(),
                QObject::tr("%1.\r\n\r\nThe setting stays as it was.")
                    .arg(fromStd(vendorIdRefusal(QObject::tr("Chip vendor ID").toStdString(),
                                                 answer.toStdString()))),
                platform::Icon::Warning);
            return false;
        }
    }
    storeVendorIdSetting(settings, id);
    // Writes the change out now instead of leaving it to the event loop.
    settings.sync();

    // The environment outranks the setting; the user would otherwise wonder
    // why the menu still looks for the other ID.
    if (const std::optional<VendorIdValue> variable = environmentVendorId())
        platform::messageBoxes().information(
            parent, platform::applicationTitle(),
            QObject::tr("The setting is kept, but while the environment variable %1 is set (to '%2'), "
               "it decides the chip vendor ID.")
                .arg(QLatin1String(vendorIdVariable), fromStd(variable->text)),
            platform::Icon::Information);
    return true;
}

} // namespace tavrix
