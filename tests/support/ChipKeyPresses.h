#pragma once

// A key of the panel around a virtual chip pressed: the codes the chip's
// table gives that key reach `target` as the desktop delivers them, a key
// event with the native scan code xcb reports (evdev code + 8), pressed and
// let go one after the other.

#include "hid/VirtualChip.h"
#include "vocabulary/EvdevCodes.h"
#include "vocabulary/KeyVocabulary.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tavrix::test {

class ChipKeyPresses {
public:
    // The xcb key code of `usage`; 0 for a code no PC keyboard sends.
    static quint32 nativeScanCode(std::uint8_t usage) {
        KeyEntry entry;
        if (!findKeyByUsage(usage, entry) || entry.scanCode == 0)
            return 0;
        const std::uint32_t evdev = evdevFromScanCode(entry.scanCode);
        return evdev == 0 ? 0 : static_cast<quint32>(evdev + 8);
    }

    // Each press a moment after the last, so that none reads as a repeat.
    void press(const VirtualChip& chip, std::size_t key, QWidget* target) {
        for (const std::uint8_t code : chip.press(key)) {
            const quint32 native = nativeScanCode(code);
            QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, native, 0, 0);
            QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, native, 0, 0);
            down.setTimestamp(time += 100);
            up.setTimestamp(time += 50);
            QApplication::sendEvent(target, &down);
            QApplication::sendEvent(target, &up);
        }
    }

private:
    unsigned long time = 1000;
};

} // namespace tavrix::test
