// The yardstick of the editor's start and memory: a bare Qt main window with
// the editor's menu bar and nothing else, shown at the editor's size. The
// window budget script starts it beside the editor under the same display.
//   bare_window        show the window titled "bare window"

#include "editor/MainMenus.h"
#include "editor/MainWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QUndoStack>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    QUndoStack history;
    tavrix::MainMenus menus;
    menus.build(window.menuBar(), history, &window);
    window.statusBar();
    window.resize(tavrix::mainWindowWidth, tavrix::mainWindowMaxHeight);
    window.show();
    return QApplication::exec();
}
