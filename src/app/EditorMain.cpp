// The editor: one main window, and the table file named on the command line
// (if any) opened once the window is up.

#include "Version.h"
#include "editor/MainWindow.h"
#include "keys/MacroDialog.h"
#include "platform/VendorSetting.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstring>

namespace {

void describeProgram(QCoreApplication& app, QCommandLineParser& parser) {
    // tavrix-table reads the chip vendor ID from the same settings file.
    QCoreApplication::setOrganizationName(QLatin1String(tavrix::settingsOrganization));
    QCoreApplication::setApplicationName(QLatin1String(tavrix::settingsApplication));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIX_VERSION));
    parser.setApplicationDescription(
        QStringLiteral("Edits the key tables of the Tavrix keyboard-encoder chips."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A key table source file (*.asm) to open."),
                                 QStringLiteral("[file]"));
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
    QCommandLineParser parser;
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        describeProgram(app, parser);
        return 0;
    }
    QApplication app(argc, argv);
    describeProgram(app, parser);

    tavrix::installMacroDialogs();
    tavrix::MainWindow window;
    window.show();
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) {
        const QString path = files.first();
        QTimer::singleShot(0, &window, [&window, path] { window.openFile(path); });
    }
    return QApplication::exec();
}
