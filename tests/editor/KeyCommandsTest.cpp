#include "EditorFixture.h"
#include "KeyButtonCodes.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessageBoxes.h"
#include "editor/MainWindow.h"
#include "keys/KeyButton.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroDialog.h"
#include "keys/MacroSelectDialog.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tavrix {
namespace {

using test::codes;
using test::Codes;
using test::key;

using platform::Answer;

// The box text is compared as a whole, line break included, so a change of wording in the editor
// has to be made here too.
const QString fnQuestion =
    QStringLiteral("Matrix position already assigned on other FN level\r\nOverwrite?");

// A shown main window holding a new table of one type.
class Editor : public test::EditorWindow {
public:
    explicit Editor(TableType type) : type(type) { showTable(type); }

    // This overload hides the one of the base class that takes a position, so the call has to name
    // EditorWindow.
    KeyButton* button(int level, int row, int column) const {
        return EditorWindow::button({level, row, column});
    }
    KeyButton* focus(int level, int row, int column) const {
        return EditorWindow::focus({level, row, column});
    }
    // The button's macro dialog closing with OK over `codes`.
    void editMacro(KeyButton* button, const Codes& codes) {
        // The codes are captured by value, since the handler outlives this statement and runs only
        // when the macro dialog opens.
        dialogs.handlers.push_back([codes](QDialog& d) {
            auto& form = dynamic_cast<MacroDialog&>(d);
            // The dialog opens with the keys the button already has. Without emptying the slots, a
            // shorter list would leave old keys behind the new ones.
            form.clearSlots();
            for (std::size_t i = 0; i < codes.size(); ++i)
                form.setSlotCode(static_cast<int>(i) + 1, codes[i]);
            form.accept();
            return form.result();
        });
        runMacroDialog(button);
    }
    // Set Macro answered with the line of macro `n` (0: no line chosen).
    void setMacro(int n, bool ok = true) {
        // Macro n is on row n - 1 of the list. With n = 0 no row is touched, which lets a test
        // press OK without a choice.
        dialogs.handlers.push_back([n, ok](QDialog& d) {
            auto* list = d.findChild<QListWidget*>("macroList");
            if (n > 0)
                list->setCurrentRow(n - 1);
            d.findChild<QPushButton*>(ok ? "OK" : "Cancel")->click();
            return d.result();
        });
        trigger("actionSetMacro");
    }

    // This is a reference to the live table, so a test that compares before and after has to take
    // a copy first.
    const TableImage& image() { return window->document().table().bytes; }
    // Indexed from 0, unlike the macro numbers: entry 0 belongs to macro 1.
    const std::array<bool, maxMacros>& inUse() { return window->document().table().macrosInUse; }
    Codes bytes(int offset, int count) {
        return Codes(image().begin() + offset, image().begin() + offset + count);
    }
    // A smaller count reads just the start of the slot: one mode byte, then the key codes.
    Codes slot(int macro, int count = macroSlotSize) {
        return bytes(macroSlotOffset(macro), count);
    }

    TableType type;
};

// Set FN1 or FN2 on row 2, column 3 of a 3-level table: the FN key goes to
// that position on every level, after a question when another level holds a
// key there.
TEST(KeyCommands, FnKeysGoToAllThreeLevels) {
    // For each case a key may be put on one level first, then FN1 or FN2 is set from the focused
    // level. When otherLevel equals level, the key is the button's own and no question is
    // expected.
    struct Case {
        const char* name;
        TableType type;
        int level;          // the focused button's level
        std::uint16_t code; // 0xFF Set FN1, 0xFE Set FN2
        int otherLevel;     // a level holding a key before, or -1
        std::vector<Answer> answers;
        bool asked;
        bool assigned;
    };
    const Case cases[] = {
        {"FN1 on Normal, others empty", {Chip::Bevra, Matrix::M8x8}, 0, 0xFF, -1, {}, false, true},
        {"FN2 on FN2, others empty", {Chip::Bevra, Matrix::M8x8}, 2, 0xFE, -1, {}, false, true},
        {"own key is overwritten silently",
         {Chip::Bevra, Matrix::M8x8},
         1,
         0xFF,
         1,
         {},
         false,
         true},
        {"other level taken, No",
         {Chip::Bevra, Matrix::M8x8},
         0,
         0xFF,
         2,
         {Answer::No},
         true,
         false},
        {"other level taken, Yes",
         {Chip::Bevra, Matrix::M8x8},
         0,
         0xFF,
         2,
         {Answer::Yes},
         true,
         true},
        {"Pentra, FN1 level taken, Yes",
         {Chip::Pentra, Matrix::M16x8},
         2,
         0xFE,
         1,
         {Answer::Yes},
         true,
         true},
        {"Sylvo, first byte only", {Chip::Sylvo, Matrix::M8x8}, 1, 0xFE, 1, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor(c.type);
        // A Sylvo position is checked over 8 bytes, one for each key it can hold, and the other
        // chips over a single byte.
        const int width = c.type.chip == Chip::Sylvo ? 8 : 1;
        if (c.otherLevel >= 0) {
            editor.focus(c.otherLevel, 2, 3);
            // Two keys are given so that the Sylvo case starts with a filled second byte. It has
            // to become 0 when the FN key takes the position: 04 05 turns into FE 00.
            editor.give(editor.button(c.otherLevel, 2, 3), {0x04, 0x05});
        }
        const TableImage before = editor.image();
        // The step above may have left the focus on the other level, and the command would then
        // start from there.
        editor.focus(c.level, 2, 3);
        editor.boxes.answers.assign(c.answers.begin(), c.answers.end());
        if (c.code == 0xFF)
            editor.trigger("actionSetFn1");
        else
            editor.trigger("actionSetFn2");

        // This must stop the test when it fails, as the lines below read the first box.
        ASSERT_EQ(editor.boxes.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(editor.boxes.shown[0].text, fnQuestion);
            EXPECT_EQ(editor.boxes.shown[0].caption, "Warning");
            EXPECT_EQ(editor.boxes.shown[0].icon, platform::Icon::Warning);
            EXPECT_EQ(editor.boxes.shown[0].defaultAnswer, Answer::No);
        }
        // After No, the table is byte for byte as before and the focus does not move on.
        if (!c.assigned) {
            EXPECT_EQ(editor.image(), before);
            EXPECT_EQ(editor.currentButton(), editor.button(c.level, 2, 3));
            continue;
        }
        // The parentheses matter: they make `width` zeros, while braces would make a list of two
        // values.
        Codes fn(width, 0);
        fn[0] = c.code;
        for (int level = 0; level < levelCount(c.type); ++level) {
            SCOPED_TRACE(level);
            EXPECT_EQ(codes(*editor.button(level, 2, 3)), Codes{c.code});
            EXPECT_EQ(editor.bytes(*keyOffset(c.type, level, 2, 3), width), fn);
        }
        // The focus moves on down the column.
        EXPECT_EQ(editor.currentButton(), editor.button(c.level, 3, 3));
    }
}

TEST(KeyCommands, WorkedExampleOfSetFN1) {
    Editor editor({Chip::Bevra, Matrix::M8x8});
    editor.focus(0, 2, 3);
    editor.trigger("actionSetFn1");
    // Row 2, column 3 is byte (2 - 1) * 8 + (3 - 1) = 10 of its level, and a level of 8 x 8 single
    // bytes takes 64, so the other two are at 74 and 138.
    for (int offset : {10, 74, 138})
        EXPECT_EQ(editor.image()[offset], 0xFF) << offset;
    EXPECT_TRUE(editor.window->modified());
}

TEST(KeyCommands, ClearTakesAnFnKeyFromAllLevelsAndOtherKeysFromOneButton) {
    Editor editor({Chip::Bevra, Matrix::M8x8});
    editor.focus(0, 1, 1);
    editor.trigger("actionSetFn2");
    editor.focus(0, 2, 1);
    editor.trigger("actionSetFn1");
    // The FN key was set from Normal and is cleared from FN1, so the level the command starts from
    // makes no difference.
    editor.focus(1, 2, 1);
    editor.trigger("actionClear"); // an FN key: all three levels go
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(editor.button(level, 2, 1)->keyCount(), 0) << level;

    // A plain key beside FN keys on the other levels: only it goes.
    editor.focus(0, 1, 1);
    // A plain key on Normal replaces just that level's FE. Row 1, column 1 is then 04 at byte 0,
    // with FE still at bytes 64 and 128.
    editor.give(editor.button(0, 1, 1), {0x04});
    EXPECT_EQ(editor.image()[0], 0x04);
    editor.focus(0, 1, 1);
    // What Clear does depends on the key of the focused button, not on its neighbours: 04 is no FN
    // key, so the other two levels keep theirs.
    editor.trigger("actionClear");
    EXPECT_EQ(editor.image()[0], 0);
    EXPECT_EQ(editor.image()[64], 0xFE);
    EXPECT_EQ(editor.image()[128], 0xFE);
}

TEST(KeyCommands, KeysOfSeveralCodesBecomeMacrosInOrderAndClearReleasesThem) {
    Editor editor({Chip::Pentra, Matrix::M16x8});
    KeyButton* first = editor.focus(0, 1, 1);
    editor.editMacro(first, {0x04, 0x05, 0x06});
    // The dialog names the key it edits.
    EXPECT_EQ(editor.dialogs.shown.back().title,
              QStringLiteral("Macro for Normal, row 0, column 0"));
    EXPECT_EQ(editor.image()[0], 0xB0);
    Codes slot1{0, 0x04, 0x05, 0x06};
    slot1.resize(32, 0);
    EXPECT_EQ(editor.slot(1), slot1);

    KeyButton* second = editor.focus(0, 2, 1);
    editor.give(second, {0x07, 0x08}); // typing a second key makes a macro too
    EXPECT_EQ(editor.image()[8], 0xB1);
    EXPECT_EQ(editor.slot(2, 4), (Codes{0, 0x07, 0x08, 0}));
    EXPECT_EQ(second->faceCaption(), "Macro\r\n#2");

    // Edited down to one key, a typing macro stays a macro.
    editor.focus(0, 1, 1);
    editor.dialogs.handlers.push_back([](QDialog& d) {
        auto& form = dynamic_cast<MacroDialog&>(d);
        form.clearSlots();
        form.setSlotCode(1, 0x09);
        form.chooseTypingMode();
        form.findChild<QRadioButton*>("Typing")->setChecked(true);
        form.accept();
        return form.result();
    });
    editor.runMacroDialog(first);
    EXPECT_EQ(editor.image()[0], 0xB0);
    EXPECT_EQ(editor.slot(1, 3), (Codes{1, 0x09, 0}));

    // Clear releases macro 1: its slot is 0 and the next new macro takes it.
    editor.focus(0, 1, 1);
    editor.trigger("actionClear");
    EXPECT_EQ(editor.image()[0], 0);
    EXPECT_FALSE(editor.inUse()[0]);
    EXPECT_EQ(editor.slot(1), Codes(32, 0));
    KeyButton* third = editor.focus(1, 5, 5);
    editor.give(third, {0x0A, 0x0B});
    EXPECT_EQ(editor.image()[*keyOffset(editor.type, 1, 5, 5)], 0xB0);
    EXPECT_EQ(editor.slot(1, 3), (Codes{0, 0x0A, 0x0B}));
}

TEST(KeyCommands, OutOfMacros) {
    struct Case {
        Chip chip;
        int taken;    // macros referred to by keys before
        int expected; // the macro the new key gets, 0: out of macros
    };
    // The pairs sit on both sides of the limit: Pentra can still give macro 48 but no more, Quesk
    // stops after 47.
    const Case cases[] = {
        {Chip::Pentra, 47, 48}, {Chip::Pentra, 48, 0}, {Chip::Quesk, 46, 47}, {Chip::Quesk, 47, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.chip) << " with " << c.taken << " taken");
        Editor editor({c.chip, Matrix::M16x8});
        // Eight macros go on each row: n = 8 lands on row 1, column 8, n = 9 on row 2, column 1,
        // and n = 48 on row 6, column 8. The key tested below is on another level, clear of them
        // all.
        for (int n = 1; n <= c.taken; ++n) // Normal rows 1 to 6
            editor.window->document().callMacro({0, (n - 1) / 8 + 1, (n - 1) % 8 + 1}, n);
        KeyButton* button = editor.focus(2, 16, 8);
        editor.give(button, {0x04, 0x05});
        const int offset = *keyOffset(editor.type, 2, 16, 8);
        if (c.expected) {
            EXPECT_TRUE(editor.boxes.shown.empty());
            EXPECT_EQ(editor.image()[offset], macroCode(c.expected));
            EXPECT_EQ(button->macro(), c.expected);
            continue;
        }
        ASSERT_EQ(editor.boxes.texts(), std::vector<QString>{"Out of Macros!"});
        EXPECT_EQ(editor.boxes.shown[0].caption, "Tavrix Table Editor");
        // When no macro is free, the position ends up empty, without even the first of the two
        // keys.
        EXPECT_EQ(button->keyCount(), 0);
        EXPECT_EQ(button->macro(), 0);
        EXPECT_EQ(editor.image()[offset], 0);
    }
}

TEST(KeyCommands, SetMacroSharesAMacroThatEitherKeyEdits) {
    Editor editor({Chip::Pentra, Matrix::M16x8});
    KeyButton* a = editor.focus(0, 1, 1);
    editor.editMacro(a, {0x04, 0x05});
    KeyButton* b = editor.focus(0, 1, 2);
    // B has a key of its own first, to show that choosing a macro in use replaces the button's key
    // with the macro's keys.
    editor.give(b, {0x10});

    editor.focus(0, 1, 2);
    editor.setMacro(1);
    EXPECT_EQ(codes(*b), (Codes{0x04, 0x05}));
    // Both positions now hold the same code, B0, at bytes 0 and 1. They share one slot, so an edit
    // from either button has to show on the other.
    EXPECT_EQ(editor.image()[1], 0xB0);

    // Edited from B, A shows the new keys too; and the other way round.
    editor.focus(0, 1, 2);
    editor.editMacro(b, {0x06, 0x07, 0x08});
    EXPECT_EQ(codes(*a), (Codes{0x06, 0x07, 0x08}));
    editor.focus(0, 1, 1);
    editor.editMacro(a, {0x09, 0x0A});
    EXPECT_EQ(codes(*b), (Codes{0x09, 0x0A}));
    EXPECT_EQ(editor.slot(1, 4), (Codes{0, 0x09, 0x0A, 0}));

    // Clearing one of them leaves the macro with the other.
    editor.focus(0, 1, 1);
    editor.trigger("actionClear");
    // A macro is released only when no position calls it any more. B still does, so the slot keeps
    // its keys and the flag stays set.
    EXPECT_TRUE(editor.inUse()[0]);
    EXPECT_EQ(editor.slot(1, 4), (Codes{0, 0x09, 0x0A, 0}));
    // This handler only looks at the list and then cancels. Codes 09 and 0A are shown as F and G,
    // and macro 2, which no key calls, as unused.
    editor.dialogs.handlers.push_back([](QDialog& d) {
        EXPECT_EQ(d.findChild<QListWidget*>("macroList")->item(0)->text(), " 1:  F G ");
        EXPECT_EQ(d.findChild<QListWidget*>("macroList")->item(1)->text(), " 2:  (unused)");
        d.reject();
        return d.result();
    });
    editor.focus(0, 2, 2);
    editor.trigger("actionSetMacro");
}

TEST(KeyCommands, SetMacroToAFreeMacroGivesItTheKeysAndMarksTheTableModified) {
    Editor editor({Chip::Quesk, Matrix::M20x12});
    KeyButton* a = editor.focus(0, 3, 4);
    editor.give(a, {0x04});
    editor.window->editor().undoStack().setClean(); // as just saved
    const TableImage before = editor.image();

    editor.setMacro(0);        // OK without a line
    editor.setMacro(5, false); // Cancel
    EXPECT_EQ(editor.image(), before);
    EXPECT_EQ(a->macro(), 0);
    EXPECT_FALSE(editor.window->modified());

    editor.focus(0, 3, 4);
    editor.setMacro(5);
    EXPECT_EQ(editor.image()[*keyOffset(editor.type, 0, 3, 4)], macroCode(5));
    EXPECT_EQ(editor.slot(5, 3), (Codes{0, 0x04, 0}));
    EXPECT_TRUE(editor.window->modified());

    // A change of macro bytes alone counts as a change of the table.
    editor.window->editor().undoStack().setClean(); // as just saved
    editor.focus(0, 3, 4);
    editor.editMacro(a, {0x04, 0x05});
    EXPECT_TRUE(editor.window->modified());
}

TEST(KeyCommands, ClearLevelAndClearAll) {
    Editor editor({Chip::Bevra, Matrix::M16x8});
    for (int level = 0; level < 2; ++level) {
        editor.focus(level, 4, 4);
        editor.give(editor.button(level, 4, 4), {0x04});
    }
    // The focus is on an empty button of the same level, so the key at row 4, column 4 can only go
    // if the whole level is cleared.
    editor.focus(1, 1, 1);
    editor.trigger("actionClearLevel");
    EXPECT_EQ(editor.button(0, 4, 4)->keyCount(), 1);
    EXPECT_EQ(editor.button(1, 4, 4)->keyCount(), 0);
    EXPECT_EQ(editor.image()[*keyOffset(editor.type, 0, 4, 4)], 0x04);
    EXPECT_EQ(editor.image()[*keyOffset(editor.type, 1, 4, 4)], 0);
    EXPECT_EQ(editor.currentButton(), editor.button(1, 1, 1));

    // The second level's page is chosen first, so that the return to page 0 is the work of Clear
    // All. The key left on Normal gives the command something to clear.
    editor.window->grid().chipPage(Chip::Bevra)->setCurrentIndex(1);
    editor.trigger("actionClearAll");
    EXPECT_EQ(editor.button(0, 4, 4)->keyCount(), 0);
    EXPECT_EQ(editor.image(), TableImage{});
    EXPECT_EQ(editor.window->grid().chipPage(Chip::Bevra)->currentIndex(), 0);
    EXPECT_EQ(editor.currentButton(), editor.button(0, 1, 1));
}

TEST(KeyCommands, SelectionDialogAddsAKeyOrAssignsAnFnKey) {
    // Builds a handler that picks a key and then clicks OK or Cancel. `pick` and `ok` are copied
    // into it, because it runs after this call has returned.
    auto choose = [](std::function<void(KeySelectDialog&)> pick, bool ok) {
        return [=](QDialog& d) {
            auto& dialog = dynamic_cast<KeySelectDialog&>(d);
            pick(dialog);
            dialog.findChild<QPushButton*>(ok ? "OK" : "Cancel")->click();
            return dialog.result();
        };
    };
    Editor editor({Chip::Sylvo, Matrix::M8x8});
    KeyButton* button = editor.focus(0, 1, 1);
    editor.give(button, {0x04});
    editor.focus(0, 1, 1);

    // Cancel: nothing changes, the focus stays.
    editor.dialogs.handlers.push_back(
        choose([](KeySelectDialog& d) { d.keyButton(0x05)->click(); }, false));
    editor.trigger("actionSelectionDialog");
    EXPECT_EQ(codes(*button), Codes{0x04});
    EXPECT_EQ(editor.currentButton(), button);

    // A key is added to the button's keys; the focus moves on.
    editor.dialogs.handlers.push_back(
        choose([](KeySelectDialog& d) { d.keyButton(0x05)->click(); }, true));
    editor.trigger("actionSelectionDialog");
    EXPECT_EQ(codes(*button), (Codes{0x04, 0x05}));
    // On this chip a second key goes into the next byte of the position, and no macro is made.
    EXPECT_EQ(editor.bytes(0, 3), (Codes{0x04, 0x05, 0}));
    EXPECT_EQ(editor.currentButton(), editor.button(0, 2, 1));

    // FN2 from the dialog is the Set FN2 command; the key there is replaced.
    editor.focus(0, 1, 1);
    editor.dialogs.handlers.push_back(choose(
        [](KeySelectDialog& d) {
            EXPECT_TRUE(d.findChild<QToolButton*>("FN2")->isEnabled());
            EXPECT_FALSE(d.findChild<QToolButton*>("mouseLeft")->isEnabled());
            d.keyButton(0xFE)->click();
        },
        true));
    editor.trigger("actionSelectionDialog");
    // 64 positions of 8 bytes make 512 bytes for a level, so row 1, column 1 is at 0, 512 and
    // 1024. The 0 behind FE shows that the FN key replaced 04 05 and was not added to them.
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(editor.bytes(512 * level, 2), (Codes{0xFE, 0})) << level;
    EXPECT_EQ(editor.currentButton(), editor.button(0, 2, 1));
}

TEST(KeyCommands, WithoutACurrentKeyButtonNothingHappens) {
    Editor editor({Chip::Pentra, Matrix::M16x8});
    KeyButton* button = editor.focus(0, 1, 1);
    // The table gets a key to lose; on an empty one, a Clear that still worked would go unnoticed.
    editor.give(button, {0xFF});
    button->clearFocus();
    // The rest of the test means nothing while a button is still current, so it stops here if
    // there is one.
    ASSERT_EQ(editor.currentButton(), nullptr);
    const TableImage before = editor.image();
    editor.trigger("actionClear");
    editor.trigger("actionSetFn2");
    editor.trigger("actionSelectionDialog");
    editor.trigger("actionSetMacro");
    EXPECT_EQ(editor.image(), before);
    // The two commands that open a dialog must stop before opening it, not just leave the table
    // alone.
    EXPECT_TRUE(editor.dialogs.shown.empty());
    EXPECT_TRUE(editor.boxes.shown.empty());
}

} // namespace
} // namespace tavrix
