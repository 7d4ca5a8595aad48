// The editor: one main window, and the table file named on the command line
// (if any) opened once the window is up.

#include "editor/MainWindow.h"
#include "keys/MacroDialog.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tavrix::platform::applicationTitle());
    tavrix::installMacroDialogs();

    tavrix::MainWindow window;
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QString path = arguments.at(1);
        QTimer::singleShot(0, &window, [&window, path] { window.openFile(path); });
    }
    return QApplication::exec();
}
