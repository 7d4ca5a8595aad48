// The editor's main window: how long it takes to come up, to take one typed
// key, and to open and show the largest table.

#include "KeyTyping.h"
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
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using tavrix::MainWindow;

// A window is shown once it has painted its first frame; answers whether it
// has.
bool showAndPaint(QMainWindow& window) {
    window.show();
    QApplication::processEvents();
    const QPixmap frame = window.grab();
    benchmark::DoNotOptimize(frame);
    return window.isVisible() && !frame.isNull();
}

// Counts the windows shown, and fails the benchmark unless every iteration
// showed one.
class WindowsShown {
public:
    explicit WindowsShown(benchmark::State& state) : m_state(state) {}
    ~WindowsShown() {
        m_state.counters["windows"] = static_cast<double>(m_count);
        if (m_count != m_state.iterations())
            m_state.SkipWithError("a window was not shown");
    }
    void count(bool shown) { m_count += shown ? 1 : 0; }

private:
    benchmark::State& m_state;
    benchmark::IterationCount m_count = 0;
};

void BM_BareWindowShown(benchmark::State& state) {
    WindowsShown shown(state);
    for (auto _ : state) {
        QMainWindow window;
        window.resize(tavrix::mainWindowWidth, tavrix::mainWindowMaxHeight);
        shown.count(showAndPaint(window));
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
    WindowsShown shown(state);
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
        shown.count(showAndPaint(window) &&
                    window.menuBar()->actions().size() == static_cast<int>(menus.size()));
    }
}
BENCHMARK(BM_MenuWindowShown)->Unit(benchmark::kMillisecond);

void BM_MainWindowShown(benchmark::State& state) {
    WindowsShown shown(state);
    for (auto _ : state) {
        MainWindow window;
        shown.count(showAndPaint(window));
    }
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

// The same with a virtual device controller: what the system's device list
// (the udev monitor and the first listing) adds to the start.
void BM_MainWindowShownNoHid(benchmark::State& state) {
    WindowsShown shown(state);
    for (auto _ : state) {
        MainWindow window(tavrix::systemClock(), nullptr,
                          std::make_unique<tavrix::VirtualHidController>());
        shown.count(showAndPaint(window));
    }
}
BENCHMARK(BM_MainWindowShownNoHid)->Unit(benchmark::kMillisecond);

// The same without painting: what creating the widgets alone costs.
void BM_BareWindowCreated(benchmark::State& state) {
    WindowsShown shown(state);
    for (auto _ : state) {
        QMainWindow window;
        window.resize(tavrix::mainWindowWidth, tavrix::mainWindowMaxHeight);
        window.show();
        QApplication::processEvents();
        shown.count(window.isVisible());
    }
}
BENCHMARK(BM_BareWindowCreated)->Unit(benchmark::kMillisecond);

void BM_MainWindowCreated(benchmark::State& state) {
    WindowsShown shown(state);
    for (auto _ : state) {
        MainWindow window;
        window.show();
        QApplication::processEvents();
        shown.count(window.isVisible());
    }
}
BENCHMARK(BM_MainWindowCreated)->Unit(benchmark::kMillisecond);

// The largest grid: a window that opens a Sylvo 20x12 table and shows its
// 240 keys, the buttons made for that table alone.
void BM_MainWindowShowsSylvo20x12(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sylvo20x12.asm"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("; Tavrix Sylvo\r\n; 20x12 Matrix\r\n");
    for (int line = 0; line < 240; ++line)
        file.write("\tdb   $04, $00, $00, $00, $00, $00, $00, $00\r\n");
    file.close();
    WindowsShown shown(state);
    for (auto _ : state) {
        MainWindow window;
        window.openFile(path);
        int made = 0;
        for (int row = 1; row <= 20; ++row)
            for (int column = 1; column <= 12; ++column)
                made += window.grid().button(tavrix::Sylvo, {0, row, column}) ? 1 : 0;
        shown.count(showAndPaint(window) && made == 240);
    }
}
BENCHMARK(BM_MainWindowShowsSylvo20x12)->Unit(benchmark::kMillisecond);

// A full Sylvo 16x8 table, every position holding three keys; `name` tells
// two files apart, their positions starting with other keys.
QString writeSylvo16x8(const QTemporaryDir& folder, const char* name = "sylvo.asm",
                       const char* keys = "$04, $05, $06") {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("; Tavrix Sylvo\r\n; 16x8 Matrix\r\n");
    for (int line = 0; line < 256; ++line)
        file.write(QByteArray("\tdb   ") + keys + ", $00, $00, $00, $00, $00\r\n");
    return path;
}

void BM_OpenAndShowSylvo16x8(benchmark::State& state) {
    QTemporaryDir folder;
    // Two files in turn, so that each open shows other keys.
    const QString paths[] = {writeSylvo16x8(folder, "a.asm", "$04, $05, $06"),
                             writeSylvo16x8(folder, "b.asm", "$07, $08, $09")};
    const std::uint16_t firstKeys[] = {0x04, 0x07};
    MainWindow window;
    showAndPaint(window);
    window.openFile(paths[1]); // the chip's buttons are made once
    int opened = 0;
    int i = 0;
    for (auto _ : state) {
        window.openFile(paths[i % 2]);
        QApplication::processEvents();
        const tavrix::PositionKeys shown = window.document().keysAt({0, 16, 8});
        opened += shown.keys.size() == 3 && shown.keys[0] == firstKeys[i % 2] &&
                          tavrix::bench::showsKeys(*window.grid().button(tavrix::Sylvo, {0, 16, 8}),
                                                   shown)
                      ? 1
                      : 0;
        ++i;
    }
    if (opened != state.iterations())
        state.SkipWithError("the table was not opened and shown");
}
BENCHMARK(BM_OpenAndShowSylvo16x8)->Unit(benchmark::kMillisecond);

// The first table of a run also makes its grid's buttons (384 for Sylvo 16x8).
void BM_FirstOpenAndShowSylvo16x8(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = writeSylvo16x8(folder);
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<MainWindow>();
        showAndPaint(*window);
        state.ResumeTiming();
        window->openFile(path);
        QApplication::processEvents();
        state.PauseTiming();
        shown += window->grid().button(tavrix::Sylvo, {0, 1, 1})->keyCount() == 3 ? 1 : 0;
        window.reset();
        state.ResumeTiming();
    }
    if (shown != state.iterations())
        state.SkipWithError("the table was not shown");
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
    // The user clicks the first key, which starts its recording, and types:
    // each key goes into the key that records, which hands on to the next.
    tavrix::bench::clickKey(window.grid().button(tavrix::Sylvo, {0, 1, 1}));
    QUndoStack& history = *window.findChild<QUndoStack*>();
    const int before = history.count();
    for (auto _ : state) {
        tavrix::KeyButton* button = window.grid().currentButton();
        if (!button || !button->recording()) {
            state.SkipWithError("no key records");
            break;
        }
        tavrix::bench::typeKey(button, tavrix::bench::evdevA);
    }
    // Every key typed is a step of its own.
    const int typed = history.count() - before;
    state.counters["keys_stored"] = typed;
    if (typed != state.iterations() || window.document().table().bytes[0] != tavrix::bench::usageA)
        state.SkipWithError("the image did not take the key");
    tavrix::platform::setDocumentsFolder(QString());
}
BENCHMARK(BM_TypeKeySylvo16x8)->Unit(benchmark::kMicrosecond);

} // namespace
