// The key tester: how long a key pressed takes until the window has drawn
// the keys it marks, on the largest table shown in a layout view. One frame
// at 60 Hz (16 ms) is the budget.

#include "document/TableKeys.h"
#include "editor/KeyTester.h"
#include "editor/LayoutView.h"
#include "editor/MainWindow.h"
#include "editor/TableEditor.h"
#include "hid/VirtualChipController.h"
#include "keys/KeyButton.h"
#include "platform/KeyData.h"
#include "vocabulary/KeyVocabulary.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace tavrix;

// The evdev codes of the keys the table holds: Esc to the right Shift.
constexpr int firstEvdev = 2, lastEvdev = 53;

std::uint16_t usageOf(int evdev) {
    KeyEntry entry;
    findKeyByScanCode(scanCodeFromEvdev(static_cast<std::uint32_t>(evdev)), entry);
    return entry.usage;
}

// A layout of the 20 x 12 matrix, 20 rows of 12 keys, each naming its own
// matrix position.
QString writeLayout(const QTemporaryDir& folder) {
    std::string json = "[";
    for (int row = 0; row < 20; ++row) {
        json += row ? ",[" : "[";
        for (int column = 0; column < 12; ++column)
            json += (column ? ",\"" : "\"") + std::to_string(row) + "," +
                    std::to_string(column) + "\"";
        json += "]";
    }
    json += "]";
    const QString path = folder.filePath(QStringLiteral("grid.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(json.c_str());
    return path;
}

void BM_KeyPressToMarkDrawn20x12Layout(benchmark::State& state) {
    QTemporaryDir folder;
    MainWindow window(systemClock(), nullptr, std::make_unique<VirtualHidController>());
    TableDocument& document = window.document();
    const std::string path = folder.filePath(QStringLiteral("big.asm")).toStdString();
    document.newTable({Chip::Bevra, Matrix::M20x12, false}, path);
    window.showLoadedTable();
    int next = firstEvdev;
    forEachPosition(document.table().tableType, [&](KeyPosition at) {
        document.enterKeys(at, {usageOf(next)});
        next = next == lastEvdev ? firstEvdev : next + 1;
    });
    std::string error;
    document.saveAs(path, error);
    window.editor().useLayoutFile(writeLayout(folder));
    window.editor().setViewChoice(TableEditor::ViewChoice::Layout);
    window.show();
    QApplication::processEvents();
    QAction* testKeys = window.findChild<QAction*>(QStringLiteral("actionTestKeys"));
    const auto markedKeys = [&] {
        int marked = 0;
        forEachPosition(document.table().tableType, [&](KeyPosition at) {
            const KeyButton* key = window.layoutView().button(at);
            marked += key && key->mark() == testedKeyColour ? 1 : 0;
        });
        return marked;
    };

    // Each key of the round marks the positions that hold it; once every key
    // was pressed the test starts again, so that each press marks keys anew.
    unsigned long time = 1000;
    int evdev = firstEvdev;
    int rounds = 0;
    bool everyKeyMarked = true;
    for (auto _ : state) {
        if (evdev == firstEvdev) {
            state.PauseTiming();
            if (rounds++ > 0) {
                everyKeyMarked = everyKeyMarked && markedKeys() == 240;
                testKeys->trigger(); // stops, taking the marks away
            }
            testKeys->trigger();
            QApplication::processEvents();
            state.ResumeTiming();
        }
        const auto native = static_cast<quint32>(evdev + 8);
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, native, 0, 0);
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, native, 0, 0);
        down.setTimestamp(time += 100);
        up.setTimestamp(time += 50);
        QApplication::sendEvent(&window.layoutView(), &down);
        QApplication::sendEvent(&window.layoutView(), &up);
        QApplication::processEvents(); // the marked keys painted
        evdev = evdev == lastEvdev ? firstEvdev : evdev + 1;
    }
    const int marked = markedKeys();
    state.counters["keys_marked_last_round"] = marked;
    state.counters["rounds"] = rounds;
    if (!window.findChild<KeyTester*>()->running())
        state.SkipWithError("the key test ended");
    else if (marked == 0 || !everyKeyMarked)
        state.SkipWithError("a key pressed was not marked tested");
}
BENCHMARK(BM_KeyPressToMarkDrawn20x12Layout)->Unit(benchmark::kMillisecond);

} // namespace
