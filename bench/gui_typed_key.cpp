// A key typed on the PC keyboard into the recording key of a Sylvo 20x12
// table shown in the grid and on a keyboard layout at once, until the table
// holds it and both views have drawn it. Every key is checked to have landed
// in the table and in both views' faces, and counted.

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

#include <benchmark/benchmark.h>

namespace {

constexpr std::uint16_t usageA = 0x04;
constexpr quint32 nativeA = 30 + 8; // as xcb reports the A key

// A layout of the 20 x 12 matrix, one key a position, row by row.
QString writeMatrixLayout(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("matrix.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray rows = "[";
    for (int row = 0; row < 20; ++row) {
        rows += row ? ",[" : "[";
        for (int column = 0; column < 12; ++column)
            rows += (column ? ",\"" : "\"") + QByteArray::number(row) + "," +
                    QByteArray::number(column) + "\"";
        rows += "]";
    }
    file.write(rows + "]\n");
    return path;
}

void BM_TypedKeyLandsInGridAndLayoutSylvo20x12(benchmark::State& state) {
    QTemporaryDir folder;
    tavrix::MainWindow window(tavrix::systemClock(), nullptr,
                              std::make_unique<tavrix::VirtualHidController>());
    window.show();
    window.document().newTable({tavrix::Sylvo, tavrix::M20x12, false},
                               folder.filePath(QStringLiteral("keys.asm")).toStdString());
    window.showLoadedTable();
    tavrix::TableEditor& editor = window.editor();
    if (!editor.useLayoutFile(writeMatrixLayout(folder))) {
        state.SkipWithError("the layout of the matrix could not be used");
        return;
    }
    window.findChild<QAction*>(QStringLiteral("actionGridAndLayoutView"))->trigger();
    QApplication::processEvents();
    tavrix::KeyButton* first = window.grid().button(tavrix::Sylvo, {0, 1, 1});
    if (!editor.layoutShown() || !editor.gridShown() || !window.layoutView().button({0, 1, 1})) {
        state.SkipWithError("the table is not shown in the grid and the layout at once");
        return;
    }
    first->setFocus(Qt::OtherFocusReason);
    first->setRecording(true);
    benchmark::IterationCount landed = 0;
    for (auto _ : state) {
        tavrix::KeyButton* current = editor.currentButton();
        if (!current || !current->recording()) {
            state.SkipWithError("no key records");
            return;
        }
        const tavrix::KeyPosition at = current->position();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, nativeA, 0, 0);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, nativeA, 0, 0);
        QApplication::sendEvent(current, &press);
        QApplication::sendEvent(current, &release);
        QApplication::processEvents(); // both views draw it
        state.PauseTiming();
        const tavrix::PositionKeys held = window.document().keysAt(at);
        const tavrix::KeyButton* onGrid = window.grid().button(tavrix::Sylvo, at);
        const tavrix::KeyButton* onLayout = window.layoutView().button(at);
        const bool inBoth = !held.keys.empty() && held.keys.back() == usageA && onGrid &&
                            onLayout && onGrid->keyCount() == static_cast<int>(held.keys.size()) &&
                            onLayout->keysInWords() == onGrid->keysInWords();
        landed += inBoth ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["landed"] = static_cast<double>(landed);
    if (landed != state.iterations())
        state.SkipWithError("a typed key did not reach the table and both views");
}
BENCHMARK(BM_TypedKeyLandsInGridAndLayoutSylvo20x12)->Unit(benchmark::kMicrosecond);

} // namespace
