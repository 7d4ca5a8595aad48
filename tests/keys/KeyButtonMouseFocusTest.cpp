#include "KeyButtonTestSupport.h"
#include "MacroDialogOpener.h"

#include <QLabel>

#include <vector>

namespace tavrix::test {
namespace {

// Records the buttons the macro dialog seam is asked to open a dialog for.
class KeyButtonMouse : public KeyButtonRow {
protected:
    void SetUp() override {
        KeyButtonRow::SetUp();
        SetMacroDialogOpener([this](TTavrixButton& button) { Opened.push_back(&button); });
    }
    void TearDown() override { SetMacroDialogOpener({}); }

    std::vector<TTavrixButton*> Opened;
};

TEST_F(KeyButtonMouse, ClicksRecordMouseKeysOrOpenTheMacroDialog) {
    const struct {
        const char* Name;
        TTavrixChip Chip;
        bool Combo;
        bool Focused;
        bool HasKey;
        Qt::MouseButton Mouse;
        std::uint16_t Recorded; // 0: nothing recorded
        bool Dialog;
        int ClickEvents;
    } cases[] = {
        {"Bevra Combo left", txcBevra, true, true, false, Qt::LeftButton, 0xFD, false, 1},
        {"Bevra Combo right", txcBevra, true, true, true, Qt::RightButton, 0xFC, false, 1},
        {"Bevra Combo middle", txcBevra, true, true, true, Qt::MiddleButton, 0xFB, false, 1},
        // A press that only brings the focus records nothing; the platform's
        // click that follows a left press still fires the click event.
        {"Bevra Combo unfocused left", txcBevra, true, false, false, Qt::LeftButton, 0, false, 1},
        {"Bevra Combo unfocused right", txcBevra, true, false, false, Qt::RightButton, 0, false, 0},
        {"Bevra left", txcBevra, false, true, true, Qt::LeftButton, 0, false, 1},
        {"Sylvo Combo, no keys", txcSylvo, true, true, false, Qt::RightButton, 0xFC, false, 1},
        {"Sylvo Combo with keys", txcSylvo, true, true, true, Qt::LeftButton, 0, true, 0},
        {"Sylvo", txcSylvo, false, true, false, Qt::LeftButton, 0, true, 0},
        {"Pentra", txcPentra, false, true, true, Qt::RightButton, 0, true, 0},
        {"Quesk", txcQuesk, false, true, false, Qt::LeftButton, 0, true, 0},
        {"Mirsk", txcMirsk, false, true, false, Qt::MiddleButton, 0, true, 0},
        {"Mirsk unfocused", txcMirsk, false, false, false, Qt::LeftButton, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTavrixButton& button = *Buttons[1];
        button.ClearKeys();
        button.SetChip(c.Chip);
        button.SetCombo(c.Combo);
        if (c.HasKey)
            button.AddKeyCode(0x04);
        Focus(c.Focused ? 1 : 0);
        Clicks = {};
        Opened.clear();

        QTest::mouseClick(&button, c.Mouse);

        const int keysBefore = c.HasKey ? 1 : 0;
        if (c.Recorded) {
            EXPECT_EQ(button.GetKey(button.KeyCount() - 1).Usage, c.Recorded);
            EXPECT_TRUE(Buttons[2]->hasFocus()); // moved on as after any key
        } else {
            EXPECT_EQ(button.KeyCount(), keysBefore);
        }
        EXPECT_EQ(Opened,
                  c.Dialog ? std::vector<TTavrixButton*>{&button} : std::vector<TTavrixButton*>{});
        EXPECT_EQ(Clicks[1], c.ClickEvents);
        EXPECT_FALSE(button.IgnoreNextClick());
    }
}

TEST_F(KeyButtonMouse, ShowsTheMouseGlyphs) {
    Buttons[0]->SetCombo(true);
    Buttons[0]->SetAutoNext(false);
    Focus(0);
    QTest::mouseClick(Buttons[0], Qt::LeftButton);
    EXPECT_EQ(Buttons[0]->FaceGlyph(), "RsMouseL");
    QTest::mouseClick(Buttons[0], Qt::MiddleButton);
    EXPECT_EQ(Buttons[0]->FaceGlyph(), "RsMouseM");
    EXPECT_EQ(Buttons[0]->KeyCount(), 1);
    // With AutoNext off the recorded click is the only click event: the
    // platform's own click on release must not fire a second one.
    EXPECT_EQ(Clicks[0], 2);
}

// A press of another mouse button (back, forward) on a button without the
// focus brings the focus and must not swallow the next key's click event.
TEST_F(KeyButtonMouse, OtherMouseButtonsLeaveTheNextKeyAlone) {
    Buttons[1]->SetCombo(true);
    Focus(0);
    QTest::mouseClick(Buttons[1], Qt::BackButton);
    ASSERT_TRUE(Buttons[1]->hasFocus());
    EXPECT_EQ(Buttons[1]->KeyCount(), 0);
    Stroke(EvA);
    EXPECT_EQ(Buttons[1]->KeyCount(), 1);
    EXPECT_EQ(Clicks[1], 1);
}

using KeyButtonFocus = KeyButtonRow;

// FocusNext goes to the next sibling that can take the focus, in tab order,
// wrapping round; hidden, disabled and non-tab-stop controls are passed over,
// and so are controls of another parent.
TEST_F(KeyButtonFocus, FocusNextSkipsWhatCannotTakeTheFocus) {
    auto* label = new QLabel(QStringLiteral("label"), Window.get());
    label->show();
    auto* inner = new QWidget(Window.get());
    auto* stranger = new TTavrixButton(inner);
    inner->show();
    QWidget::setTabOrder(Buttons[1], stranger);
    QWidget::setTabOrder(stranger, label);
    QWidget::setTabOrder(label, Buttons[2]);
    Buttons[2]->hide();
    Buttons[3]->setFocusPolicy(Qt::ClickFocus);

    Focus(1);
    Buttons[1]->FocusNext();
    EXPECT_TRUE(Buttons[0]->hasFocus()); // 2 hidden, 3 no tab stop: round to 0
    Buttons[0]->FocusNext();
    EXPECT_TRUE(Buttons[1]->hasFocus());

    Buttons[2]->show();
    Buttons[1]->FocusNext();
    EXPECT_TRUE(Buttons[2]->hasFocus());

    Buttons[2]->SetAutoNext(false);
    Buttons[2]->FocusNext();
    EXPECT_TRUE(Buttons[2]->hasFocus());

    TTavrixButton orphan; // no parent: nothing to move to, and no failure
    orphan.FocusNext();
}

TEST_F(KeyButtonFocus, FocusNextStaysOnALoneButton) {
    for (int i = 1; i < 4; ++i)
        Buttons[i]->setEnabled(false);
    Focus(0);
    Buttons[0]->FocusNext();
    EXPECT_TRUE(Buttons[0]->hasFocus());
}

} // namespace
} // namespace tavrix::test
