// View, Test Keys: the keys pressed mark the positions that send them, the
// count follows, and the table stays as it was.

#include "EditorFixture.h"
#include "editor/KeyTester.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace tavrix::test {
namespace {

class KeyTest : public EditorTest {
protected:
    // A key pressed and let go, as xcb reports it, each a moment after the
    // last so that no press reads as a repeat.
    void press(int evdev) {
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : &window->grid();
        const auto native = static_cast<quint32>(evdev + 8);
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, native, 0, 0);
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, native, 0, 0);
        down.setTimestamp(m_time += 100);
        up.setTimestamp(m_time += 50);
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
    }
    std::string progress() const {
        return window->findChild<QLabel*>(QStringLiteral("testProgress"))->text().toStdString();
    }
    bool marked(KeyPosition at) const { return gridButton(at)->mark().isValid(); }
    // What the status bar says: its message, or the word on the current key.
    std::string statusText() const {
        const QString message = window->statusBar()->currentMessage();
        return (message.isEmpty() ? window->findChild<QLabel*>(QStringLiteral("keyStatus"))->text()
                                  : message)
            .toStdString();
    }
    bool namesRecording() const {
        return window->findChild<QLabel*>(QStringLiteral("recordingMark"))->isVisible() ||
               statusText().find("ecord") != std::string::npos;
    }

private:
    unsigned long m_time = 1000;
};

enum : int { evEsc = 1, evD = 32 };

TEST_F(KeyTest, PressedKeysMarkTheirPositionsAndTheTableStays) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    TableDocument& document = window->document();
    document.enterKeys({0, 1, 1}, {0x04});
    document.enterKeys({0, 2, 1}, {0x05});
    document.enterKeys({0, 3, 1}, {0x06});
    const QString path = pathIn(QStringLiteral("abc.asm"));
    files.paths = {path};
    trigger("actionSave");
    const std::string saved = readFile(path);
    focus({0, 1, 1}); // recording: the test must take over from it

    ASSERT_TRUE(namesRecording());
    trigger("actionTestKeys");
    ASSERT_TRUE(item("actionTestKeys")->isChecked());
    EXPECT_EQ(progress(), "0 of 3 positions tested");
    // The test records nothing, and the bar says only how it goes.
    EXPECT_FALSE(namesRecording()) << statusText();
    window->grid().button(Chip::Bevra, {0, 2, 1})->setFocus();
    window->statusBar()->clearMessage();
    EXPECT_FALSE(namesRecording()) << statusText();
    EXPECT_EQ(statusText(), "Press the keys of the keyboard; Esc twice ends the test");
    press(evdevA);
    press(evdevC);
    EXPECT_EQ(progress(), "2 of 3 positions tested");
    EXPECT_TRUE(marked({0, 1, 1}));
    EXPECT_FALSE(marked({0, 2, 1}));
    EXPECT_TRUE(marked({0, 3, 1}));
    press(evD);
    EXPECT_EQ(window->statusBar()->currentMessage(), "D: no key of this table sends it");
    EXPECT_EQ(progress(), "2 of 3 positions tested");
    EXPECT_FALSE(item("actionFindKey")->isEnabled());

    // Esc once is a key like any other; twice in a row ends the test.
    press(evEsc);
    EXPECT_TRUE(item("actionTestKeys")->isChecked());
    press(evEsc);
    EXPECT_FALSE(item("actionTestKeys")->isChecked());
    EXPECT_FALSE(marked({0, 1, 1}));
    EXPECT_TRUE(item("actionFindKey")->isEnabled());
    EXPECT_EQ(document.keysAt({0, 1, 1}).keys, std::vector<std::uint16_t>{0x04});
    EXPECT_FALSE(window->modified());
    EXPECT_EQ(readFile(path), saved);
}

} // namespace
} // namespace tavrix::test
