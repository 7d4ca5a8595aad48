#pragma once

// Shared pieces of the key button tests: key events as xcb delivers them and a
// shown, active window holding a row of key buttons.

#include "KeyButtonCodes.h"
#include "keys/KeyButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace tavrix::test {

// Linux evdev codes of the keys the tests press.
enum : std::uint32_t {
    evEsc = 1,
    evTab = 15,
    evEnter = 28,
    evLCtrl = 29,
    evA = 30,
    evB = 48,
    evLShift = 42,
    evF4 = 62,
    evNumLock = 69,
    evKatakana = 93,
    evKeypadEnter = 96,
    evRCtrl = 97,
    evPause = 119,
    evUnmapped = 240,
};

// The Qt key a US layout gives each of those keys, so that Qt's own handling
// of Tab, Esc, Enter and shortcuts sees the keys it would see.
inline int qtKey(std::uint32_t evdev, Qt::KeyboardModifiers modifiers) {
    switch (evdev) {
    case evEsc:
        return Qt::Key_Escape;
    case evTab:
        return modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
    case evEnter:
        return Qt::Key_Return;
    case evLCtrl:
    case evRCtrl:
        return Qt::Key_Control;
    case evA:
        return Qt::Key_A;
    case evB:
        return Qt::Key_B;
    case evLShift:
        return Qt::Key_Shift;
    case evF4:
        return Qt::Key_F4;
    case evNumLock:
        return Qt::Key_NumLock;
    case evKatakana:
        return Qt::Key_Hiragana_Katakana;
    case evKeypadEnter:
        return Qt::Key_Enter;
    case evPause:
        return Qt::Key_Pause;
    default:
        return Qt::Key_unknown;
    }
}

// Sends one key event with the native code xcb would report (evdev + 8) to the
// widget that has the focus, where the window system would deliver it.
inline void sendKey(QEvent::Type type, std::uint32_t evdev, Qt::KeyboardModifiers modifiers = {},
                    bool autoRepeat = false) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    QKeyEvent event(type, qtKey(evdev, modifiers), modifiers, evdev + 8, 0, 0, QString(),
                    autoRepeat);
    QApplication::sendEvent(target, &event);
}

inline void stroke(std::uint32_t evdev, Qt::KeyboardModifiers modifiers = {}) {
    sendKey(QEvent::KeyPress, evdev, modifiers);
    sendKey(QEvent::KeyRelease, evdev, modifiers);
}

// A shown, active window with four key buttons side by side, each counting
// the keys it sent and showing them.
class KeyButtonRow : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(300, 80);
        for (int i = 0; i < int(buttons.size()); ++i) {
            buttons[i] = new KeyButton(window.get());
            buttons[i]->move(10 + 50 * i, 10);
            // The test stands in for the table: it keeps each button's keys,
            // takes a typed key as a table of its chip does, shows the keys
            // and lets typing go on at the next key.
            QObject::connect(buttons[i], &KeyButton::keyTyped,
                             [this, i](KeyPosition, std::uint16_t usage) {
                                 if (keyEdit::isReleaseCode(usage) && held[i].stable)
                                     return;
                                 held[i].keys = withKeyAdded(held[i].keys, usage, limits[i]);
                                 ++entries[i];
                                 show(i);
                                 buttons[i]->focusNext();
                             });
        }
        keysOfButton() = [this](const KeyButton& button) {
            for (int i = 0; i < int(buttons.size()); ++i)
                if (buttons[i] == &button)
                    return held[i];
            return PositionKeys{};
        };
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override { keysOfButton() = {}; }

    // Button i holds `keys` from now on.
    void hold(int i, const PositionKeys& keys) {
        held[i] = keys;
        show(i);
    }
    // Button i stands for a position of a `chip` table: its room for keys
    // and its face.
    void setChip(int i, Chip chip) {
        limits[i] = keysPerPosition(chip, 1);
        rules[i] = FaceRule::of({chip, Matrix::M8x8, false}, {0, 1, 1});
        show(i);
    }
    // Button i's keys are a stable sequence, or typed.
    void setStable(int i, bool stable) {
        held[i].stable = stable;
        show(i);
    }
    void show(int i) { buttons[i]->showKeys(held[i], rules[i]); }

    // The button takes the focus and records, as after a click on it.
    void focus(int i) {
        buttons[i]->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(buttons[i]->hasFocus());
        buttons[i]->setRecording(true);
    }

    std::unique_ptr<QWidget> window;
    std::array<KeyButton*, 4> buttons{};
    std::array<int, 4> entries{};
    std::array<PositionKeys, 4> held{};
    std::array<int, 4> limits{1, 1, 1, 1};
    std::array<FaceRule, 4> rules{};
};

} // namespace tavrix::test
