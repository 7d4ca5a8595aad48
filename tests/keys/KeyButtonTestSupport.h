#pragma once

// Shared pieces of the key button tests: key events as xcb delivers them and a
// shown, active window holding a row of key buttons.

#include "TavrixButton.h"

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
    EvEsc = 1,
    EvTab = 15,
    EvEnter = 28,
    EvLCtrl = 29,
    EvA = 30,
    EvB = 48,
    EvLShift = 42,
    EvF4 = 62,
    EvNumLock = 69,
    EvKatakana = 93,
    EvKeypadEnter = 96,
    EvRCtrl = 97,
    EvPause = 119,
    EvUnmapped = 240,
};

// The Qt key a US layout gives each of those keys, so that Qt's own handling
// of Tab, Esc, Enter and shortcuts sees the keys it would see.
inline int QtKey(std::uint32_t evdev, Qt::KeyboardModifiers modifiers) {
    switch (evdev) {
    case EvEsc:
        return Qt::Key_Escape;
    case EvTab:
        return modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
    case EvEnter:
        return Qt::Key_Return;
    case EvLCtrl:
    case EvRCtrl:
        return Qt::Key_Control;
    case EvA:
        return Qt::Key_A;
    case EvB:
        return Qt::Key_B;
    case EvLShift:
        return Qt::Key_Shift;
    case EvF4:
        return Qt::Key_F4;
    case EvNumLock:
        return Qt::Key_NumLock;
    case EvKatakana:
        return Qt::Key_Hiragana_Katakana;
    case EvKeypadEnter:
        return Qt::Key_Enter;
    case EvPause:
        return Qt::Key_Pause;
    default:
        return Qt::Key_unknown;
    }
}

// Sends one key event with the native code xcb would report (evdev + 8) to the
// widget that has the focus, where the window system would deliver it.
inline void SendKey(QEvent::Type type, std::uint32_t evdev, Qt::KeyboardModifiers modifiers = {},
                    bool autoRepeat = false) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    QKeyEvent event(type, QtKey(evdev, modifiers), modifiers, evdev + 8, 0, 0, QString(),
                    autoRepeat);
    QApplication::sendEvent(target, &event);
}

inline void Stroke(std::uint32_t evdev, Qt::KeyboardModifiers modifiers = {}) {
    SendKey(QEvent::KeyPress, evdev, modifiers);
    SendKey(QEvent::KeyRelease, evdev, modifiers);
}

// A shown, active window with four key buttons side by side, each counting its
// click events.
class KeyButtonRow : public ::testing::Test {
protected:
    void SetUp() override {
        Window = std::make_unique<QWidget>();
        Window->resize(300, 80);
        for (int i = 0; i < int(Buttons.size()); ++i) {
            Buttons[i] = new TTavrixButton(Window.get());
            Buttons[i]->move(10 + 50 * i, 10);
            QObject::connect(Buttons[i], &TTavrixButton::keyClicked, [this, i](TTavrixButton* b) {
                EXPECT_EQ(b, Buttons[i]);
                ++Clicks[i];
            });
        }
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    void Focus(int i) {
        Buttons[i]->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(Buttons[i]->hasFocus());
    }

    std::unique_ptr<QWidget> Window;
    std::array<TTavrixButton*, 4> Buttons{};
    std::array<int, 4> Clicks{};
};

} // namespace tavrix::test
