#include "platform/DesktopLayout.h"

#include "document/PosixFile.h"
#include "platform/Seam.h"
#include "platform/X11KeyboardRules.h"

#include <QRegularExpression>

namespace tavrix::platform {
namespace {

// The settings file of Debian's console and X keyboard; desktops without
// their own say in the matter follow it.
const char* const keyboardFile = "/etc/default/keyboard";
// Far more than the file ever holds; a larger one is not read at all.
constexpr long long maxKeyboardFileSize = 64 * 1024;

class SystemDesktopLayout final : public DesktopLayout {
public:
    QString activeLayout() override {
        const QString layouts = qEnvironmentVariable("XKB_DEFAULT_LAYOUT");
        if (!layouts.isEmpty())
            return firstLayout(layouts, qEnvironmentVariable("XKB_DEFAULT_VARIANT"));
        if (QString x11 = x11KeyboardLayout(); !x11.isEmpty())
            return x11;
        return layoutOfKeyboardFileAt(keyboardFile);
    }
};

Seam<DesktopLayout, SystemDesktopLayout> seam;

// The value of shell assignment NAME=value, NAME="value" or NAME='value'.
QString assignedValue(const QString& text, const QString& name) {
    const QRegularExpression line(QStringLiteral("^\\s*%1=([\"']?)([^\"'\\n]*)\\1\\s*$").arg(name),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(2).trimmed() : QString();
}

} // namespace

DesktopLayout& desktopLayout() {
    return seam.get();
}

DesktopLayout* setDesktopLayout(DesktopLayout* layout) {
    return seam.set(layout);
}

QString firstLayout(const QString& layouts, const QString& variants) {
    const QString layout = layouts.section(QLatin1Char(','), 0, 0).trimmed();
    const QString variant = variants.section(QLatin1Char(','), 0, 0).trimmed();
    if (layout.isEmpty())
        return {};
    return variant.isEmpty() ? layout : layout + QLatin1Char('(') + variant + QLatin1Char(')');
}

QString layoutOfKeyboardFileAt(const std::string& path) {
    // Read as a table is: a FIFO or a device in its place would hold the
    // editor's start, a huge file would fill memory.
    std::string bytes, error;
    if (!posix::readRegularFile(
            path, maxKeyboardFileSize, [](std::optional<long long>) { return std::string(); },
            bytes, error))
        return {};
    return layoutOfKeyboardFile(QString::fromStdString(bytes));
}

QString layoutOfKeyboardFile(const QString& text) {
    return firstLayout(assignedValue(text, QStringLiteral("XKBLAYOUT")),
                       assignedValue(text, QStringLiteral("XKBVARIANT")));
}

} // namespace tavrix::platform
