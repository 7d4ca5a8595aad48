// Keys, Find Wiring end to end: a virtual chip whose panel is wired at
// random, each of its keys pressed as the desktop delivers it; every position
// is found, and the chip holds the user's table again however the search
// ends.

#include "editor/WiringFinder.h"
#include "ChipKeyPresses.h"
#include "FixedClock.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessageBoxes.h"
#include "download/core/Download.h"
#include "editor/LayoutEditing.h"
#include "editor/LayoutEditorDialog.h"
#include "editor/MainWindow.h"
#include "editor/TableEditor.h"
#include "hid/VirtualChipController.h"
#include "hid/vendor/VendorId.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tavrix {
namespace {

using Positions = std::vector<KeyPosition>;

KeyTable userTable(TableType type) {
    KeyTable table;
    setTableType(table, type);
    std::mt19937 random(7);
    for (int i = 0; i < table.length; ++i)
        table.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(random() % 0xA0 + 4);
    return table;
}

// Wires the panel's keys at random to `count` positions of the Normal level.
Positions scramble(VirtualChip& chip, TableType type, std::size_t count, unsigned seed) {
    Positions all;
    for (int row = 1; row <= matrixRows(type.matrix); ++row)
        for (int column = 1; column <= matrixColumns(type.matrix); ++column)
            if (keyOffset(type, 0, row, column))
                all.push_back({0, row, column});
    std::mt19937 random(seed);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(std::min(count, all.size()));
    std::vector<VirtualChip::WiredKey> keys;
    for (const KeyPosition& at : all)
        keys.push_back({static_cast<std::size_t>(*keyOffset(type, 0, at.row, at.column)),
                        static_cast<std::size_t>(keyWidth(type, 0, at.row))});
    chip.wire(keys);
    return all;
}

// What a plain download of `table` leaves a chip with.
std::vector<std::vector<std::uint8_t>> downloadOf(const KeyTable& table) {
    VirtualChip fresh({0xFFF0, 0x0100, 8}, "fresh");
    EXPECT_TRUE(sendTable(fresh, chipTable(table).bytes, table.length));
    return fresh.reports();
}

class WiringFinderTest : public ::testing::Test {
protected:
    void makeFinder(TableType type) {
        user = userTable(type);
        finder = std::make_unique<WiringFinder>(user, chip, QStringLiteral("Tavrix 0"));
        QObject::connect(finder.get(), &WiringFinder::positionFound, [this](int row, int column) {
            emitted.push_back({0, row + 1, column + 1});
        });
        QObject::connect(finder.get(), &WiringFinder::positionPressed,
                         [this](int, int) { ++pressed; });
    }
    // Presses keys `from` to `to` - 1 of the panel, into whatever holds the
    // keyboard.
    void pressKeys(std::size_t from, std::size_t to) {
        for (std::size_t key = from; key < to; ++key) {
            ASSERT_EQ(QWidget::keyboardGrabber(), finder.get());
            keys.press(*chip, key, QWidget::keyboardGrabber());
        }
    }
    void pressEsc() {
        QKeyEvent esc(QEvent::KeyPress, 0, Qt::NoModifier, 9, 0, 0); // evdev 1 + 8
        esc.setTimestamp(1);
        QApplication::sendEvent(QWidget::keyboardGrabber(), &esc);
    }
    void expectUserTableOnChip() const {
        const auto download = downloadOf(user);
        const auto& reports = chip->reports();
        ASSERT_GE(reports.size(), download.size());
        EXPECT_TRUE(std::equal(download.begin(), download.end(),
                               reports.end() - static_cast<std::ptrdiff_t>(download.size())));
        EXPECT_TRUE(std::equal(user.bytes.begin(), user.bytes.begin() + user.length,
                               chip->memory().begin()));
        EXPECT_TRUE(finder->restored());
        EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    }

    platform::ScriptedMessageBoxes boxes;
    VirtualHidController bus;
    std::shared_ptr<VirtualChip> chip = bus.plug({0xFFF0, 0x0100, 8});
    test::ChipKeyPresses keys;
    KeyTable user;
    std::unique_ptr<WiringFinder> finder;
    Positions emitted;
    int pressed = 0;
};

TEST_F(WiringFinderTest, FindsEveryPositionOfAScrambledPanelPassByPass) {
    struct Case {
        TableType type;
        std::size_t keys;
        int passes;
    };
    for (const Case& c : {Case{{Chip::Bevra, Matrix::M8x8, false}, 64, 1},
                          Case{{Chip::Bevra, Matrix::M16x8, false}, 128, 2},
                          Case{{Chip::Sylvo, Matrix::M20x12, false}, 240, 1},
                          Case{{Chip::Pentra, Matrix::M20x12, false}, 240, 3},
                          Case{{Chip::Mirsk, Matrix::M8x8, false}, 30, 1}}) {
        SCOPED_TRACE(std::string(matrixName(c.type.matrix)) + " chip " +
                     std::to_string(c.type.chip));
        emitted.clear();
        pressed = 0;
        makeFinder(c.type);
        const Positions wired = scramble(*chip, c.type, c.keys, 11);
        const KeyTable before = user;
        ASSERT_TRUE(finder->start());
        ASSERT_EQ(finder->passCount(), c.passes);
        auto* nextPass = finder->findChild<QPushButton*>(QStringLiteral("nextPass"));
        Positions expected;
        for (int pass = 0; pass < c.passes; ++pass) {
            if (pass > 0)
                nextPass->click();
            ASSERT_EQ(finder->pass(), pass);
            EXPECT_EQ(nextPass->isEnabled(), pass + 1 < c.passes);
            // Every key, as a user presses them: those of other passes send
            // nothing, and a key pressed twice is found once.
            pressKeys(0, wired.size());
            pressKeys(0, 1);
            const Positions ofPass = WiringProbe(user).positionsOfPass(pass);
            for (const KeyPosition& at : wired)
                if (std::ranges::find(ofPass, at) != ofPass.end())
                    expected.push_back(at);
        }
        EXPECT_EQ(finder->found(), expected);
        EXPECT_EQ(emitted, expected);
        // Each key once in its pass, and the first key again.
        EXPECT_EQ(pressed, static_cast<int>(expected.size()) + 1);
        Positions sorted = expected, wiredSorted = wired;
        const auto byPlace = [](KeyPosition a, KeyPosition b) {
            return std::pair(a.row, a.column) < std::pair(b.row, b.column);
        };
        std::ranges::sort(sorted, byPlace);
        std::ranges::sort(wiredSorted, byPlace);
        EXPECT_EQ(sorted, wiredSorted);
        EXPECT_EQ(finder->findChild<QListWidget*>(QStringLiteral("foundList"))->count(),
                  static_cast<int>(wired.size()));
        finder->findChild<QPushButton*>(QStringLiteral("done"))->click();
        EXPECT_EQ(finder->result(), QDialog::Accepted);
        expectUserTableOnChip();
        EXPECT_EQ(user.bytes, before.bytes);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WiringFinderTest, EscHalfWayGivesTheChipItsTableBack) {
    const TableType type{Chip::Sylvo, Matrix::M20x12, false};
    makeFinder(type);
    const Positions wired = scramble(*chip, type, 40, 3);
    ASSERT_TRUE(finder->start());
    pressKeys(0, 10);
    EXPECT_FALSE(finder->found().empty());
    // A key held down repeats: no press of its own.
    const int pressedBefore = pressed;
    std::vector<std::uint8_t> held;
    for (std::size_t key = 0; key < 10 && held.empty(); ++key)
        held = chip->press(key);
    ASSERT_FALSE(held.empty());
    QKeyEvent repeat(QEvent::KeyPress, 0, Qt::NoModifier,
                     test::ChipKeyPresses::nativeScanCode(held.front()), 0, 0, QString(), true);
    repeat.setTimestamp(100000);
    QApplication::sendEvent(finder.get(), &repeat);
    EXPECT_EQ(pressed, pressedBefore);
    EXPECT_TRUE(std::ranges::all_of(finder->found(), [&](KeyPosition at) {
        return std::ranges::find(wired, at) != wired.end();
    }));
    pressEsc();
    EXPECT_EQ(finder->result(), QDialog::Rejected);
    expectUserTableOnChip();
    // Keys pressed after the end find nothing more.
    const std::size_t found = finder->found().size();
    keys.press(*chip, 11, finder.get());
    EXPECT_EQ(finder->found().size(), found);
}

TEST_F(WiringFinderTest, APulledOutChipIsToldToBeProgrammedAgain) {
    const TableType type{Chip::Bevra, Matrix::M16x8, false};
    makeFinder(type);
    scramble(*chip, type, 20, 5);
    ASSERT_TRUE(finder->start());
    pressKeys(0, 5);
    bus.unplug(chip);
    boxes.choices = {1}; // Close
    finder->reject();
    EXPECT_FALSE(finder->restored());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("must be programmed again")));
    EXPECT_EQ(boxes.shown[0].buttons, (QStringList{"Download &Again", "&Close"}));

    // Plugged in again, the chip gets its table at the user's word.
    boxes.shown.clear();
    bus.replug(chip);
    finder = nullptr;
    makeFinder(type);
    ASSERT_TRUE(finder->start());
    bus.unplug(chip);
    boxes.choices = {0, 1};
    finder->accept();
    EXPECT_EQ(boxes.shown.size(), 2u); // Download Again, then Close
    bus.replug(chip);
    boxes.shown.clear();
    finder = nullptr;
    makeFinder(type);
    ASSERT_TRUE(finder->start());
    finder->accept();
    EXPECT_TRUE(boxes.shown.empty());
    expectUserTableOnChip();
}

TEST_F(WiringFinderTest, AProbeThatDoesNotGoOutSaysSoAndStops) {
    const TableType type{Chip::Pentra, Matrix::M16x8, false};
    makeFinder(type);
    chip->unplugAtReport(10);
    boxes.choices = {1};
    EXPECT_FALSE(finder->start());
    EXPECT_FALSE(finder->listening());
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("The probe could not be downloaded to Tavrix 0: No such device"));
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("must be programmed again")));
    EXPECT_FALSE(finder->restored());
    EXPECT_EQ(chip->reports().size(), 10u); // nothing more reached it
}

// The command in the window: the document is only read.
TEST(FindWiringCommand, LeavesTheDocumentAsItWas) {
    test::FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDialogs dialogs;
    auto controller = std::make_unique<VirtualHidController>();
    VirtualHidController& bus = *controller;
    MainWindow window(clock, nullptr, std::move(controller));
    QAction* findWiring = window.findChild<QAction*>(QStringLiteral("actionFindWiring"));
    ASSERT_NE(findWiring, nullptr);
    window.document().newTable({Chip::Bevra, Matrix::M8x8, false}, "/nonexistent/Untitled1.asm");
    window.document().enterKeys({0, 1, 1}, {0x04});
    window.showLoadedTable();
    QCoreApplication::processEvents();
    const KeyTable before = window.document().table();
    const bool modified = window.modified();
    const int steps = window.editor().undoStack().count();

    findWiring->trigger(); // no chip yet
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("No chip is attached.")));

    auto chip = bus.plug({builtInVendorId(), 0x0100, 8});
    QCoreApplication::processEvents();
    const TableType type = before.tableType;
    const Positions wired = scramble(*chip, type, 8, 2);
    test::ChipKeyPresses keys;
    dialogs.handlers.push_back([&](QDialog& dialog) {
        for (std::size_t key = 0; key < wired.size(); ++key)
            keys.press(*chip, key, QWidget::keyboardGrabber());
        dialog.accept();
        return dialog.result();
    });
    findWiring->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].objectName, QStringLiteral("WiringFinder"));
    EXPECT_EQ(window.statusBar()->currentMessage(),
              QStringLiteral("Positions found: 8. Tavrix 0 holds the table again."));
    EXPECT_TRUE(std::equal(before.bytes.begin(), before.bytes.begin() + before.length,
                           chip->memory().begin()));
    EXPECT_EQ(window.document().table().bytes, before.bytes);
    EXPECT_EQ(window.modified(), modified);
    EXPECT_EQ(window.editor().undoStack().count(), steps);

    // Pulled out during the probe: the chip is to be programmed again, the
    // document stays as it was.
    boxes.shown.clear();
    chip->unplugAtReport(chip->sendAttempts() + 3);
    boxes.choices = {1};
    findWiring->trigger();
    EXPECT_EQ(dialogs.shown.size(), 1u); // no search without a probe
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("must be programmed again")));
    EXPECT_EQ(window.document().table().bytes, before.bytes);
    EXPECT_EQ(window.modified(), modified);
    EXPECT_EQ(window.editor().undoStack().count(), steps);
}

// With the layout editor open, the panel's keys are pressed in the layout's
// order: each wires the current key, and the next one becomes current.
TEST(FindWiringCommand, WiresTheLayoutEditorsKeysInTurn) {
    test::FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDialogs dialogs;
    auto controller = std::make_unique<VirtualHidController>();
    VirtualHidController& bus = *controller;
    MainWindow window(clock, nullptr, std::move(controller));
    window.document().newTable({Chip::Bevra, Matrix::M8x8, false}, "/nonexistent/Untitled1.asm");
    window.showLoadedTable();
    window.findChild<QAction*>(QStringLiteral("actionEditLayout"))->trigger();
    LayoutEditorDialog* layout =
        window.findChild<LayoutEditing*>(QStringLiteral("layoutEditing"))->dialog();
    ASSERT_NE(layout, nullptr);
    for (int i = 0; i < 3; ++i)
        layout->model().addKey();
    layout->setCurrentKey(0);

    auto chip = bus.plug({builtInVendorId(), 0x0100, 8});
    QCoreApplication::processEvents();
    const Positions wired = scramble(*chip, window.document().table().tableType, 3, 5);
    test::ChipKeyPresses keys;
    dialogs.handlers.push_back([&](QDialog& dialog) {
        for (std::size_t key = 0; key < wired.size(); ++key)
            keys.press(*chip, key, QWidget::keyboardGrabber());
        dialog.accept();
        return dialog.result();
    });
    window.findChild<QAction*>(QStringLiteral("actionFindWiring"))->trigger();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LayoutKey& key = layout->model().key(i);
        EXPECT_EQ(key.row, wired[static_cast<std::size_t>(i)].row - 1);
        EXPECT_EQ(key.column, wired[static_cast<std::size_t>(i)].column - 1);
    }
}

} // namespace
} // namespace tavrix
