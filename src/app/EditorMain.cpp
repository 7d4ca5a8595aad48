// The editor: one main window, and the table file named on the command line
// (if any) opened once the window is up.

#include "KeyTableMain.h"
#include "MessageBoxes.h"
#include "TavrixDialog.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tavrix::Ui::ApplicationTitle());
    tavrix::InstallMacroDialogs();

    tavrix::TKeyMain window;
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QString path = arguments.at(1);
        QTimer::singleShot(0, &window, [&window, path] { window.OpenFile(path); });
    }
    return QApplication::exec();
}
