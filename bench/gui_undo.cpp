// The editor's undo history: what 10,000 typed keys keep in memory, and how
// long undo and redo of Clear All take on the largest table with its grid
// shown (one frame at 60 Hz is 16 ms); and a typed key on that table shown
// in the grid and on a keyboard layout at once.

#include "editor/KeyGridWidget.h"
#include "editor/LayoutView.h"
#include "editor/MainWindow.h"
#include "hid/VirtualChipController.h"
#include "keys/KeyButton.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using tavrix::MainWindow;

// A keyboard layout of the 20 x 12 matrix, one key a position.
void writeMatrixLayout(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray rows;
    for (int row = 0; row < 20; ++row) {
        rows += row ? ",\n[" : "[";
        for (int column = 0; column < 12; ++column)
            rows += (column ? ",\"" : "\"") + QByteArray::number(row) + "," +
                    QByteArray::number(column) + "\"";
        rows += "]";
    }
    file.write("[" + rows + "]\n");
}

// A Sylvo 20x12 table (one level, 20 rows of 12) with two keys at every
// position, on the layout of its matrix.
QString writeFullSylvo20x12(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("sylvo.asm"));
    writeMatrixLayout(folder.filePath(QStringLiteral("matrix.json")));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("; Tavrix Sylvo\r\n; 20x12 Matrix\r\n; Layout: matrix.json\r\n");
    for (int line = 0; line < 240; ++line)
        file.write("\tdb   $04, $05, $00, $00, $00, $00, $00, $00\r\n");
    return path;
}

struct Editor {
    Editor()
        : window(tavrix::systemClock(), nullptr, std::make_unique<tavrix::VirtualHidController>()) {
        window.show();
        QApplication::processEvents();
        window.openFile(writeFullSylvo20x12(folder));
        QApplication::processEvents();
        // The grid alone, unless a benchmark asks for the layout too.
        trigger("actionGridView");
        QApplication::processEvents();
    }
    bool opened() const { return window.document().table().tableType.matrix == tavrix::M20x12; }
    void trigger(const char* name) {
        window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }
    QUndoStack& history() { return *window.findChild<QUndoStack*>(); }

    QTemporaryDir folder;
    MainWindow window;
};

// Heap bytes in use now.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

void BM_HistoryOf10000TypedKeys(benchmark::State& state) {
    Editor editor;
    if (!editor.opened()) {
        state.SkipWithError("the table did not open");
        return;
    }
    const quint32 evdev[] = {30 + 8, 48 + 8}; // A and B, as xcb reports them
    std::size_t held = 0;
    int steps = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // Each key replaces the key of a position, moving through the grid.
            const tavrix::KeyPosition at{0, 1 + (i / 12) % 20, 1 + i % 12};
            tavrix::KeyButton* button = editor.window.grid().button(tavrix::Sylvo, at);
            button->setFocus(Qt::OtherFocusReason);
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, evdev[(i / 240) % 2], 0, 0);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, evdev[(i / 240) % 2], 0, 0);
            QApplication::sendEvent(button, &press);
            QApplication::sendEvent(button, &release);
        }
        steps = editor.history().count();
        const std::size_t after = heapInUse();
        editor.history().clear();
        // What clearing the history gives back is what it held.
        held = after - std::min(after, heapInUse());
    }
    state.counters["steps"] = steps;
    state.counters["history_bytes"] = static_cast<double>(held);
    state.counters["bytes_per_step"] = steps ? static_cast<double>(held) / steps : 0;
}
BENCHMARK(BM_HistoryOf10000TypedKeys)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_UndoClearAllSylvo20x12(benchmark::State& state) {
    Editor editor;
    editor.trigger("actionClearAll");
    for (auto _ : state) {
        editor.trigger("actionUndo");
        QApplication::processEvents();
        state.PauseTiming();
        editor.trigger("actionRedo");
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (editor.window.document().table().bytes[0] != 0)
        state.SkipWithError("Clear All was not redone");
}
BENCHMARK(BM_UndoClearAllSylvo20x12)->Unit(benchmark::kMillisecond);

void BM_RedoClearAllSylvo20x12(benchmark::State& state) {
    Editor editor;
    editor.trigger("actionClearAll");
    for (auto _ : state) {
        state.PauseTiming();
        editor.trigger("actionUndo");
        QApplication::processEvents();
        state.ResumeTiming();
        editor.trigger("actionRedo");
        QApplication::processEvents();
    }
    if (editor.window.document().table().bytes[0] != 0)
        state.SkipWithError("Clear All was not redone");
}
BENCHMARK(BM_RedoClearAllSylvo20x12)->Unit(benchmark::kMillisecond);

// A key typed into the grid until the table holds it and both views show it.
void BM_TypedKeyToGridAndLayoutSylvo20x12(benchmark::State& state) {
    Editor editor;
    editor.trigger("actionGridAndLayoutView");
    QApplication::processEvents();
    tavrix::KeyButton* onLayout = editor.window.layoutView().button({0, 5, 5});
    tavrix::KeyButton* onGrid = editor.window.grid().button(tavrix::Sylvo, {0, 5, 5});
    if (!editor.opened() || !onLayout || !onGrid || !onGrid->isVisible()) {
        state.SkipWithError(!onLayout ? "the layout shows no key for row 4, column 4"
                                      : "the grid is not shown beside the layout");
        return;
    }
    const quint32 evdev[] = {30 + 8, 48 + 8}; // A and B, as xcb reports them
    int i = 0;
    for (auto _ : state) {
        onGrid->setFocus(Qt::OtherFocusReason);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, evdev[i % 2], 0, 0);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, evdev[i % 2], 0, 0);
        QApplication::sendEvent(onGrid, &press);
        QApplication::sendEvent(onGrid, &release);
        // Each key starts the position's sequence again once it holds eight.
        benchmark::DoNotOptimize(onLayout->keyCount());
        ++i;
    }
    if (onLayout->keysInWords() != onGrid->keysInWords())
        state.SkipWithError("the layout does not show what the grid shows");
}
BENCHMARK(BM_TypedKeyToGridAndLayoutSylvo20x12)->Unit(benchmark::kMicrosecond);

} // namespace
