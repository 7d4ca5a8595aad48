#include "keys/KeySelectDialog.h"
#include "KeyButtonTestSupport.h"
#include "ScriptedDialogs.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tavrix {
namespace {

// A tool button counts as a key when it carries the keyCode property; others found in the widget
// tree are left out. downCodes and enabledCodes both build on this.
std::vector<QToolButton*> onScreenKeys(const KeySelectDialog& dialog) {
    std::vector<QToolButton*> keys;
    for (QToolButton* key : dialog.findChildren<QToolButton*>())
        if (key->property("keyCode").isValid())
            keys.push_back(key);
    return keys;
}

// Looks at the checked state of the buttons, so it can disagree with selectedCode. The tests
// compare both to catch a key that stays down after the choice has gone to a list.
std::vector<std::uint16_t> downCodes(const KeySelectDialog& dialog) {
    std::vector<std::uint16_t> codes;
    for (QToolButton* key : onScreenKeys(dialog))
        if (key->isChecked())
            codes.push_back(static_cast<std::uint16_t>(key->property("keyCode").toUInt()));
    return codes;
}

TEST(KeySelectDialog, KeysAreDistinctAndDoNotOverlap) {
    KeySelectDialog dialog(nullptr);
    const std::vector<QToolButton*> keys = onScreenKeys(dialog);
    ASSERT_EQ(keys.size(), 122u);
    std::set<unsigned> codes;
    const QRect client(QPoint(), dialog.size());
    for (QToolButton* key : keys) {
        SCOPED_TRACE(key->objectName().toStdString());
        EXPECT_TRUE(codes.insert(key->property("keyCode").toUInt()).second) << "code used twice";
        EXPECT_TRUE(client.contains(key->geometry()));
        EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
        for (QToolButton* other : keys) {
            if (other != key) {
                EXPECT_FALSE(key->geometry().intersects(other->geometry()))
                    << "overlaps " << other->objectName().toStdString();
            }
        }
    }
    // A face that names a key must stand for that key's code.
    const std::pair<const char*, std::uint16_t> faces[] = {
        {"F13", 0x68}, {"Esc", 0x29},  {"PrtScr", 0x46}, {"`", 0x35},     {"Num", 0x53},
        {"Q", 0x14},   {"Caps", 0x39}, {"Menu", 0x65},   {"Alt Gr", 0xE6}};
    for (const auto& [face, code] : faces) {
        SCOPED_TRACE(face);
        ASSERT_NE(dialog.keyButton(code), nullptr);
        EXPECT_EQ(dialog.keyButton(code)->text(), QString::fromLatin1(face));
    }
}

// Each step is a click on an on-screen key (by code), or a pick from one of
// the lists (by item text).
struct Step {
    enum { key, special, verySpecial } kind;
    std::uint16_t code = 0;
    const char* item = nullptr;
};

// A selected code of 0 means no choice, and a list index of -1 means that nothing is picked there.
// At most one key is down in these cases, so the order of down is of no account.
struct ChooserCase {
    const char* name;
    std::vector<Step> steps;
    std::uint16_t selected;
    std::vector<std::uint16_t> down;
    int specialIndex;
    int verySpecialIndex;
};

// Stays void because ASSERT_GE can only return from a void function. A failure ends this step, not
// the test that called it.
void apply(KeySelectDialog& dialog, const Step& step) {
    if (step.kind == Step::key) {
        dialog.keyButton(step.code)->click();
        return;
    }
    const char* name = step.kind == Step::special ? "SpecialKeys" : "VerySpecialKeys";
    auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    // An unknown text gives -1 from findText and would quietly clear the list, which the next line
    // catches. A change of index made in code sends no activated signal, so the choose method that
    // belongs to the list is called explicitly.
    list->setCurrentIndex(list->findText(QString::fromLatin1(step.item)));
    ASSERT_GE(list->currentIndex(), 0) << step.item;
    if (step.kind == Step::special)
        dialog.chooseSpecialKey();
    else
        dialog.chooseVerySpecialKey();
}

// Every case starts from a new dialog with code 0 and ends with one chooser in use at most. For a
// then mute, key 0x04 goes down and comes up again, the special list shows index 15 and the code
// is 0x7F.
TEST(KeySelectDialog, TheThreeChoosersExcludeEachOther) {
    const Step a{Step::key, 0x04}, b{Step::key, 0x05};
    const Step mute{Step::special, 0, "Mute"}, ea{Step::verySpecial, 0, "L-Alt Up"};
    const ChooserCase cases[] = {
        {"key", {a}, 0x04, {0x04}, -1, -1},
        {"key twice releases it", {a, a}, 0, {}, -1, -1},
        {"second key releases the first", {a, b}, 0x05, {0x05}, -1, -1},
        {"list releases the key", {a, mute}, 0x7F, {}, 15, -1},
        {"other list clears the first", {mute, ea}, 0xEA, {}, -1, 13},
        {"key clears both lists", {mute, b}, 0x05, {0x05}, -1, -1},
        {"released key, then list", {a, a, ea}, 0xEA, {}, -1, 13},
    };
    for (const ChooserCase& c : cases) {
        SCOPED_TRACE(c.name);
        KeySelectDialog dialog(nullptr);
        EXPECT_EQ(dialog.selectedCode(), 0);
        for (const Step& step : c.steps)
            apply(dialog, step);
        EXPECT_EQ(dialog.selectedCode(), c.selected);
        EXPECT_EQ(downCodes(dialog), c.down);
        EXPECT_EQ(dialog.findChild<QComboBox*>("SpecialKeys")->currentIndex(), c.specialIndex);
        EXPECT_EQ(dialog.findChild<QComboBox*>("VerySpecialKeys")->currentIndex(),
                  c.verySpecialIndex);
    }
}

TEST(KeySelectDialog, ListsGiveTheirCodes) {
    KeySelectDialog dialog(nullptr);
    auto* special = dialog.findChild<QComboBox*>("SpecialKeys");
    auto* verySpecial = dialog.findChild<QComboBox*>("VerySpecialKeys");
    // enabledCodes reads specialKeyCodes and verySpecialKeyCodes by row number, so an item added
    // to a list needs its code at the same place in the array.
    ASSERT_EQ(special->count(), 53);
    ASSERT_EQ(verySpecial->count(), 30);
    const std::pair<const char*, std::uint16_t> items[] = {
        {"Hash 2 (non US keyboard ~ left of Enter key)", 0x32},
        {"LockScroll", 0x84},
        {"Intl1", 0x87},
        {"Intl9", 0x8F},
        {"Sep", 0x9F},
        {"Num =2", 0x67}};
    for (const auto& [text, code] : items) {
        SCOPED_TRACE(text);
        special->setCurrentIndex(special->findText(QString::fromLatin1(text)));
        dialog.chooseSpecialKey();
        EXPECT_EQ(dialog.selectedCode(), code);
    }
    // The release codes by the names they have everywhere, the codes no key
    // stands for as the source writes them.
    const std::pair<const char*, std::uint16_t> verySpecialItems[] = {
        {"$A5", 0xA5},      {"$AF", 0xAF}, {"L-Ctrl Up", 0xE8}, {"L-Shift Up", 0xE9},
        {"R-Win Up", 0xEF}, {"$F0", 0xF0}, {"$FA", 0xFA}};
    for (const auto& [text, code] : verySpecialItems) {
        SCOPED_TRACE(text);
        verySpecial->setCurrentIndex(verySpecial->findText(QString::fromLatin1(text)));
        dialog.chooseVerySpecialKey();
        EXPECT_EQ(dialog.selectedCode(), code);
    }
}

// The three mouse keys follow combo and nothing else. FN1 and FN2 can differ, as in the Bevra 16x8
// row, so they are checked one by one.
TEST(KeySelectDialog, ExtraKeysFollowTheTableType) {
    struct Case {
        Chip chip;
        Matrix matrix;
        bool combo;
        bool fn1, fn2;
    };
    const Case cases[] = {
        {Chip::Pentra, Matrix::M8x8, false, false, false},
        {Chip::Bevra, Matrix::M16x8, false, true, false},
        {Chip::Pentra, Matrix::M16x8, true, true, true},
        {Chip::Mirsk, Matrix::M8x8, false, true, true},
        {Chip::Sylvo, Matrix::M20x12, true, false, false},
        {Chip::Quesk, Matrix::M20x12, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.chip) << "/" << int(c.matrix) << "/" << c.combo);
        KeySelectDialog dialog(nullptr);
        for (const char* name : {"FN1", "FN2", "mouseLeft", "mouseMiddle", "mouseRight"})
            EXPECT_FALSE(dialog.findChild<QToolButton*>(name)->isEnabled()) << "before " << name;
        // All five extra keys start disabled, so a caller that leaves this call out gets a dialog
        // in which none of them can be chosen.
        dialog.enableExtraKeys(c.combo, c.chip, c.matrix);
        EXPECT_EQ(dialog.findChild<QToolButton*>("FN1")->isEnabled(), c.fn1);
        EXPECT_EQ(dialog.findChild<QToolButton*>("FN2")->isEnabled(), c.fn2);
        for (const char* name : {"mouseLeft", "mouseMiddle", "mouseRight"})
            EXPECT_EQ(dialog.findChild<QToolButton*>(name)->isEnabled(), c.combo) << name;
    }
    // A disabled key cannot be chosen.
    KeySelectDialog dialog(nullptr);
    // The last dialog has not been told its table type, so FN1 is disabled; click does nothing on
    // a disabled button and no code is chosen.
    dialog.findChild<QToolButton*>("FN1")->click();
    EXPECT_EQ(dialog.selectedCode(), 0);
}

// What executeKeyDialog answers after a script has worked the dialog.
struct ExecuteCase {
    const char* name;
    std::function<void(KeySelectDialog&)> script;
    // The button the script presses at the end. It is kept apart from okButton, the expected
    // answer, because OK with no key chosen has to answer false.
    bool pressOK;
    bool okButton;
    KeyEntry entry;
};

TEST(KeySelectDialog, ExecuteAnswersTheChosenEntry) {
    // Gives back a script and does not touch a dialog yet. The arguments are captured by value
    // since the script runs only when the handler is called.
    auto pick = [](const char* list, const char* item) {
        return [=](KeySelectDialog& d) {
            auto* box = d.findChild<QComboBox*>(QString::fromLatin1(list));
            box->setCurrentIndex(box->findText(QString::fromLatin1(item)));
            if (QString::fromLatin1(list) == "SpecialKeys")
                d.chooseSpecialKey();
            else
                d.chooseVerySpecialKey();
        };
    };
    auto click = [](std::uint16_t code) {
        return [=](KeySelectDialog& d) { d.keyButton(code)->click(); };
    };
    const ExecuteCase cases[] = {
        {"OK with nothing chosen is Cancel", [](KeySelectDialog&) {}, true, false, {}},
        {"key released again",
         [&](KeySelectDialog& d) {
             // click(0x04) makes the script and (d) runs it. Two runs press the key and release
             // it, which leaves no choice for OK to accept.
             click(0x04)(d);
             click(0x04)(d);
         },
         true,
         false,
         {}},
        {"Cancel after a choice", click(0x04), false, false, {}},
        {"key", click(0x04), true, true, {0x1E, 0x04, "A"}},
        {"key then list",
         [&](KeySelectDialog& d) {
             click(0x04)(d);
             pick("SpecialKeys", "Mute")(d);
         },
         true,
         true,
         {0, 0x7F, "Mute"}},
        {"code without entry",
         pick("SpecialKeys", "Return (this is neither Enter nor Num-Enter)"),
         true,
         true,
         {0, 0x9E, ""}},
        {"release code", pick("VerySpecialKeys", "L-Alt Up"), true, true, {0, 0xEA, "L-Alt Up"}},
        {"mouse key of a Combo table", click(0xFB), true, true, {0, 0xFB, "M-Mouse"}},
    };
    for (const ExecuteCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedDialogs dialogs;
        // The handler runs while executeKeyDialog is on the stack, in the same turn of the loop,
        // so capturing the case by reference holds.
        dialogs.handlers.push_back([&](QDialog& d) {
            auto& dialog = dynamic_cast<KeySelectDialog&>(d);
            c.script(dialog);
            if (c.pressOK)
                dialog.findChild<QPushButton*>("OK")->click();
            else
                dialog.findChild<QPushButton*>("Cancel")->click();
            return dialog.result();
        });
        // Filled with old values to show that each answer writes the whole entry. After a Cancel
        // the scan code, usage and caption must be empty, and Mute must bring back scan code 0,
        // not the 1 set here.
        KeyEntry entry{1, 2, "stale"};
        const bool ok = executeKeyDialog(nullptr, true, Chip::Bevra, Matrix::M8x8, entry);
        EXPECT_EQ(ok, c.okButton);
        EXPECT_EQ(entry.scanCode, c.entry.scanCode);
        EXPECT_EQ(entry.usage, c.entry.usage);
        EXPECT_EQ(entry.caption, c.entry.caption);
        // Stops the test before the element access below when no dialog was recorded.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, "Choose a Key");
    }
}

TEST(KeySelectDialog, SaysWhatToDoAboveTheKeys) {
    KeySelectDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Choose a Key");
    auto* instruction = dialog.findChild<QLabel*>("instructionLabel");
    ASSERT_NE(instruction, nullptr);
    EXPECT_EQ(instruction->text(), "Type a name to search, click a key, pick one from a list, "
                                   "or press it on your keyboard.");
    // Only direct children share the dialog's coordinates. The inner widgets of a list or field
    // measure y from their own parent and would seem to lie above the instruction.
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != instruction) {
            EXPECT_GE(control->y(), instruction->geometry().bottom())
                << control->objectName().toStdString();
        }
    }
}

// The codes of the on-screen keys and list items left enabled.
std::vector<std::uint16_t> enabledCodes(const KeySelectDialog& dialog) {
    std::vector<std::uint16_t> codes;
    for (QToolButton* key : onScreenKeys(dialog))
        if (key->isEnabled())
            codes.push_back(static_cast<std::uint16_t>(key->property("keyCode").toUInt()));
    const auto addItems = [&](const char* name, const auto& listCodes) {
        auto* list = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
        auto* model = qobject_cast<QStandardItemModel*>(list->model());
        for (int row = 0; row < list->count(); ++row)
            if (list->isEnabled() && model->item(row)->isEnabled())
                codes.push_back(listCodes[static_cast<std::size_t>(row)]);
    };
    addItems("SpecialKeys", listedKeyCodes());
    addItems("VerySpecialKeys", verySpecialKeyCodes);
    std::sort(codes.begin(), codes.end());
    return codes;
}

TEST(KeySelectDialog, TheSearchLeavesOnlyTheKeysItNames) {
    const std::pair<const char*, std::vector<std::uint16_t>> cases[] = {
        {"vol", {0x80, 0x81}},
        {"F13", {0x68}},
        {"0x68", {0x68}},
        {"prt", {0x46}},
        {"kp", {0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60,
                0x61, 0x62, 0x63, 0x67, 0x85, 0x86}},
        {"super", {0xE3, 0xE7}},
        {"$f0", {0xF0}},
        {"fn", {0xFF}}, // FN2 is no key of a Bevra 16x8 table
        {"nothing like it", {}},
    };
    for (const auto& [query, codes] : cases) {
        SCOPED_TRACE(query);
        KeySelectDialog dialog(nullptr);
        dialog.enableExtraKeys(false, Chip::Bevra, Matrix::M16x8);
        auto* search = dialog.findChild<QLineEdit*>("search");
        search->setText(QString::fromLatin1(query));
        EXPECT_EQ(enabledCodes(dialog), codes);
        // Wiped, the search gives back every key the table offers (the
        // list keeps the key left of Z too, by its description).
        const std::size_t offered = 117 + 53 + 30 + 1;
        search->clear();
        EXPECT_EQ(enabledCodes(dialog).size(), offered);
    }
}

// One Enter both picks the match and accepts the dialog. A whole caption goes before a mere part
// of one, which is why a gives 0x04; among equals the first wins, so vol gives 0x80 and not 0x81.
TEST(KeySelectDialog, EnterInTheSearchPicksTheBestMatch) {
    struct Case {
        const char* typed;
        bool ok;
        std::uint16_t usage;
    };
    const Case cases[] = {
        {"vol", true, 0x80},   // the first of two
        {"a", true, 0x04},     // the whole caption over Pause, Alt, App...
        {"esc", true, 0x29},   // Esc typed, not Esc pressed
        {"mute", true, 0x7F},  // from a list
        {"qqq", false, 0},     // nothing to pick: the dialog stays, then Esc
        {"", false, 0},        // nothing chosen: Enter cancels as before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::ScriptedDialogs dialogs;
        dialogs.handlers.push_back([&](QDialog& d) {
            // Typing needs real focus, so the handler shows the dialog and waits until it is
            // active. The search field must have the focus from the start, without the test asking
            // for it.
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            auto* search = d.findChild<QLineEdit*>("search");
            EXPECT_EQ(QApplication::focusWidget(), search);
            EXPECT_FALSE(search->accessibleName().isEmpty());
            EXPECT_FALSE(search->placeholderText().isEmpty());
            QTest::keyClicks(search, QString::fromLatin1(c.typed));
            EXPECT_EQ(search->text(), QString::fromLatin1(c.typed));
            QTest::keyClick(search, Qt::Key_Return);
            // Of these cases only qqq should still be open here, since Enter found nothing to
            // pick. Esc then closes it with a rejected result, so the handler can return.
            if (d.isVisible())
                QTest::keyClick(search, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
        KeyEntry entry;
        EXPECT_EQ(executeKeyDialog(nullptr, false, Chip::Bevra, Matrix::M8x8, entry), c.ok);
        EXPECT_EQ(entry.usage, c.usage);
    }
}

// Linux evdev codes of keys the shared set lacks.
enum : std::uint32_t { evSpace = 57, evBackslash2 = 86, evDown = 108 };

// An autoRepeat stroke is sent as a press with no release, standing for a key that is held down.
struct Stroke {
    std::uint32_t evdev;
    bool autoRepeat = false;
};

// The dialog shown and active, with the focus where the user left it.
struct ShownDialog {
    // Checks with EXPECT because a constructor cannot use the ASSERT macros. A null focus leaves
    // the dialog's own choice in place, which is the search field.
    explicit ShownDialog(const char* focus) {
        // A Combo table of this type enables all five extra keys, so no key is missing because of
        // the table.
        dialog.enableExtraKeys(true, Chip::Pentra, Matrix::M16x8);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (focus)
            dialog.findChild<QWidget*>(QString::fromLatin1(focus))->setFocus();
    }
    KeySelectDialog dialog{nullptr};
};

TEST(KeySelectDialog, AKeyPressedChoosesThatKey) {
    struct Case {
        const char* name;
        const char* focus; // null: where the dialog puts it
        std::vector<Stroke> strokes;
        std::uint16_t selected;
        std::vector<std::uint16_t> down;
        int specialIndex;
    };
    using test::evA, test::evB, test::evKatakana, test::evLShift, test::evTab;
    using test::evF4, test::evPause;
    const Case cases[] = {
        {"a letter", "OK", {{evA}}, 0x04, {0x04}, -1},
        {"the last key counts", "OK", {{evA}, {evB}}, 0x05, {0x05}, -1},
        {"pressed again it stays chosen", "OK", {{evA}, {evA}}, 0x04, {0x04}, -1},
        {"a modifier", "OK", {{evLShift}}, 0xE1, {0xE1}, -1},
        {"Tab is a key, not a move", "OK", {{evTab}}, 0x2B, {0x2B}, -1},
        {"Space does not press OK", "OK", {{evSpace}}, 0x2C, {0x2C}, -1},
        {"the ISO key left of Z is on the keyboard", "OK", {{evA}, {evBackslash2}}, 0x64, {0x64}, -1},
        {"a key with no code keeps the choice", "OK", {{evA}, {evKatakana}}, 0x04, {0x04}, -1},
        {"repeats choose nothing", "OK", {{evA}, {evB}, {evA, true}}, 0x05, {0x05}, -1},
        {"an arrow does not work the list", "SpecialKeys", {{evDown}}, 0x51, {0x51}, -1},
        // The search field keeps the keys that type, and a Shift for capitals.
        {"search: a letter is text", nullptr, {{evA}, {evLShift}}, 0, {}, -1},
        {"search: a key that types nothing picks", nullptr, {{evF4}, {evPause}}, 0x48, {0x48}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownDialog shown(c.focus);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), c.focus ? c.focus : "search");
        for (const Stroke& stroke : c.strokes) {
            test::sendKey(QEvent::KeyPress, stroke.evdev, {}, stroke.autoRepeat);
            if (!stroke.autoRepeat)
                test::sendKey(QEvent::KeyRelease, stroke.evdev);
        }
        EXPECT_EQ(shown.dialog.selectedCode(), c.selected);
        EXPECT_EQ(downCodes(shown.dialog), c.down);
        EXPECT_EQ(shown.dialog.findChild<QComboBox*>("SpecialKeys")->currentIndex(),
                  c.specialIndex);
        EXPECT_TRUE(shown.dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
}

// Esc and Enter work the dialog as in every other one; neither is chosen.
TEST(KeySelectDialog, EscCancelsAndEitherEnterAccepts) {
    // The keys are sent in order, and the last one is expected to close the dialog. A is there to
    // show that Esc drops a choice already made, while Enter with no choice answers false.
    struct Case {
        const char* name;
        std::vector<std::uint32_t> keys;
        bool ok;
        std::uint16_t usage;
    };
    using test::evA, test::evEnter, test::evEsc, test::evKeypadEnter;
    const Case cases[] = {
        {"Enter", {evA, evEnter}, true, 0x04},
        {"keypad Enter", {evA, evKeypadEnter}, true, 0x04},
        {"Enter with nothing chosen", {evEnter}, false, 0},
        {"Esc", {evA, evEsc}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedDialogs dialogs;
        dialogs.handlers.push_back([&](QDialog& d) {
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            d.findChild<QWidget*>("OK")->setFocus(); // where pressed keys pick themselves
            for (std::uint32_t key : c.keys) {
                // The window behind has no say: a shortcut of its own never
                // fires while the dialog is open.
                QKeyEvent override(QEvent::ShortcutOverride, test::qtKey(key, {}),
                                   Qt::ControlModifier, key + 8, 0, 0);
                // Cleared beforehand so that an accepted event can only mean that the dialog
                // claimed it. That claim keeps Ctrl with the key from firing a shortcut, and it
                // must cover Esc and Enter too.
                override.ignore();
                QApplication::sendEvent(QApplication::focusWidget(), &override);
                EXPECT_TRUE(override.isAccepted());
                test::sendKey(QEvent::KeyPress, key);
                // After Enter or Esc the dialog is hidden and may leave no widget with the focus,
                // which sendKey treats as a failure. The release is therefore sent only while the
                // dialog is open.
                if (d.isVisible())
                    test::sendKey(QEvent::KeyRelease, key);
            }
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
        KeyEntry entry;
        EXPECT_EQ(executeKeyDialog(nullptr, false, Chip::Bevra, Matrix::M8x8, entry), c.ok);
        EXPECT_EQ(entry.usage, c.usage);
    }
}

// The chosen key is drawn in the highlight of the desktop's palette, light
// or dark; the others are not.
TEST(KeySelectDialog, TheChosenKeyStandsOut) {
    // The palette belongs to the whole application, so it is kept here and set again at the end.
    // The checks between use EXPECT, which does not return early and skip that.
    const QPalette light = QApplication::palette();
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    for (const QPalette& palette : {light, dark}) {
        SCOPED_TRACE(palette.color(QPalette::Highlight).name().toStdString());
        // Set before the dialog is built, so the keys are drawn with this palette from the start.
        QApplication::setPalette(palette);
        KeySelectDialog dialog(nullptr);
        dialog.show();
        dialog.keyButton(0x04)->click();
        // Draws the key into an image and gives the share of pixels that match the highlight
        // colour exactly. A share, unlike a count, lets one limit serve keys of different sizes:
        // over a third for the chosen key, under a twentieth for another, with room left for the
        // caption and borders.
        const auto highlighted = [&](std::uint16_t code) {
            const QImage face = dialog.keyButton(code)->grab().toImage();
            const QRgb highlight = palette.color(QPalette::Highlight).rgb();
            int count = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    count += face.pixel(x, y) == highlight;
            return double(count) / (face.width() * face.height());
        };
        EXPECT_GT(highlighted(0x04), 0.33);
        EXPECT_LT(highlighted(0x05), 0.05);
        dialog.keyButton(0x04)->click(); // released again, it looks like the rest
        EXPECT_LT(highlighted(0x04), 0.05);
    }
    QApplication::setPalette(light);
}

} // namespace
} // namespace tavrix
