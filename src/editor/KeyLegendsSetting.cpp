#include "editor/KeyLegendsSetting.h"

#include "editor/KeyLegendsDialog.h"
#include "keys/HostLegendsChange.h"
#include "legends/LayoutLegends.h"
#include "legends/LayoutRegistry.h"
#include "legends/MoCatalogue.h"
#include "platform/DesktopLayout.h"
#include "platform/DialogRunner.h"
#include "platform/MessageBoxes.h"
#include "translations/Translations.h"

#include <QSettings>

namespace tavrix {
namespace {

const QString settingKey = QStringLiteral("keyLegends");

} // namespace

std::vector<KnownLayout> translatedLayouts() {
    std::vector<KnownLayout> layouts = knownLayouts();
    if (const std::optional<MoCatalogue> catalogue =
            findMoCatalogue(xkbDescriptionDomain, {catalogueLanguage().toStdString()}))
        translateDescriptions(layouts, *catalogue);
    return layouts;
}

std::optional<QString> savedKeyLegends() {
    const QSettings settings;
    // A saved empty string differs from no entry: it means the US names were chosen, and it wins
    // over the desktop's layout.
    if (!settings.contains(settingKey))
        return std::nullopt;
    return settings.value(settingKey).toString();
}

void saveKeyLegends(const QString& layout) {
    QSettings().setValue(settingKey, layout);
}

QString keyLegendsInForce() {
    if (const std::optional<QString> saved = savedKeyLegends())
        return *saved;
    // A US desktop keeps the US names the keys have always had; its layout's
    // shifted legends are there for the choosing.
    const QString desktop = platform::desktopLayout().activeLayout();
    return desktop == QLatin1String("us") ? QString() : desktop;
}

bool applyKeyLegends(const QString& layout, QString& error) {
    if (layout.isEmpty()) {
        changeHostLegends({});
        return true;
    }
    std::string why;
    // The name may come from a hand-edited settings file or the environment:
    // layoutLegends checks it before xkbcommon sees it.
    std::optional<HostLegends> legends = layoutLegends(std::string_view(layout.toStdString()), why);
    if (!legends) {
        error = QString::fromStdString(why);
        return false;
    }
    legends->description = layoutDescription(translatedLayouts(), legends->layout);
    changeHostLegends(std::move(*legends));
    return true;
}

void applyKeyLegendsAtStart() {
    QString error;
    // The error is dropped here, so a layout that cannot be applied does not stop the start or
    // bring up a message.
    applyKeyLegends(keyLegendsInForce(), error);
}

bool askKeyLegends(QWidget* parent) {
    KeyLegendsDialog dialog(translatedLayouts(), QString::fromStdString(hostLegends().layout),
                            parent);
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return false;
    const QString chosen = dialog.chosenLayout();
    QString error;
    if (!applyKeyLegends(chosen, error)) {
        platform::messageBoxes().information(
            parent, platform::applicationTitle(),
            QObject::tr("The keys cannot take the legends of this layout: %1.\r\n\r\n"
                        "They keep the names they have.")
                .arg(error),
            platform::Icon::Warning);
        return false;
    }
    saveKeyLegends(chosen);
    return true;
}

} // namespace tavrix
