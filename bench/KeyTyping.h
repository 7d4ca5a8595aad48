#pragma once

// Keys given to the editor's key buttons as the window system gives them: a
// click on a key starts its recording, and each key typed is a press and a
// release carrying the evdev code that xcb reports.

#include "keys/KeyButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cstdint>

namespace tavrix::bench {

// Evdev codes of A and B and the key codes they type.
inline constexpr int evdevA = 30;
inline constexpr int evdevB = 48;
inline constexpr std::uint16_t usageA = 0x04;
inline constexpr std::uint16_t usageB = 0x05;

// A left click in the middle of `key`.
inline void clickKey(QWidget* key) {
    const QPointF centre = QRectF(key->rect()).center();
    const QPointF global = key->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(key, &press);
    QApplication::sendEvent(key, &release);
}

// The key of `evdev` pressed and released on `key`.
inline void typeKey(QWidget* key, int evdev) {
    const auto native = static_cast<quint32>(evdev + 8);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, native, 0, 0);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, native, 0, 0);
    QApplication::sendEvent(key, &press);
    QApplication::sendEvent(key, &release);
}

// Whether `key` draws what a position holding `keys` shows under its own rule.
inline bool showsKeys(const KeyButton& key, const PositionKeys& keys) {
    const KeyFace want = faceOf(keys, key.face().rule);
    const KeyFace& shown = key.face();
    return shown.count == want.count && shown.words == want.words &&
           shown.caption == want.caption && shown.glyph == want.glyph;
}

} // namespace tavrix::bench
