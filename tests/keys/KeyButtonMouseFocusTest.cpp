#include "KeyButtonTestSupport.h"
#include "keys/MacroDialogOpener.h"

#include <QLabel>

#include <vector>

namespace tavrix::test {
namespace {

// Records the buttons the macro dialog seam is asked to open a dialog for.
class KeyButtonMouse : public KeyButtonRow {
protected:
    void SetUp() override {
        KeyButtonRow::SetUp();
        setMacroDialogOpener([this](KeyButton& button) { Opened.push_back(&button); });
    }
    void TearDown() override { setMacroDialogOpener({}); }

    std::vector<KeyButton*> Opened;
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
        int clickEvents;
    } cases[] = {
        {"Bevra Combo left", Chip::Bevra, true, true, false, Qt::LeftButton, 0xFD, false, 1},
        {"Bevra Combo right", Chip::Bevra, true, true, true, Qt::RightButton, 0xFC, false, 1},
        {"Bevra Combo middle", Chip::Bevra, true, true, true, Qt::MiddleButton, 0xFB, false, 1},
        // A press that only brings the focus records nothing; the platform's
        // click that follows a left press still fires the click event.
        {"Bevra Combo unfocused left", Chip::Bevra, true, false, false, Qt::LeftButton, 0, false,
         1},
        {"Bevra Combo unfocused right", Chip::Bevra, true, false, false, Qt::RightButton, 0, false,
         0},
        {"Bevra left", Chip::Bevra, false, true, true, Qt::LeftButton, 0, false, 1},
        {"Sylvo Combo, no keys", Chip::Sylvo, true, true, false, Qt::RightButton, 0xFC, false, 1},
        {"Sylvo Combo with keys", Chip::Sylvo, true, true, true, Qt::LeftButton, 0, true, 0},
        {"Sylvo", Chip::Sylvo, false, true, false, Qt::LeftButton, 0, true, 0},
        {"Pentra", Chip::Pentra, false, true, true, Qt::RightButton, 0, true, 0},
        {"Quesk", Chip::Quesk, false, true, false, Qt::LeftButton, 0, true, 0},
        {"Mirsk", Chip::Mirsk, false, true, false, Qt::MiddleButton, 0, true, 0},
        {"Mirsk unfocused", Chip::Mirsk, false, false, false, Qt::LeftButton, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyButton& button = *buttons[1];
        button.clearKeys();
        button.setChip(c.chip);
        button.setCombo(c.combo);
        if (c.hasKey)
            button.addKeyCode(0x04);
        focus(c.focused ? 1 : 0);
        clicks = {};
        Opened.clear();

        QTest::mouseClick(&button, c.mouse);

        const int keysBefore = c.hasKey ? 1 : 0;
        if (c.recorded) {
            EXPECT_EQ(button.getKey(button.keyCount() - 1).usage, c.recorded);
            EXPECT_TRUE(buttons[2]->hasFocus()); // moved on as after any key
        } else {
            EXPECT_EQ(button.keyCount(), keysBefore);
        }
        EXPECT_EQ(Opened, c.dialog ? std::vector<KeyButton*>{&button} : std::vector<KeyButton*>{});
        EXPECT_EQ(clicks[1], c.clickEvents);
        EXPECT_FALSE(button.ignoreNextActivation());
    }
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
    // With autoNext off the recorded click is the only click event: the
    // platform's own click on release must not fire a second one.
    EXPECT_EQ(clicks[0], 2);
}

// Only a left click moves the focus: a right, middle, back or forward click on
// another button leaves the next key where it was going, and does not swallow
// that key's click event.
TEST_F(KeyButtonMouse, OtherMouseButtonsLeaveTheNextKeyAlone) {
    buttons[1]->setCombo(true);
    for (Qt::MouseButton mouse :
         {Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        SCOPED_TRACE(mouse);
        buttons[0]->clearKeys();
        focus(0);
        clicks = {};
        QTest::mouseClick(buttons[1], mouse);
        ASSERT_TRUE(buttons[0]->hasFocus());
        EXPECT_EQ(buttons[1]->keyCount(), 0);
        buttons[0]->setAutoNext(false);
        stroke(evA);
        EXPECT_EQ(buttons[0]->keyCount(), 1);
        EXPECT_EQ(clicks[0], 1);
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
