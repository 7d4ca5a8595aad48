#include "KeyButtonTestSupport.h"

#include <QDialog>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>

namespace tavrix::test {
namespace {

using KeyButtonKeys = KeyButtonRow;

// One stroke of a key into a focused Quesk button (which shows any sequence by
// its last key): what is recorded, and whether the click event fired.
TEST_F(KeyButtonKeys, RecordsEachPressByItsScanCode) {
    const struct {
        const char* Name;
        std::uint32_t Evdev;
        Qt::KeyboardModifiers Modifiers;
        std::uint16_t Usage; // 0: nothing recorded
    } cases[] = {
        {"A", EvA, {}, 0x04},
        {"Tab", EvTab, {}, 0x2B},
        {"Esc", EvEsc, {}, 0x29},
        {"Enter", EvEnter, {}, 0x28},
        {"right Ctrl", EvRCtrl, Qt::ControlModifier, 0xE4},
        {"F4 with Alt held", EvF4, Qt::AltModifier, 0x3D},
        {"keypad Enter", EvKeypadEnter, {}, 0x58},
        {"NumLock", EvNumLock, {}, 0x53},
        {"Pause", EvPause, {}, 0x48},
        {"Katakana has no chip code", EvKatakana, {}, 0},
        {"unmapped key", EvUnmapped, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTavrixButton& button = *Buttons[0];
        button.ClearKeys();
        button.SetChip(txcQuesk);
        button.SetAutoNext(false);
        Clicks = {};
        Focus(0);
        Stroke(c.Evdev, c.Modifiers);
        EXPECT_EQ(button.KeyCount(), c.Usage ? 1 : 0);
        EXPECT_EQ(button.GetKey(0).Usage, c.Usage);
        EXPECT_EQ(Clicks[0], c.Usage ? 1 : 0);
        EXPECT_TRUE(button.hasFocus());
    }
}

// A key event without a native scan code must not record a key of the
// vocabulary that has no PC key.
TEST_F(KeyButtonKeys, IgnoresKeysWithoutAScanCode) {
    Focus(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(Buttons[0], &press);
    EXPECT_EQ(Buttons[0]->KeyCount(), 0);
    EXPECT_EQ(Clicks[0], 0);
}

TEST_F(KeyButtonKeys, TabIsRecordedAndMovesTheFocusOnlyThroughAutoNext) {
    Focus(0);
    Stroke(EvTab);
    EXPECT_EQ(Buttons[0]->FaceGlyph(), "RsTab");
    EXPECT_TRUE(Buttons[1]->hasFocus()); // one step, not two

    Buttons[1]->SetAutoNext(false);
    Stroke(EvTab);
    SendKey(QEvent::KeyPress, EvTab, Qt::ShiftModifier); // Backtab
    EXPECT_EQ(Buttons[1]->KeyCount(), 1);
    EXPECT_TRUE(Buttons[1]->hasFocus());
}

// Holding a key adds it once, whether the repeats reach the same button or,
// after AutoNext, the next ones.
TEST_F(KeyButtonKeys, AutoRepeatAddsTheKeyOnce) {
    for (const bool autoNext : {false, true}) {
        SCOPED_TRACE(autoNext ? "AutoNext" : "no AutoNext");
        for (auto* b : Buttons) {
            b->ClearKeys();
            b->SetChip(txcPentra);
            b->SetAutoNext(autoNext);
        }
        Clicks = {};
        Focus(0);
        SendKey(QEvent::KeyPress, EvB);
        for (int i = 0; i < 3; ++i) {
            SendKey(QEvent::KeyRelease, EvB, {}, true);
            SendKey(QEvent::KeyPress, EvB, {}, true);
        }
        SendKey(QEvent::KeyRelease, EvB);
        EXPECT_EQ(Buttons[0]->KeyCount(), 1);
        EXPECT_EQ(Buttons[1]->KeyCount(), 0);
        EXPECT_EQ(Clicks, (std::array<int, 4>{1, 0, 0, 0}));
    }
}

// In typing mode a modifier's release is a key of its own; in stable mode
// only its press counts.
TEST_F(KeyButtonKeys, RecordsModifierReleasesOnlyInTypingMode) {
    TTavrixButton& button = *Buttons[0];
    button.SetAutoNext(false);
    button.SetStable(false);
    Focus(0);
    SendKey(QEvent::KeyPress, EvLShift, Qt::ShiftModifier);
    EXPECT_EQ(button.FaceGlyph(), "RsLShiftDn");
    SendKey(QEvent::KeyRelease, EvLShift);
    EXPECT_EQ(button.FaceGlyph(), "RsLShiftUp");
    EXPECT_EQ(button.GetKey(0).Usage, 0xE9);
    EXPECT_EQ(Clicks[0], 2);

    button.SetStable(true);
    button.ClearKeys();
    Stroke(EvLShift);
    Stroke(EvA); // releases of other keys never count
    EXPECT_EQ(button.GetKey(0).Usage, 0x04);
    EXPECT_EQ(Clicks[0], 4);
    button.SetChip(txcQuesk);
    button.ClearKeys();
    Stroke(EvLShift);
    EXPECT_EQ(button.FaceCaption(), "L-Shift");
    EXPECT_EQ(button.KeyCount(), 1);
}

// As in a macro dialog: Shift+A typed into a row of typing-mode slots fills
// three of them, the release landing on whichever slot has the focus by then.
TEST_F(KeyButtonKeys, TypingShiftAFillsThreeSlots) {
    for (auto* b : Buttons)
        b->SetStable(false);
    Focus(0);
    SendKey(QEvent::KeyPress, EvLShift);
    SendKey(QEvent::KeyPress, EvA, Qt::ShiftModifier);
    SendKey(QEvent::KeyRelease, EvA, Qt::ShiftModifier);
    SendKey(QEvent::KeyRelease, EvLShift, Qt::ShiftModifier);
    EXPECT_EQ(Buttons[0]->GetKey(0).Usage, 0xE1);
    EXPECT_EQ(Buttons[1]->GetKey(0).Usage, 0x04);
    EXPECT_EQ(Buttons[2]->GetKey(0).Usage, 0xE9);
    EXPECT_TRUE(Buttons[3]->hasFocus());
}

// While a key button has the focus no shortcut fires: the key is recorded.
TEST_F(KeyButtonKeys, TakesKeysBeforeShortcuts) {
    QShortcut shortcutA(QKeySequence(Qt::Key_A), Window.get());
    QShortcut closeKeys(QKeySequence(Qt::ALT | Qt::Key_F4), Window.get());
    QSignalSpy firedA(&shortcutA, &QShortcut::activated);
    QSignalSpy firedClose(&closeKeys, &QShortcut::activated);
    Buttons[0]->SetChip(txcPentra);
    Buttons[0]->SetAutoNext(false);
    Focus(0);

    EXPECT_FALSE(qt_sendShortcutOverrideEvent(Buttons[0], 0, Qt::Key_A, Qt::NoModifier));
    Stroke(EvA);
    EXPECT_FALSE(qt_sendShortcutOverrideEvent(Buttons[0], 0, Qt::Key_F4, Qt::AltModifier));
    SendKey(QEvent::KeyPress, EvF4, Qt::AltModifier);
    EXPECT_EQ(firedA.count(), 0);
    EXPECT_EQ(firedClose.count(), 0);
    EXPECT_EQ(Buttons[0]->KeyCount(), 2);
    EXPECT_EQ(Buttons[0]->GetKey(1).Usage, 0x3D);
}

// Esc and Enter in a dialog are keys for the slot, not Cancel and the default
// button.
TEST(KeyButtonInDialog, EscAndEnterDoNotReachTheDialog) {
    QDialog dialog;
    auto* slot = new TTavrixButton(&dialog);
    slot->SetChip(txcPentra);
    slot->SetAutoNext(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->move(60, 0);
    ok->setDefault(true);
    QSignalSpy okClicked(ok, &QPushButton::clicked);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    slot->setFocus();

    Stroke(EvEsc);
    Stroke(EvEnter);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(okClicked.count(), 0);
    ASSERT_EQ(slot->KeyCount(), 2);
    EXPECT_EQ(slot->GetKey(0).Usage, 0x29);
    EXPECT_EQ(slot->GetKey(1).Usage, 0x28);
}

} // namespace
} // namespace tavrix::test
