// The editor from the keyboard alone: crossing the grid, stopping a
// recording, reaching a key's sequence, and only the levels a table has.

#include "EditorFixture.h"
#include "ManualSteadyClock.h"
#include "keys/MacroDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavrix::test {
namespace {

constexpr int evdevEsc = 1;

class KeyboardOnly : public EditorTest {
protected:
    void start(TableType type) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        showTable(type);
    }
    // A navigation key on the widget with the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
    }
    static void escape(QEvent::Type type, bool autoRepeat = false) {
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier, evdevEsc + 8, 0, 0, QString(),
                        autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    // Esc held for the hold's time, as a user does to stop recording.
    void holdEscape() {
        escape(QEvent::KeyPress);
        clock.advance(escapeHoldMs);
        escape(QEvent::KeyPress, true);
        escape(QEvent::KeyRelease);
    }
    static void typeInto(int evdev) { typeKey(QApplication::focusWidget(), evdev); }
    KeyPosition focused() const {
        const KeyButton* key = currentButton();
        return key ? key->position() : KeyPosition{-1, -1, -1};
    }
    Codes keysAt(KeyPosition at) const { return window->document().keysAt(at).keys; }

    platform::ManualSteadyClock clock;
};

// While no key records the grid is crossed as a table: rows and columns,
// the row's ends, the table's corners and pages of rows. A Bevra 16x8 grid.
TEST_F(KeyboardOnly, NavigationKeysCrossTheGrid) {
    start({Chip::Bevra, Matrix::M16x8, false});
    const struct {
        const char* name;
        KeyPosition from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        KeyPosition to;
    } cases[] = {
        {"right", {0, 1, 1}, Qt::Key_Right, {}, {0, 1, 2}},
        {"left at the edge", {0, 1, 1}, Qt::Key_Left, {}, {0, 1, 1}},
        {"down", {0, 3, 4}, Qt::Key_Down, {}, {0, 4, 4}},
        {"up at the edge", {0, 1, 4}, Qt::Key_Up, {}, {0, 1, 4}},
        {"home", {0, 3, 5}, Qt::Key_Home, {}, {0, 3, 1}},
        {"end", {0, 3, 5}, Qt::Key_End, {}, {0, 3, 8}},
        {"ctrl+home", {0, 9, 5}, Qt::Key_Home, Qt::ControlModifier, {0, 1, 1}},
        {"ctrl+end", {0, 2, 2}, Qt::Key_End, Qt::ControlModifier, {0, 16, 8}},
        {"page down stops at the last row", {0, 15, 3}, Qt::Key_PageDown, {}, {0, 16, 3}},
        {"page up stops at the first row", {0, 2, 3}, Qt::Key_PageUp, {}, {0, 1, 3}},
        {"on the FN1 level", {1, 2, 2}, Qt::Key_Right, {}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyButton* from = focus(c.from);
        from->setRecording(false);
        press(c.key, c.modifiers);
        EXPECT_EQ(focused(), c.to);
        EXPECT_FALSE(currentButton()->recording());
    }
    // A page moves by more than one row, and back again.
    focus({0, 1, 1})->setRecording(false);
    press(Qt::Key_PageDown);
    const int row = focused().row;
    EXPECT_GT(row, 2);
    press(Qt::Key_PageUp);
    EXPECT_EQ(focused(), (KeyPosition{0, 1, 1}));
    // A recording key takes the arrow as the table's key.
    focus({0, 1, 1});
    QTest::keyClick(currentButton(), Qt::Key_Right);
    EXPECT_EQ(focused().column, 1);
}

// The grid is one tab stop: Tab leaves it, and coming back lands on the key
// that was current.
TEST_F(KeyboardOnly, TheGridIsOneTabStop) {
    start({Chip::Bevra, Matrix::M8x8, false});
    focus({0, 3, 2})->setRecording(false);
    press(Qt::Key_Tab);
    EXPECT_EQ(currentButton(), nullptr);
    QWidget* outside = QApplication::focusWidget();
    ASSERT_NE(outside, nullptr);
    EXPECT_FALSE(qobject_cast<KeyButton*>(outside));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), (KeyPosition{0, 3, 2}));
}

// The whole round from the keyboard: Enter records, typed keys go down the
// column, Esc held ends it with nothing recorded, the arrows lead on.
TEST_F(KeyboardOnly, RecordsAndStopsFromTheKeyboard) {
    start({Chip::Bevra, Matrix::M8x8, false});
    focus({0, 1, 1})->setRecording(false);
    press(Qt::Key_Return);
    ASSERT_TRUE(currentButton()->recording());
    typeInto(evdevA);
    typeInto(evdevB);
    holdEscape();
    EXPECT_FALSE(currentButton()->recording());
    EXPECT_EQ(focused(), (KeyPosition{0, 3, 1}));
    EXPECT_EQ(keysAt({0, 1, 1}), (Codes{0x04}));
    EXPECT_EQ(keysAt({0, 2, 1}), (Codes{0x05}));
    EXPECT_EQ(keysAt({0, 3, 1}), Codes{});
    // The status bar names the way out while a key records.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("keyStatus"))
                    ->text()
                    .startsWith(QStringLiteral("Hold Esc")));
    typeInto(evdevC);
    holdEscape();
    EXPECT_EQ(keysAt({0, 1, 2}), (Codes{0x06}));
    EXPECT_EQ(keysAt({0, 2, 2}), Codes{});
    // A short Esc is a key of the table.
    focus({0, 5, 5});
    escape(QEvent::KeyPress);
    escape(QEvent::KeyRelease);
    EXPECT_EQ(keysAt({0, 5, 5}), (Codes{0x29}));
}

// Keys, Edit Key Sequence... opens the current key's sequence or macro on the
// chips that have one, and wants a current key, as Selection Dialog does.
TEST_F(KeyboardOnly, TheKeysMenuOpensTheCurrentKeysSequence) {
    const struct {
        TableType type;
        const char* title; // nullptr: the chip has no sequences
    } cases[] = {
        {{Chip::Sylvo, Matrix::M16x8, false}, "Key sequence for Normal, row 0, column 0"},
        {{Chip::Pentra, Matrix::M16x8, false}, "Macro for Normal, row 0, column 0"},
        {{Chip::Bevra, Matrix::M8x8, false}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.chip);
        start(c.type);
        focus({0, 1, 1})->setRecording(false);
        ASSERT_EQ(item("actionEditKeySequence")->isEnabled(), c.title != nullptr);
        EXPECT_TRUE(item("actionSelectionDialog")->isEnabled());
        if (c.title) {
            dialogs.handlers.push_back([](QDialog& d) {
                // Typed into the slot that records, as from the keyboard.
                d.show();
                typeKey(d.focusWidget(), evdevA);
                typeKey(d.focusWidget(), evdevB);
                QTest::keyClick(d.focusWidget(), Qt::Key_Return, Qt::ControlModifier);
                return d.result();
            });
            trigger("actionEditKeySequence");
            ASSERT_FALSE(dialogs.shown.empty());
            EXPECT_EQ(dialogs.shown.back().title, QString::fromLatin1(c.title));
            EXPECT_EQ(keysAt({0, 1, 1}), (Codes{0x04, 0x05}));
        }
        // Without a current key the key's commands have nothing to act on.
        QApplication::focusWidget()->clearFocus();
        EXPECT_FALSE(item("actionSelectionDialog")->isEnabled());
        EXPECT_FALSE(item("actionEditKeySequence")->isEnabled());
    }
}

// A table has tabs for its own levels only: no key, click or command shows
// another level.
TEST_F(KeyboardOnly, OnlyTheTablesLevelsCanBeReached) {
    const struct {
        TableType type;
        int levels;
    } cases[] = {
        {{Chip::Sylvo, Matrix::M20x12, false}, 1},
        {{Chip::Pentra, Matrix::M16x8, false}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        start(c.type);
        QTabWidget* page = window->grid().chipPage(c.type.chip);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->count(), c.levels);
        QTabBar* tabs = page->tabBar();
        tabs->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < maxLevels; ++i)
            QTest::keyClick(tabs, Qt::Key_Right);
        EXPECT_EQ(page->currentIndex(), c.levels - 1);
        window->grid().setCurrentLevel(2);
        EXPECT_EQ(window->grid().currentLevel(), c.levels == 1 ? 0 : 2);
        window->editor().focusKey({2, 1, 1});
        EXPECT_EQ(window->grid().currentLevel(), c.levels == 1 ? 0 : 2);
    }
}

// Retyping a key makes a sequence: the face shows its keys where they fit
// and the status bar says how many.
TEST_F(KeyboardOnly, ASequenceShowsItsKeys) {
    start({Chip::Sylvo, Matrix::M16x8, false});
    KeyButton* key = focus({0, 1, 1});
    give(key, {0x08, 0x04});
    EXPECT_EQ(key->faceCaption(), QStringLiteral("E A"));
    key->setRecording(false);
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("keyStatus"))
                    ->text()
                    .contains(QStringLiteral("E, A (2 keys)")));
}

} // namespace
} // namespace tavrix::test
