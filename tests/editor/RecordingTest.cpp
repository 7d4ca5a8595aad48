// When typed keys go into the table: only while a key records, which a
// click on it starts and anything else the user turns to ends.

#include "EditorFixture.h"
#include "keys/MacroDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace tavrix::test {
namespace {

// Each test starts with an empty table whose key {0, 1, 1} already records; a failed assertion in
// SetUp skips the test body.
class Recording : public EditorTest {
protected:
    void SetUp() override {
        // The window must be active before the click, as turning to another window ends recording.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        newTable({Chip::Bevra, Matrix::M8x8, false});
        QTest::mouseClick(button({0, 1, 1}), Qt::LeftButton);
        ASSERT_TRUE(recording());
    }
    bool recording() const {
        const KeyButton* current = currentButton();
        return current && current->recording();
    }
    // How many keys record: never more than one.
    int recordingKeys() const {
        int count = 0;
        // Searches all keys of the window, not just the current one, so a key left recording
        // behind it is counted too.
        for (const KeyButton* key : window->findChildren<KeyButton*>())
            count += key->recording() ? 1 : 0;
        return count;
    }
    QLabel* label(const char* name) const {
        return window->findChild<QLabel*>(QString::fromLatin1(name));
    }
};

// The cases share one table but not the recording: each activates the window and clicks {0, 1, 1}
// afresh. The A typed in the first case is what Undo later has to take back.
TEST_F(Recording, EndsWithAnythingButTheNextKey) {
    struct Case {
        const char* name;
        std::function<void(Recording&)> act;
        // Whether some key still records, not necessarily the one clicked.
        bool recordsAfter;
    };
    QWidget other;
    const Case cases[] = {
        {"a typed key hands it down the column",
         [](Recording& t) { t.typeKey(t.currentButton(), evdevA); }, true},
        {"a click on the page background",
         [](Recording& t) {
             QTest::mouseClick(t.window->grid().levelSheet(Chip::Bevra, 0), Qt::LeftButton, {},
                               QPoint(2, 2));
         },
         false},
        {"a menu opened",
         [](Recording& t) {
             // popup() returns at once, where exec() would wait for the menu to be closed.
             auto* menu = t.window->findChild<QMenu*>(QStringLiteral("menuEdit"));
             menu->popup(t.window->mapToGlobal(QPoint(10, 10)));
             menu->close();
         },
         false},
        {"Edit, Undo", [](Recording& t) { t.trigger("actionUndo"); }, false},
        {"a dialog from the Keys menu",
         [](Recording& t) {
             // The handler must be queued before the action opens the dialog, which it then
             // cancels.
             t.dialogs.handlers.push_back([](QDialog&) { return QDialog::Rejected; });
             t.trigger("actionSelectionDialog");
         },
         false},
        {"another window",
         [&other](Recording&) {
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::mouseClick(button({0, 1, 1}), Qt::LeftButton);
        ASSERT_TRUE(recording());
        EXPECT_TRUE(label("recordingMark")->isVisible());
        c.act(*this);
        EXPECT_EQ(recording(), c.recordsAfter);
        EXPECT_EQ(recordingKeys(), c.recordsAfter ? 1 : 0);
        EXPECT_EQ(label("recordingMark")->isVisible(), c.recordsAfter);
        if (!c.recordsAfter) {
            EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Recording stopped"));
        }
        // Leaves the screen to the editor, which the next round has to activate again.
        other.hide();
    }
}

// A focused key that does not record leaves the keys to the program: Ctrl+S
// saves, Ctrl+Z undoes, and Enter starts recording again.
TEST_F(Recording, ShortcutsWorkOnceRecordingStopped) {
    typeKey(currentButton(), evdevA);
    // The current button is asked for anew, since A moved the recording on: A (0x04) went to {0,
    // 1, 1}, B (0x05) goes to {0, 2, 1} below it.
    typeKey(currentButton(), evdevB);
    QTest::mouseClick(window->grid().levelSheet(Chip::Bevra, 0), Qt::LeftButton, {},
                      QPoint(2, 2));
    const QString path = pathIn(QStringLiteral("typed.asm"));
    // The table is new, so saving asks for a name; the answer has to be ready before Ctrl+S.
    files.paths = {path};
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window->modified());
    // Keys are written row by row: the A of {0, 1, 1} is followed by the empty {0, 1, 2}, not by
    // the B of the next row.
    EXPECT_NE(readFile(path).find("$04, $00"), std::string::npos);
    EXPECT_EQ(window->document().keysAt({0, 1, 1}).keys, (std::vector<std::uint16_t>{0x04}));
    EXPECT_EQ(window->document().keysAt({0, 2, 1}).keys, (std::vector<std::uint16_t>{0x05}));

    // Each typed key is an undo step of its own. This one takes back B and makes its key current
    // without recording; Ctrl+Z, sent to that key, then takes back A and brings the stack to index
    // 0.
    trigger("actionUndo");
    ASSERT_NE(currentButton(), nullptr); // the key the step touched
    EXPECT_FALSE(recording());
    QTest::keyClick(currentButton(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->document().keysAt({0, 1, 1}).keys.empty());
    EXPECT_TRUE(window->document().keysAt({0, 2, 1}).keys.empty());
    EXPECT_FALSE(recording());
    EXPECT_EQ(window->findChild<QUndoStack*>()->index(), 0);

    // Enter only starts the recording and is not itself stored, so the key stays empty.
    QTest::keyClick(currentButton(), Qt::Key_Return);
    EXPECT_TRUE(recording());
    EXPECT_TRUE(window->document().keysAt(currentButton()->position()).keys.empty());
}

// A second click on a Pentra key asks for its macro: the dialog records at
// once, and Ctrl+Enter ends it without the Ctrl becoming a key of the macro.
TEST_F(EditorTest, TheMacroDialogTakesTheKeysTypedAtOnceAndCtrlEnterTakesThem) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    newTable({Chip::Pentra, Matrix::M16x8, false});
    KeyButton* key = button({0, 1, 1});
    QTest::mouseClick(key, Qt::LeftButton);
    std::string hint;
    dialogs.handlers.push_back([&](QDialog& dialog) {
        dialog.show(); // as a modal loop shows it
        auto& macro = dynamic_cast<MacroDialog&>(dialog);
        EXPECT_EQ(macro.slotCount(), 31);
        EXPECT_EQ(dialog.focusWidget(), macro.slot(1));
        EXPECT_TRUE(macro.slot(1)->recording());
        hint = dialog.findChild<QLabel*>(QStringLiteral("finishHint"))->text().toStdString();
        for (int evdev : {evdevA, evdevB, evdevC})
            typeKey(dialog.focusWidget(), evdev);
        const auto ctrl = static_cast<quint32>(29 + 8), enter = static_cast<quint32>(28 + 8);
        QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, ctrl, 0, 0);
        QApplication::sendEvent(dialog.focusWidget(), &ctrlDown);
        QKeyEvent enterDown(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, enter, 0, 0);
        QApplication::sendEvent(dialog.focusWidget(), &enterDown);
        return dialog.result();
    });
    QTest::mouseClick(key, Qt::LeftButton);
    ASSERT_TRUE(dialogs.handlers.empty());
    EXPECT_NE(hint.find("Ctrl+Enter"), std::string::npos) << hint;
    const PositionKeys held = window->document().keysAt({0, 1, 1});
    EXPECT_EQ(held.macro, 1);
    EXPECT_EQ(held.keys, (std::vector<std::uint16_t>{0x04, 0x05, 0x06}));
    EXPECT_TRUE(window->modified());
}

} // namespace
} // namespace tavrix::test
