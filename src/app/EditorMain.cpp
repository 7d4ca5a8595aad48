// The editor: one main window, the unsaved changes an ended editor left
// offered back, and the table file named on the command line (if any)
// opened once the window is up.

#include "Version.h"
#include "download/RehearsalOption.h"
#include "editor/KeyLegendsSetting.h"
#include "editor/MainWindow.h"
#include "hid/vendor/setting/SettingsFile.h"
#include "hid/vendor/setting/VendorSetting.h"
#include "platform/ScreenFit.h"
#include "process/StandardDescriptors.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include <cstdio>
#include <cstring>

namespace {

// A usage error, as the command-line tool exits with one.
constexpr int exitUsage = 2;

QString translated(const char* text) {
    return QCoreApplication::translate("EditorMain", text);
}

// Made once the translations are installed: the help describes them in the
// user's language.
QCommandLineOption virtualChipsOption() {
    return {QStringLiteral("virtual-chips"),
            translated(QT_TRANSLATE_NOOP("EditorMain",
                                         "Rehearse: the Download menu lists N virtual chips (0 "
                                         "to %1) in place of the attached ones."))
                .arg(tavrix::maxVirtualChips),
            QStringLiteral("N")};
}

QCommandLineOption reportMsOption() {
    return {QStringLiteral("report-ms"),
            translated(QT_TRANSLATE_NOOP("EditorMain",
                                         "With --virtual-chips: each virtual chip takes T "
                                         "milliseconds a report (0 to %1, default 0)."))
                .arg(tavrix::maxReportMs),
            QStringLiteral("T")};
}

std::optional<QString> valueOf(const QCommandLineParser& parser, const QCommandLineOption& option) {
    if (!parser.isSet(option))
        return std::nullopt;
    return parser.value(option);
}

void describeProgram(QCoreApplication& app, QCommandLineParser& parser) {
    // tavrix-table reads the chip vendor ID from the same settings file.
    QCoreApplication::setOrganizationName(QLatin1String(tavrix::settingsOrganization));
    QCoreApplication::setApplicationName(QLatin1String(tavrix::settingsApplication));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIX_VERSION));
    parser.setApplicationDescription(translated(QT_TRANSLATE_NOOP(
        "EditorMain", "Edits the key tables of the Tavrix keyboard-encoder chips.")));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        translated(QT_TRANSLATE_NOOP("EditorMain", "A key table source file (*.asm) to open.")),
        //: The command line's optional file argument as the help's usage line shows it
        translated(QT_TRANSLATE_NOOP("EditorMain", "[file]")));
    parser.addOption(virtualChipsOption());
    parser.addOption(reportMsOption());
    // Prints the help or the version and ends the program where asked to.
    parser.process(app);
}

// --help and --version answer in a terminal without a display.
bool asksForTextOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    tavrix::openClosedStandardDescriptors();
    QCommandLineParser parser;
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        tavrix::installTranslations();
        describeProgram(app, parser);
        return 0;
    }
    QApplication app(argc, argv);
    tavrix::installTranslations();
    describeProgram(app, parser);
    if (const QString setAside = tavrix::setAsideUnreadableSettings(
            QCoreApplication::organizationName(), QCoreApplication::applicationName());
        !setAside.isEmpty())
        std::fprintf(stderr, "tavrix-editor: %s\n", qPrintable(setAside));
    QString error;
    const std::optional<tavrix::Rehearsal> rehearsal = tavrix::parseRehearsal(
        valueOf(parser, virtualChipsOption()), valueOf(parser, reportMsOption()), error);
    if (!error.isEmpty()) {
        const QString usage =
            translated(
                QT_TRANSLATE_NOOP("EditorMain", "tavrix-editor: %1\nTry 'tavrix-editor --help'.\n"))
                .arg(error);
        std::fputs(qPrintable(usage), stderr);
        return exitUsage;
    }
    std::unique_ptr<tavrix::HidController> chips;
    if (rehearsal) {
        // The virtual chips carry the vendor ID the Download menu will look
        // for, or they would not be listed.
        const tavrix::VendorIdChoice vendor =
            tavrix::resolveVendorId(tavrix::vendorIdSources(QSettings()));
        chips = tavrix::rehearsalController(*rehearsal,
                                            vendor.ok() ? vendor.id : tavrix::builtInVendorId());
    }

    // No window or dialog opens where its title bar or buttons cannot be reached.
    const tavrix::platform::WindowsKeptOnScreen onScreen;
    tavrix::MainWindow window(tavrix::systemClock(), nullptr, std::move(chips));
    window.catchTerminationSignals();
    window.show();
    // The keys are named as the user's keyboard prints them from the first
    // table on; the window shows no key before it.
    tavrix::applyKeyLegendsAtStart();
    const QStringList files = parser.positionalArguments();
    const QString path = files.isEmpty() ? QString() : files.first();
    // The changes an ended editor left come first: the file named here, when
    // it follows, asks before it takes their place. Both come before the
    // event loop, so that the window is laid out and painted once, with the
    // table in it.
    window.offerRecoveryCopies();
    if (!path.isEmpty())
        window.openFile(path);
    return QApplication::exec();
}
