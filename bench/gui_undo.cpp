// The editor's undo history: what 10,000 typed keys keep in memory, and how
// long undo and redo of Clear All take on the largest table with its grid
// shown (one frame at 60 Hz is 16 ms); and a typed key on that table shown
// in the grid and on a keyboard layout at once.

#include "KeyTyping.h"
#include "editor/KeyGridWidget.h"
#include "editor/LayoutView.h"
#include "editor/MainWindow.h"
#include "hid/VirtualChipController.h"
#include "keys/KeyButton.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using tavrix::KeyButton;
using tavrix::MainWindow;
using tavrix::bench::clickKey;
using tavrix::bench::typeKey;

constexpr int evdevs[] = {tavrix::bench::evdevA, tavrix::bench::evdevB};
constexpr std::uint16_t usages[] = {tavrix::bench::usageA, tavrix::bench::usageB};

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
    // The grid's key that records, as the user clicked it or typing moved
    // it on; null when none does.
    KeyButton* recordingKey() const {
        KeyButton* key = window.grid().currentButton();
        return key && key->recording() ? key : nullptr;
    }
    // The first key clicked, which starts its recording.
    KeyButton* startRecording() {
        clickKey(window.grid().button(tavrix::Sylvo, {0, 1, 1}));
        return recordingKey();
    }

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
    constexpr int keys = 10000;
    std::size_t held = 0;
    int steps = 0;
    for (auto _ : state) {
        // One click, then typing: each key goes into the key that records,
        // which hands the recording on down the column and round the grid.
        editor.startRecording();
        for (int i = 0; i < keys; ++i) {
            KeyButton* key = editor.recordingKey();
            if (!key)
                break;
            typeKey(key, evdevs[(i / 240) % 2]);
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
    if (steps != keys)
        state.SkipWithError("a typed key made no step of the history");
    else if (held == 0)
        state.SkipWithError("the history held no memory");
}
BENCHMARK(BM_HistoryOf10000TypedKeys)->Iterations(1)->Unit(benchmark::kMillisecond);

// Whether the table and the grid hold the keys of the file (true) or none.
bool keysShown(Editor& editor, bool full) {
    const KeyButton* last = editor.window.grid().button(tavrix::Sylvo, {0, 20, 12});
    return editor.window.document().table().bytes[0] == (full ? tavrix::bench::usageA : 0) &&
           last->keyCount() == (full ? 2 : 0);
}

void BM_UndoClearAllSylvo20x12(benchmark::State& state) {
    Editor editor;
    editor.trigger("actionClearAll");
    int undone = 0;
    for (auto _ : state) {
        editor.trigger("actionUndo");
        QApplication::processEvents();
        state.PauseTiming();
        undone += keysShown(editor, true) ? 1 : 0;
        editor.trigger("actionRedo");
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (!editor.opened() || undone != state.iterations())
        state.SkipWithError("Clear All was not undone");
}
BENCHMARK(BM_UndoClearAllSylvo20x12)->Unit(benchmark::kMillisecond);

void BM_RedoClearAllSylvo20x12(benchmark::State& state) {
    Editor editor;
    editor.trigger("actionClearAll");
    int redone = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.trigger("actionUndo");
        QApplication::processEvents();
        state.ResumeTiming();
        editor.trigger("actionRedo");
        QApplication::processEvents();
        state.PauseTiming();
        redone += keysShown(editor, false) ? 1 : 0;
        state.ResumeTiming();
    }
    if (!editor.opened() || redone != state.iterations())
        state.SkipWithError("Clear All was not redone");
}
BENCHMARK(BM_RedoClearAllSylvo20x12)->Unit(benchmark::kMillisecond);

// A key typed into the grid until the table holds it and both views have
// drawn it: typing goes down the column and round the grid, each position
// taking the key behind its own (a position full at eight keys starts
// again with the key alone). Every key typed is checked in the table and
// in both views, and counted.
void BM_TypedKeyToGridAndLayoutSylvo20x12(benchmark::State& state) {
    Editor editor;
    editor.trigger("actionGridAndLayoutView");
    QApplication::processEvents();
    const tavrix::LayoutView& layout = editor.window.layoutView();
    if (!editor.opened() || !layout.button({0, 1, 1}) ||
        !editor.window.grid().button(tavrix::Sylvo, {0, 1, 1})->isVisible()) {
        state.SkipWithError(!layout.button({0, 1, 1})
                                ? "the layout shows no key for row 0, column 0"
                                : "the grid is not shown beside the layout");
        return;
    }
    const bool drawn = state.range(0) != 0;
    editor.startRecording();
    int i = 0;
    benchmark::IterationCount held = 0;
    for (auto _ : state) {
        KeyButton* onGrid = editor.recordingKey();
        if (!onGrid) {
            state.SkipWithError("no key records");
            break;
        }
        const tavrix::KeyPosition at = onGrid->position();
        typeKey(onGrid, evdevs[i % 2]);
        if (drawn)
            QApplication::processEvents();
        const tavrix::PositionKeys keys = editor.window.document().keysAt(at);
        const KeyButton* onLayout = layout.button(at);
        held += !keys.keys.empty() && keys.keys.back() == usages[i % 2] &&
                        tavrix::bench::showsKeys(*onGrid, keys) && onLayout &&
                        tavrix::bench::showsKeys(*onLayout, keys)
                    ? 1
                    : 0;
        ++i;
    }
    state.counters["keys_in_both_views"] = static_cast<double>(held);
    if (held != state.iterations())
        state.SkipWithError("a typed key is missing from the table, the grid or the layout");
}
// 0: until both views hold the key; 1: until they have drawn it too.
BENCHMARK(BM_TypedKeyToGridAndLayoutSylvo20x12)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
