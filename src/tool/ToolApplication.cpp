#include "tool/ToolApplication.h"

#include "document/CoreText.h"
#include "tool/TableToolCommon.h"
#include "translations/Translations.h"

#include <QGuiApplication>
#include <QLocale>

#include <clocale>

namespace tavrix {
namespace {

// Qt's notes on a headless session (no runtime folder, no session bus) are
// no business of a user who asked for a file; whether it was written is
// told by the writing itself. What Qt holds critical is passed on.
void reportQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printToolError(message.toStdString());
}

} // namespace

ToolApplication::ToolApplication(bool paints, bool translated) {
    if (paints) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(reportQtMessage);
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    } else {
        m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }
    // Qt sets the C library's locale from the environment. The tool reads
    // numbers from its command line and bytes from files as the C locale
    // does, whatever the user's; only the system's own error texts follow
    // the user's language.
    std::setlocale(LC_ALL, "C");
    std::setlocale(LC_MESSAGES, "");
    // Scripts run in the C locale and read counts as plain digits; Qt's C
    // locale of the system would group their thousands ("%Ln" too).
    if (QLocale().language() == QLocale::C)
        QLocale::setDefault(QLocale::c());
    if (translated)
        installTranslations();
}

ToolApplication::~ToolApplication() {
    // The core outlives the application's translators: its texts go back to
    // English before they are gone.
    setCoreTextHooks(nullptr, nullptr);
    m_app.reset();
    qInstallMessageHandler(nullptr);
}

} // namespace tavrix
