#include "KeyButtonTestSupport.h"
#include "ManualSteadyClock.h"

#include <QDialog>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>

namespace tavrix::test {
namespace {

using KeyButtonKeys = KeyButtonRow;

// One stroke of a key into a focused Quesk button (which shows any sequence by
// its last key): what is recorded, and whether the keys were sent.
TEST_F(KeyButtonKeys, RecordsEachPressByItsScanCode) {
    const struct {
        const char* name;
        std::uint32_t evdev;
        Qt::KeyboardModifiers modifiers;
        std::uint16_t usage; // 0: nothing recorded
    } cases[] = {
        {"A", evA, {}, 0x04},
        {"Tab", evTab, {}, 0x2B},
        {"Esc", evEsc, {}, 0x29},
        {"Enter", evEnter, {}, 0x28},
        {"right Ctrl", evRCtrl, Qt::ControlModifier, 0xE4},
        {"F4 with Alt held", evF4, Qt::AltModifier, 0x3D},
        {"keypad Enter", evKeypadEnter, {}, 0x58},
        {"NumLock", evNumLock, {}, 0x53},
        {"Pause", evPause, {}, 0x48},
        {"Katakana has no chip code", evKatakana, {}, 0},
        {"unmapped key", evUnmapped, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyButton& button = *buttons[0];
        hold(0, {});
        setChip(0, Chip::Quesk);
        button.setAutoNext(false);
        entries = {};
        focus(0);
        stroke(c.evdev, c.modifiers);
        EXPECT_EQ(button.keyCount(), c.usage ? 1 : 0);
        EXPECT_EQ(test::codeAt(button, 0), c.usage);
        EXPECT_EQ(entries[0], c.usage ? 1 : 0);
        EXPECT_TRUE(button.hasFocus());
    }
}

// A key event without a native scan code must not record a key of the
// vocabulary that has no PC key.
TEST_F(KeyButtonKeys, IgnoresKeysWithoutAScanCode) {
    focus(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(buttons[0], &press);
    EXPECT_EQ(buttons[0]->keyCount(), 0);
    EXPECT_EQ(entries[0], 0);
}

TEST_F(KeyButtonKeys, TabIsRecordedAndMovesTheFocusOnlyThroughAutoNext) {
    focus(0);
    stroke(evTab);
    EXPECT_EQ(buttons[0]->faceGlyph(), "RsTab");
    EXPECT_TRUE(buttons[1]->hasFocus()); // one step, not two

    buttons[1]->setAutoNext(false);
    stroke(evTab);
    sendKey(QEvent::KeyPress, evTab, Qt::ShiftModifier); // Backtab
    EXPECT_EQ(buttons[1]->keyCount(), 1);
    EXPECT_TRUE(buttons[1]->hasFocus());
}

// Holding a key adds it once, whether the repeats reach the same button or,
// after autoNext, the next ones.
TEST_F(KeyButtonKeys, AutoRepeatAddsTheKeyOnce) {
    for (const bool autoNext : {false, true}) {
        SCOPED_TRACE(autoNext ? "AutoNext" : "no AutoNext");
        for (int i = 0; i < int(buttons.size()); ++i) {
            hold(i, {});
            setChip(i, Chip::Pentra);
            buttons[i]->setAutoNext(autoNext);
        }
        entries = {};
        focus(0);
        sendKey(QEvent::KeyPress, evB);
        for (int i = 0; i < 3; ++i) {
            sendKey(QEvent::KeyRelease, evB, {}, true);
            sendKey(QEvent::KeyPress, evB, {}, true);
        }
        sendKey(QEvent::KeyRelease, evB);
        EXPECT_EQ(buttons[0]->keyCount(), 1);
        EXPECT_EQ(buttons[1]->keyCount(), 0);
        EXPECT_EQ(entries, (std::array<int, 4>{1, 0, 0, 0}));
    }
}

// Typing goes on round a position: a key past its room starts it again.
TEST_F(KeyButtonKeys, AKeyPastTheLimitStartsTheSequenceAgain) {
    KeyButton& button = *buttons[0];
    setChip(0, Chip::Sylvo);
    button.setAutoNext(false);
    focus(0);
    hold(0, {Codes(7, 0x05)});
    stroke(evA);
    EXPECT_EQ(codes(button), (Codes{0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x04}));
    stroke(evB);
    EXPECT_EQ(codes(button), Codes{0x05});
}

// In typing mode a modifier's release is a key of its own; in stable mode
// only its press counts.
TEST_F(KeyButtonKeys, RecordsModifierReleasesOnlyInTypingMode) {
    KeyButton& button = *buttons[0];
    button.setAutoNext(false);
    setStable(0, false);
    focus(0);
    sendKey(QEvent::KeyPress, evLShift, Qt::ShiftModifier);
    EXPECT_EQ(button.faceGlyph(), "RsLShiftDn");
    sendKey(QEvent::KeyRelease, evLShift);
    EXPECT_EQ(button.faceGlyph(), "RsLShiftUp");
    EXPECT_EQ(test::codeAt(button, 0), 0xE9);
    EXPECT_EQ(entries[0], 2);

    hold(0, {});
    stroke(evLShift);
    stroke(evA); // releases of other keys never count
    EXPECT_EQ(test::codeAt(button, 0), 0x04);
    EXPECT_EQ(entries[0], 4);
    setChip(0, Chip::Quesk);
    hold(0, {});
    stroke(evLShift);
    EXPECT_EQ(button.faceCaption(), "L-Shift");
    EXPECT_EQ(button.keyCount(), 1);
}

// As in a macro dialog: Shift+A typed into a row of typing-mode slots fills
// three of them, the release landing on whichever slot has the focus by then.
TEST_F(KeyButtonKeys, TypingShiftAFillsThreeSlots) {
    for (int i = 0; i < int(buttons.size()); ++i)
        setStable(i, false);
    focus(0);
    sendKey(QEvent::KeyPress, evLShift);
    sendKey(QEvent::KeyPress, evA, Qt::ShiftModifier);
    sendKey(QEvent::KeyRelease, evA, Qt::ShiftModifier);
    sendKey(QEvent::KeyRelease, evLShift, Qt::ShiftModifier);
    EXPECT_EQ(test::codeAt(*buttons[0], 0), 0xE1);
    EXPECT_EQ(test::codeAt(*buttons[1], 0), 0x04);
    EXPECT_EQ(test::codeAt(*buttons[2], 0), 0xE9);
    EXPECT_TRUE(buttons[3]->hasFocus());
}

// While a key button has the focus no shortcut fires: the key is recorded.
TEST_F(KeyButtonKeys, TakesKeysBeforeShortcuts) {
    QShortcut shortcutA(QKeySequence(Qt::Key_A), window.get());
    QShortcut closeKeys(QKeySequence(Qt::ALT | Qt::Key_F4), window.get());
    QSignalSpy firedA(&shortcutA, &QShortcut::activated);
    QSignalSpy firedClose(&closeKeys, &QShortcut::activated);
    setChip(0, Chip::Pentra);
    buttons[0]->setAutoNext(false);
    focus(0);

    EXPECT_FALSE(qt_sendShortcutOverrideEvent(buttons[0], 0, Qt::Key_A, Qt::NoModifier));
    stroke(evA);
    EXPECT_FALSE(qt_sendShortcutOverrideEvent(buttons[0], 0, Qt::Key_F4, Qt::AltModifier));
    sendKey(QEvent::KeyPress, evF4, Qt::AltModifier);
    EXPECT_EQ(firedA.count(), 0);
    EXPECT_EQ(firedClose.count(), 0);
    EXPECT_EQ(buttons[0]->keyCount(), 2);
    EXPECT_EQ(test::codeAt(*buttons[0], 1), 0x3D);
}

// In a dialog a slot that records takes Esc and Enter as keys; one that
// does not leaves Esc to close the dialog, and Enter starts its recording.
TEST(KeyButtonInDialog, EscAndEnterAreKeysOnlyWhileRecording) {
    for (const bool recording : {false, true}) {
        SCOPED_TRACE(recording ? "recording" : "not recording");
        QDialog dialog;
        auto* slot = new KeyButton(&dialog);
        slot->setAutoNext(false);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->move(60, 0);
        ok->setDefault(true);
        QSignalSpy okClicked(ok, &QPushButton::clicked);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The test keeps the slot's keys, as many as a macro takes.
        PositionKeys held;
        QObject::connect(slot, &KeyButton::keyTyped, [slot, &held](KeyPosition, std::uint16_t u) {
            held.keys = withKeyAdded(held.keys, u, maxMacroKeys);
            slot->showKeys(held);
        });
        keysOfButton() = [&held](const KeyButton&) { return held; };
        slot->setFocus();
        slot->setRecording(recording);

        stroke(evEnter);
        EXPECT_TRUE(slot->recording()); // Enter starts it where it was off
        EXPECT_EQ(slot->keyCount(), recording ? 1 : 0);
        stroke(evEsc);
        EXPECT_EQ(okClicked.count(), 0);
        EXPECT_TRUE(dialog.isVisible()); // Esc went into the slot either way
        EXPECT_EQ(codes(*slot), recording ? (Codes{0x28, 0x29}) : Codes{0x29});

        slot->setRecording(false);
        sendKey(QEvent::KeyPress, evEsc);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        keysOfButton() = {};
    }
}

// Esc held for a second ends recording and records nothing; a shorter Esc
// is a key, recorded once it is up or another key comes.
TEST_F(KeyButtonKeys, EscHeldEndsRecordingAndShortEscIsAKey) {
    enum Step { Press, Repeat, Release, PressA, Wait };
    const struct {
        const char* name;
        std::vector<Step> steps;
        Codes recorded;
        bool recordsAfter;
    } cases[] = {
        {"short press", {Press, Release}, {0x29}, true},
        {"held, released after the hold", {Press, Wait, Release}, {}, false},
        {"held, stopped while down", {Press, Wait, Repeat, Repeat, Release}, {}, false},
        {"repeats short of the hold", {Press, Repeat, Repeat, Release}, {0x29}, true},
        {"another key while Esc is down", {Press, PressA, Release}, {0x29, 0x04}, true},
        {"a key after the hold", {Press, Wait, Release, PressA}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ManualSteadyClock clock;
        hold(0, {});
        limits[0] = maxMacroKeys;
        buttons[0]->setAutoNext(false);
        focus(0);
        for (const Step step : c.steps) {
            switch (step) {
            case Press:
                sendKey(QEvent::KeyPress, evEsc);
                break;
            case Repeat:
                sendKey(QEvent::KeyPress, evEsc, {}, true);
                break;
            case Release:
                sendKey(QEvent::KeyRelease, evEsc);
                break;
            case PressA:
                sendKey(QEvent::KeyPress, evA);
                break;
            case Wait:
                clock.advance(escapeHoldMs);
                break;
            }
        }
        EXPECT_EQ(held[0].keys, c.recorded);
        EXPECT_EQ(buttons[0]->recording(), c.recordsAfter);
        EXPECT_TRUE(buttons[0]->hasFocus());
        buttons[0]->setRecording(false);
    }
}

// In a dialog, the Esc held to stop a slot's recording does not cancel the
// dialog however long it repeats; the next Esc does.
TEST(KeyButtonInDialog, EscHeldStopsTheSlotNotTheDialog) {
    platform::ManualSteadyClock clock;
    QDialog dialog;
    auto* slot = new KeyButton(&dialog);
    std::vector<std::uint16_t> typed;
    QObject::connect(slot, &KeyButton::keyTyped,
                     [&typed](KeyPosition, std::uint16_t usage) { typed.push_back(usage); });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    slot->setFocus();
    slot->setRecording(true);
    sendKey(QEvent::KeyPress, evEsc);
    clock.advance(escapeHoldMs);
    sendKey(QEvent::KeyPress, evEsc, {}, true);
    EXPECT_FALSE(slot->recording());
    sendKey(QEvent::KeyPress, evEsc, {}, true);
    sendKey(QEvent::KeyRelease, evEsc);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(typed.empty());
    sendKey(QEvent::KeyPress, evEsc);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace tavrix::test
