#include "KeyButtonTestSupport.h"
#include "keys/MacroDialogOpener.h"

#include <QLabel>
#include <QSignalSpy>

#include <optional>
#include <vector>

namespace tavrix::test {
namespace {

// Records the buttons the macro dialog seam is asked to open a dialog for,
// and answers as a dialog closed with OK or Cancel would.
class KeyButtonMouse : public KeyButtonRow {
protected:
    void SetUp() override {
        KeyButtonRow::SetUp();
        setMacroDialogOpener([this](const KeyButton& button) {
            opened.push_back(&button);
            return dialogAnswer;
        });
    }
    void TearDown() override { setMacroDialogOpener({}); }

    std::vector<const KeyButton*> opened;
    std::optional<PositionKeys> dialogAnswer;
};

TEST_F(KeyButtonMouse, ClicksRecordMouseKeysOrOpenTheMacroDialog) {
    const struct {
        const char* name;
        Chip chip;
        bool combo;
        bool focused;
        bool hasKey;
        Qt::MouseButton mouse;
        std::uint16_t recorded; // 0: nothing recorded
        bool dialog;
    } cases[] = {
        {"Bevra Combo left", Chip::Bevra, true, true, false, Qt::LeftButton, 0xFD, false},
        {"Bevra Combo right", Chip::Bevra, true, true, true, Qt::RightButton, 0xFC, false},
        {"Bevra Combo middle", Chip::Bevra, true, true, true, Qt::MiddleButton, 0xFB, false},
        // A press that only brings the focus records nothing.
        {"Bevra Combo unfocused left", Chip::Bevra, true, false, false, Qt::LeftButton, 0, false},
        {"Bevra Combo unfocused right", Chip::Bevra, true, false, false, Qt::RightButton, 0, false},
        {"Bevra left", Chip::Bevra, false, true, true, Qt::LeftButton, 0, false},
        {"Sylvo Combo, no keys", Chip::Sylvo, true, true, false, Qt::RightButton, 0xFC, false},
        {"Sylvo Combo with keys", Chip::Sylvo, true, true, true, Qt::LeftButton, 0, true},
        {"Sylvo", Chip::Sylvo, false, true, false, Qt::LeftButton, 0, true},
        {"Pentra", Chip::Pentra, false, true, true, Qt::RightButton, 0, true},
        {"Quesk", Chip::Quesk, false, true, false, Qt::LeftButton, 0, true},
        {"Mirsk", Chip::Mirsk, false, true, false, Qt::MiddleButton, 0, true},
        {"Mirsk unfocused", Chip::Mirsk, false, false, false, Qt::LeftButton, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyButton& button = *buttons[1];
        button.showKeys({});
        button.setChip(c.chip);
        button.setCombo(c.combo);
        if (c.hasKey)
            button.showKeys({{0x04}});
        focus(c.focused ? 1 : 0);
        entries = {};
        opened.clear();

        QTest::mouseClick(&button, c.mouse);

        const int keysBefore = c.hasKey ? 1 : 0;
        if (c.recorded) {
            EXPECT_EQ(codes(button).back(), c.recorded);
            EXPECT_TRUE(buttons[2]->hasFocus()); // moved on as after any key
        } else {
            EXPECT_EQ(button.keyCount(), keysBefore);
        }
        EXPECT_EQ(opened, c.dialog ? std::vector<const KeyButton*>{&button}
                                   : std::vector<const KeyButton*>{});
        // A cancelled dialog sends nothing.
        EXPECT_EQ(entries[1], c.recorded ? 1 : 0);
    }
}

// What the macro dialog closed with goes out as the keys entered, and the
// focus moves on as after a typed key.
TEST_F(KeyButtonMouse, SendsWhatTheMacroDialogClosedWith) {
    KeyButton& button = *buttons[1];
    button.setChip(Chip::Pentra);
    button.setPosition({1, 2, 3});
    dialogAnswer = PositionKeys{{0x04, 0x05}, 0, false};
    QSignalSpy sent(&button, &KeyButton::keysEntered);
    focus(1);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].value<KeyPosition>(), (KeyPosition{1, 2, 3}));
    EXPECT_EQ(codes(button), (Codes{0x04, 0x05}));
    EXPECT_FALSE(button.stable());
    EXPECT_TRUE(buttons[2]->hasFocus());
}

TEST_F(KeyButtonMouse, ShowsTheMouseGlyphs) {
    buttons[0]->setCombo(true);
    buttons[0]->setAutoNext(false);
    focus(0);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(buttons[0]->faceGlyph(), "RsMouseL");
    QTest::mouseClick(buttons[0], Qt::MiddleButton);
    EXPECT_EQ(buttons[0]->faceGlyph(), "RsMouseM");
    EXPECT_EQ(buttons[0]->keyCount(), 1);
    // Each recorded click is sent once.
    EXPECT_EQ(entries[0], 2);
}

// Only a left click moves the focus: a right, middle, back or forward click on
// another button leaves the next key where it was going.
TEST_F(KeyButtonMouse, OtherMouseButtonsLeaveTheNextKeyAlone) {
    buttons[1]->setCombo(true);
    for (Qt::MouseButton mouse :
         {Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        SCOPED_TRACE(mouse);
        buttons[0]->showKeys({});
        focus(0);
        entries = {};
        QTest::mouseClick(buttons[1], mouse);
        ASSERT_TRUE(buttons[0]->hasFocus());
        EXPECT_EQ(buttons[1]->keyCount(), 0);
        buttons[0]->setAutoNext(false);
        stroke(evA);
        EXPECT_EQ(buttons[0]->keyCount(), 1);
        EXPECT_EQ(entries[0], 1);
        buttons[0]->setAutoNext(true);
    }
}

using KeyButtonFocus = KeyButtonRow;

// focusNext goes to the next sibling that can take the focus, in tab order,
// wrapping round; hidden, disabled and non-tab-stop controls are passed over,
// and so are controls of another parent.
TEST_F(KeyButtonFocus, FocusNextSkipsWhatCannotTakeTheFocus) {
    auto* label = new QLabel(QStringLiteral("label"), window.get());
    label->show();
    auto* inner = new QWidget(window.get());
    auto* stranger = new KeyButton(inner);
    inner->show();
    QWidget::setTabOrder(buttons[1], stranger);
    QWidget::setTabOrder(stranger, label);
    QWidget::setTabOrder(label, buttons[2]);
    buttons[2]->hide();
    buttons[3]->setFocusPolicy(Qt::ClickFocus);

    focus(1);
    buttons[1]->focusNext();
    EXPECT_TRUE(buttons[0]->hasFocus()); // 2 hidden, 3 no tab stop: round to 0
    buttons[0]->focusNext();
    EXPECT_TRUE(buttons[1]->hasFocus());

    buttons[2]->show();
    buttons[1]->focusNext();
    EXPECT_TRUE(buttons[2]->hasFocus());

    buttons[2]->setAutoNext(false);
    buttons[2]->focusNext();
    EXPECT_TRUE(buttons[2]->hasFocus());

    KeyButton orphan; // no parent: nothing to move to, and no failure
    orphan.focusNext();
}

TEST_F(KeyButtonFocus, FocusNextStaysOnALoneButton) {
    for (int i = 1; i < 4; ++i)
        buttons[i]->setEnabled(false);
    focus(0);
    buttons[0]->focusNext();
    EXPECT_TRUE(buttons[0]->hasFocus());
}

} // namespace
} // namespace tavrix::test
