#include "KeyButtonTestSupport.h"

#include <QLabel>
#include <QSignalSpy>

#include <utility>
#include <vector>

namespace tavrix::test {
namespace {

// Counts the mouse buttons each key button tells of; what a press means is
// the table's to say, and its rules are tested with the document.
class KeyButtonMouse : public KeyButtonRow {
protected:
    void SetUp() override {
        KeyButtonRow::SetUp();
        for (int i = 0; i < int(buttons.size()); ++i)
            QObject::connect(buttons[i], &KeyButton::mouseButton,
                             [this, i](KeyPosition at, Qt::MouseButton button) {
                                 pressed.push_back({i, at, button});
                             });
    }

    struct Pressed {
        int button;
        KeyPosition at;
        Qt::MouseButton mouse;
        friend bool operator==(const Pressed&, const Pressed&) = default;
    };
    std::vector<Pressed> pressed;
};

// A press on the key that records is told with the key's position; a press
// that only brings the focus, and a button that is no mouse key, are not.
TEST_F(KeyButtonMouse, TellsThePressesOfTheKeyThatRecords) {
    const struct {
        const char* name;
        bool recording;
        Qt::MouseButton mouse;
        bool told;
    } cases[] = {
        {"left", true, Qt::LeftButton, true},
        {"right", true, Qt::RightButton, true},
        {"middle", true, Qt::MiddleButton, true},
        {"back", true, Qt::BackButton, false},
        {"left on a key that does not record", false, Qt::LeftButton, false},
        {"right on a key that does not record", false, Qt::RightButton, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyButton& button = *buttons[1];
        button.setPosition({1, 2, 3});
        focus(c.recording ? 1 : 0);
        pressed.clear();

        QTest::mouseClick(&button, c.mouse);

        const std::vector<Pressed> told =
            c.told ? std::vector<Pressed>{{1, {1, 2, 3}, c.mouse}} : std::vector<Pressed>{};
        EXPECT_EQ(pressed, told);
        // Nothing is recorded by the button itself.
        EXPECT_EQ(entries[1], 0);
        EXPECT_EQ(button.keyCount(), 0);
        // A left click on a key that did not record starts its recording.
        if (!c.recording && c.mouse == Qt::LeftButton) {
            EXPECT_TRUE(button.hasFocus());
            EXPECT_TRUE(button.recording());
        }
    }
}

// The face a table gives a recorded mouse key: its glyph.
TEST_F(KeyButtonMouse, ShowsTheMouseGlyphs) {
    for (const auto& [code, glyph] : {std::pair<std::uint16_t, const char*>{0xFD, "RsMouseL"},
                                      {0xFB, "RsMouseM"},
                                      {0xFC, "RsMouseR"}}) {
        hold(0, {{code}});
        EXPECT_EQ(buttons[0]->faceGlyph(), glyph);
    }
}

// Only a left click moves the focus: a right, middle, back or forward click on
// another button leaves the next key where it was going.
TEST_F(KeyButtonMouse, OtherMouseButtonsLeaveTheNextKeyAlone) {
    for (Qt::MouseButton mouse :
         {Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        SCOPED_TRACE(mouse);
        hold(0, {});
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
