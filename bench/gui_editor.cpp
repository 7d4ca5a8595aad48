// The editor's main window: how long it takes to come up, to take one typed
// key, and to open and show the largest table.

#include "ScriptedDialogs.h"
#include "editor/KeyGridWidget.h"
#include "editor/MainWindow.h"
#include "hid/VirtualChipController.h"
#include "keys/KeyButton.h"
#include "platform/DocumentsFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using tavrix::MainWindow;

// A window is shown once it has painted its first frame.
void showAndPaint(QMainWindow& window) {
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
}

void BM_BareWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.resize(tavrix::mainWindowWidth, tavrix::mainWindowMaxHeight);
        showAndPaint(window);
    }
}
BENCHMARK(BM_BareWindowShown)->Unit(benchmark::kMillisecond);

// For reference: the bare window with a menu bar like the editor's, which
// alone costs several times the bare window.
void BM_MenuWindowShown(benchmark::State& state) {
    const std::vector<std::vector<const char*>> menus{
        {"File", "New...", "Open...", "Save", "Save As...", "", "Preview...", "", "Exit"},
        {"Keys", "Set FN1", "Set FN2", "Selection dialog...", "Set Macro...", "", "Clear",
         "Clear Level", "Clear All"},
        {"Options", "Change table type..."},
        {"Download"}};
    for (auto _ : state) {
        QMainWindow window;
        window.resize(tavrix::mainWindowWidth, tavrix::mainWindowMaxHeight);
        for (const auto& items : menus) {
            QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(items[0]));
            for (std::size_t i = 1; i < items.size(); ++i) {
                if (*items[i])
                    menu->addAction(QString::fromLatin1(items[i]));
                else
                    menu->addSeparator();
            }
        }
        showAndPaint(window);
    }
}
BENCHMARK(BM_MenuWindowShown)->Unit(benchmark::kMillisecond);

void BM_MainWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        MainWindow window;
        showAndPaint(window);
    }
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

// The same with a virtual device controller: what the system's device list
// (the udev monitor and the first listing) adds to the start.
void BM_MainWindowShownNoHid(benchmark::State& state) {
    for (auto _ : state) {
        MainWindow window(tavrix::systemClock(), nullptr,
                          std::make_unique<tavrix::VirtualHidController>());
        showAndPaint(window);
    }
}
BENCHMARK(BM_MainWindowShownNoHid)->Unit(benchmark::kMillisecond);

// The same without painting: what creating the widgets alone costs.
void BM_BareWindowCreated(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.resize(tavrix::mainWindowWidth, tavrix::mainWindowMaxHeight);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareWindowCreated)->Unit(benchmark::kMillisecond);

void BM_MainWindowCreated(benchmark::State& state) {
    for (auto _ : state) {
        MainWindow window;
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MainWindowCreated)->Unit(benchmark::kMillisecond);

// All 3600 buttons made, as a user who visits every chip has them.
void BM_MainWindowAllButtons(benchmark::State& state) {
    for (auto _ : state) {
        MainWindow window;
        for (int chip = 0; chip < tavrix::chipCount; ++chip)
            benchmark::DoNotOptimize(window.grid().button(tavrix::Chip(chip), {0, 1, 1}));
        showAndPaint(window);
    }
}
BENCHMARK(BM_MainWindowAllButtons)->Unit(benchmark::kMillisecond);

QString writeSylvo16x8(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("sylvo.asm"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("; Tavrix Sylvo\r\n; 16x8 Matrix\r\n");
    for (int line = 0; line < 256; ++line)
        file.write("\tdb   $04, $05, $06, $00, $00, $00, $00, $00\r\n");
    return path;
}

void BM_OpenAndShowSylvo16x8(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = writeSylvo16x8(folder);
    MainWindow window;
    showAndPaint(window);
    window.openFile(path); // the chip's buttons are made once
    for (auto _ : state) {
        window.openFile(path);
        QApplication::processEvents();
    }
    if (window.document().table().length != 2048)
        state.SkipWithError("the table did not open");
}
BENCHMARK(BM_OpenAndShowSylvo16x8)->Unit(benchmark::kMillisecond);

// The first table of a run also makes its chip's 720 buttons.
void BM_FirstOpenAndShowSylvo16x8(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = writeSylvo16x8(folder);
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<MainWindow>();
        showAndPaint(*window);
        state.ResumeTiming();
        window->openFile(path);
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpenAndShowSylvo16x8)->Unit(benchmark::kMillisecond);

void BM_TypeKeySylvo16x8(benchmark::State& state) {
    QTemporaryDir folder;
    tavrix::platform::setDocumentsFolder(folder.path());
    tavrix::platform::ScriptedDialogs dialogs;
    dialogs.handlers.push_back([](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
        list->setCurrentIndex(tavrix::Chip::Sylvo);
        emit list->activated(tavrix::Chip::Sylvo);
        dialog.findChild<QRadioButton*>(QStringLiteral("Matrix16x8"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    });
    MainWindow window;
    showAndPaint(window);
    QApplication::setActiveWindow(&window);
    window.findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
    if (window.document().table().length != 2048) {
        state.SkipWithError("no Sylvo 16x8 table");
        return;
    }
    const quint32 keyA = 30 + 8; // evdev code of A, as xcb reports it
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, keyA, 0, 0);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, keyA, 0, 0);
    for (auto _ : state) {
        tavrix::KeyButton* button = window.grid().currentButton();
        QApplication::sendEvent(button, &press);
        QApplication::sendEvent(button, &release);
        benchmark::DoNotOptimize(window.document().table().bytes[0]);
    }
    if (window.document().table().bytes[0] != 0x04)
        state.SkipWithError("the image did not take the key");
    tavrix::platform::setDocumentsFolder(QString());
}
BENCHMARK(BM_TypeKeySylvo16x8)->Unit(benchmark::kMicrosecond);

} // namespace
