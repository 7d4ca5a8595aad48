#include "KeyButtonCodes.h"
#include "KeyTableMain.h"
#include "MacroSelect.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessageBoxes.h"
#include "SelKeyDialog.h"
#include "TavrixButton.h"
#include "TavrixDialog.h"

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

using test::Codes;
using test::Key;
using test::TCodes;

using Ui::TAnswer;

const QString FnQuestion =
    QStringLiteral("Matrix position already assigned on other FN level\r\nOverwrite?");

// A shown main window holding a new table of one type, with scripted boxes
// and dialogs.
class TEditor {
public:
    explicit TEditor(TTableType type) : Type(type) {
        Main.Document().New(type, Folder.filePath("keys.asm").toStdString());
        Main.ShowLoadedTable();
        Main.show();
    }

    TTavrixButton* Button(int level, int row, int column) {
        return Main.KeyButton(row, column, PageNumber(Type.Chip, level));
    }
    // Shows the level's page and focuses the button, as a click on it would.
    TTavrixButton* Focus(int level, int row, int column) {
        Main.ChipPage(Type.Chip)->setCurrentIndex(level);
        TTavrixButton* button = Button(level, row, column);
        button->setFocus(Qt::OtherFocusReason);
        return button;
    }
    // Keys put into a button the way typing does: each key fires the click
    // event while the button is current.
    void Give(TTavrixButton* button, const TCodes& codes) {
        for (std::uint16_t code : codes) {
            button->AddKey(Key(code));
            button->Click();
        }
    }
    // The button's macro dialog closing with OK over `codes`.
    void EditMacro(TTavrixButton* button, const TCodes& codes) {
        Dialogs.Handlers.push_back([codes](QDialog& d) {
            auto& form = dynamic_cast<TTavrixDialogForm&>(d);
            form.ClearAllClick();
            for (std::size_t i = 0; i < codes.size(); ++i)
                form.Slot(static_cast<int>(i) + 1)->AddKey(Key(codes[i]));
            form.accept();
            return form.result();
        });
        OpenMacroDialogFor(*button);
    }
    // Set Macro answered with the line of macro `n` (0: no line chosen).
    void SetMacro(int n, bool ok = true) {
        Dialogs.Handlers.push_back([n, ok](QDialog& d) {
            auto* list = d.findChild<QListWidget*>("ListBox1");
            if (n > 0)
                list->setCurrentRow(n - 1);
            d.findChild<QPushButton*>(ok ? "OK" : "Cancel")->click();
            return d.result();
        });
        Main.SetMacro1Click();
    }

    const TImage& Image() { return Main.Document().Table().Bytes; }
    const std::array<bool, MaxMacros>& InUse() { return Main.Document().Table().MacrosInUse; }
    TCodes Bytes(int offset, int count) {
        return TCodes(Image().begin() + offset, Image().begin() + offset + count);
    }
    TCodes Slot(int macro, int count = MacroSlotSize) {
        return Bytes(MacroSlotOffset(macro), count);
    }

    TTableType Type;
    QTemporaryDir Folder;
    Ui::TScriptedMessageBoxes Boxes;
    Ui::TScriptedDialogs Dialogs;
    TKeyMain Main;
};

TEST(KeyCommands, MenuItemsFollowTheTableType) {
    struct TCase {
        TTableType Type;
        bool FN1, FN2, Macro;
    };
    const TCase cases[] = {
        {{txcBevra, txm8x8}, true, true, false},     {{txcSylvo, txm8x8}, true, true, false},
        {{txcMirsk, txm8x8}, true, true, false},     {{txcBevra, txm16x8}, true, false, false},
        {{txcSylvo, txm16x8}, true, false, false},   {{txcBevra, txm20x12}, false, false, false},
        {{txcSylvo, txm20x12}, false, false, false}, {{txcPentra, txm16x8}, true, true, true},
        {{txcQuesk, txm16x8}, true, true, true},     {{txcPentra, txm20x12}, false, false, true},
        {{txcQuesk, txm20x12}, false, false, true},
    };
    TKeyMain main;
    QTemporaryDir folder;
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Type.Chip) << "/" << int(c.Type.Matrix));
        main.Document().New(c.Type, folder.filePath("t.asm").toStdString());
        main.ShowLoadedTable();
        EXPECT_EQ(main.findChild<QAction*>("SetFN11")->isEnabled(), c.FN1);
        EXPECT_EQ(main.findChild<QAction*>("SetFN21")->isEnabled(), c.FN2);
        EXPECT_EQ(main.findChild<QAction*>("SetMacro1")->isEnabled(), c.Macro);
        for (const char* item : {"Selectiondialog1", "Clear1", "ClearLevel1", "ClearAll1"})
            EXPECT_TRUE(main.findChild<QAction*>(item)->isEnabled()) << item;
    }
}

// Set FN1 or FN2 on row 2, column 3 of a 3-level table: the FN key goes to
// that position on every level, after a question when another level holds a
// key there.
TEST(KeyCommands, FnKeysGoToAllThreeLevels) {
    struct TCase {
        const char* Name;
        TTableType Type;
        int Level;          // the focused button's level
        std::uint16_t Code; // 0xFF Set FN1, 0xFE Set FN2
        int OtherLevel;     // a level holding a key before, or -1
        std::vector<TAnswer> Answers;
        bool Asked;
        bool Assigned;
    };
    const TCase cases[] = {
        {"FN1 on Normal, others empty", {txcBevra, txm8x8}, 0, 0xFF, -1, {}, false, true},
        {"FN2 on FN2, others empty", {txcBevra, txm8x8}, 2, 0xFE, -1, {}, false, true},
        {"own key is overwritten silently", {txcBevra, txm8x8}, 1, 0xFF, 1, {}, false, true},
        {"other level taken, No", {txcBevra, txm8x8}, 0, 0xFF, 2, {TAnswer::No}, true, false},
        {"other level taken, Yes", {txcBevra, txm8x8}, 0, 0xFF, 2, {TAnswer::Yes}, true, true},
        {"Pentra, FN1 level taken, Yes",
         {txcPentra, txm16x8},
         2,
         0xFE,
         1,
         {TAnswer::Yes},
         true,
         true},
        {"Sylvo, first byte only", {txcSylvo, txm8x8}, 1, 0xFE, 1, {}, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TEditor editor(c.Type);
        const int width = c.Type.Chip == txcSylvo ? 8 : 1;
        if (c.OtherLevel >= 0) {
            editor.Focus(c.OtherLevel, 2, 3);
            editor.Give(editor.Button(c.OtherLevel, 2, 3), {0x04, 0x05});
        }
        const TImage before = editor.Image();
        editor.Focus(c.Level, 2, 3);
        editor.Boxes.Answers.assign(c.Answers.begin(), c.Answers.end());
        if (c.Code == 0xFF)
            editor.Main.SetFN11Click();
        else
            editor.Main.SetFN21Click();

        ASSERT_EQ(editor.Boxes.Shown.size(), c.Asked ? 1u : 0u);
        if (c.Asked) {
            EXPECT_EQ(editor.Boxes.Shown[0].Text, FnQuestion);
            EXPECT_EQ(editor.Boxes.Shown[0].Caption, "Warning");
            EXPECT_EQ(editor.Boxes.Shown[0].Icon, Ui::TIcon::Warning);
            EXPECT_EQ(editor.Boxes.Shown[0].Default, TAnswer::No);
        }
        if (!c.Assigned) {
            EXPECT_EQ(editor.Image(), before);
            EXPECT_EQ(editor.Main.CurrentKeyButton(), editor.Button(c.Level, 2, 3));
            continue;
        }
        TCodes fn(width, 0);
        fn[0] = c.Code;
        for (int level = 0; level < LevelCount(c.Type); ++level) {
            SCOPED_TRACE(level);
            EXPECT_EQ(Codes(*editor.Button(level, 2, 3)), TCodes{c.Code});
            EXPECT_EQ(editor.Bytes(*KeyOffset(c.Type, level, 2, 3), width), fn);
        }
        // The focus moves on down the column.
        EXPECT_EQ(editor.Main.CurrentKeyButton(), editor.Button(c.Level, 3, 3));
    }
}

TEST(KeyCommands, WorkedExampleOfSetFN1) {
    TEditor editor({txcBevra, txm8x8});
    editor.Focus(0, 2, 3);
    editor.Main.SetFN11Click();
    for (int offset : {10, 74, 138})
        EXPECT_EQ(editor.Image()[offset], 0xFF) << offset;
    EXPECT_TRUE(editor.Main.Modified());
}

TEST(KeyCommands, ClearTakesAnFnKeyFromAllLevelsAndOtherKeysFromOneButton) {
    TEditor editor({txcBevra, txm8x8});
    editor.Focus(0, 1, 1);
    editor.Main.SetFN21Click();
    editor.Focus(0, 2, 1);
    editor.Main.SetFN11Click();
    editor.Focus(1, 2, 1);
    editor.Main.Clear1Click(); // an FN key: all three levels go
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(editor.Button(level, 2, 1)->KeyCount(), 0) << level;

    // A plain key beside FN keys on the other levels: only it goes.
    editor.Focus(0, 1, 1);
    editor.Button(0, 1, 1)->ClearKeys();
    editor.Give(editor.Button(0, 1, 1), {0x04});
    EXPECT_EQ(editor.Image()[0], 0x04);
    editor.Focus(0, 1, 1);
    editor.Main.Clear1Click();
    EXPECT_EQ(editor.Image()[0], 0);
    EXPECT_EQ(editor.Image()[64], 0xFE);
    EXPECT_EQ(editor.Image()[128], 0xFE);
}

TEST(KeyCommands, KeysOfSeveralCodesBecomeMacrosInOrderAndClearReleasesThem) {
    TEditor editor({txcPentra, txm16x8});
    TTavrixButton* first = editor.Focus(0, 1, 1);
    editor.EditMacro(first, {0x04, 0x05, 0x06});
    EXPECT_EQ(editor.Image()[0], 0xB0);
    TCodes slot1{0, 0x04, 0x05, 0x06};
    slot1.resize(32, 0);
    EXPECT_EQ(editor.Slot(1), slot1);

    TTavrixButton* second = editor.Focus(0, 2, 1);
    editor.Give(second, {0x07, 0x08}); // typing a second key makes a macro too
    EXPECT_EQ(editor.Image()[8], 0xB1);
    EXPECT_EQ(editor.Slot(2, 4), (TCodes{0, 0x07, 0x08, 0}));
    EXPECT_EQ(second->FaceCaption(), "Macro\r\n#2");

    // Edited down to one key, a typing macro stays a macro.
    editor.Focus(0, 1, 1);
    editor.Dialogs.Handlers.push_back([](QDialog& d) {
        auto& form = dynamic_cast<TTavrixDialogForm&>(d);
        form.ClearAllClick();
        form.Slot(1)->AddKey(Key(0x09));
        form.TypingClick();
        form.findChild<QRadioButton*>("Typing")->setChecked(true);
        form.accept();
        return form.result();
    });
    OpenMacroDialogFor(*first);
    EXPECT_EQ(editor.Image()[0], 0xB0);
    EXPECT_EQ(editor.Slot(1, 3), (TCodes{1, 0x09, 0}));

    // Clear releases macro 1: its slot is 0 and the next new macro takes it.
    editor.Focus(0, 1, 1);
    editor.Main.Clear1Click();
    EXPECT_EQ(editor.Image()[0], 0);
    EXPECT_FALSE(editor.InUse()[0]);
    EXPECT_EQ(editor.Slot(1), TCodes(32, 0));
    TTavrixButton* third = editor.Focus(1, 5, 5);
    editor.Give(third, {0x0A, 0x0B});
    EXPECT_EQ(editor.Image()[*KeyOffset(editor.Type, 1, 5, 5)], 0xB0);
    EXPECT_EQ(editor.Slot(1, 3), (TCodes{0, 0x0A, 0x0B}));
}

TEST(KeyCommands, OutOfMacros) {
    struct TCase {
        TTavrixChip Chip;
        int Taken;    // macros referred to by keys before
        int Expected; // the macro the new key gets, 0: out of macros
    };
    const TCase cases[] = {
        {txcPentra, 47, 48}, {txcPentra, 48, 0}, {txcQuesk, 46, 47}, {txcQuesk, 47, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Chip) << " with " << c.Taken << " taken");
        TEditor editor({c.Chip, txm16x8});
        TKeyTable& table = editor.Main.Document().Table();
        for (int n = 1; n <= c.Taken; ++n)
            table.Bytes[n - 1] = MacroCode(n); // Normal rows 1 to 6
        editor.Main.ImageToGrid();
        TTavrixButton* button = editor.Focus(2, 16, 8);
        editor.Give(button, {0x04, 0x05});
        const int offset = *KeyOffset(editor.Type, 2, 16, 8);
        if (c.Expected) {
            EXPECT_TRUE(editor.Boxes.Shown.empty());
            EXPECT_EQ(editor.Image()[offset], MacroCode(c.Expected));
            EXPECT_EQ(button->Macro(), c.Expected);
            continue;
        }
        ASSERT_EQ(editor.Boxes.Texts(), std::vector<QString>{"Out of Macros!"});
        EXPECT_EQ(editor.Boxes.Shown[0].Caption, "Tavrix Table Editor");
        EXPECT_EQ(button->KeyCount(), 0);
        EXPECT_EQ(button->Macro(), 0);
        EXPECT_EQ(editor.Image()[offset], 0);
    }
}

TEST(KeyCommands, SetMacroSharesAMacroThatEitherKeyEdits) {
    TEditor editor({txcPentra, txm16x8});
    TTavrixButton* a = editor.Focus(0, 1, 1);
    editor.EditMacro(a, {0x04, 0x05});
    TTavrixButton* b = editor.Focus(0, 1, 2);
    editor.Give(b, {0x10});

    editor.Focus(0, 1, 2);
    editor.SetMacro(1);
    EXPECT_EQ(Codes(*b), (TCodes{0x04, 0x05}));
    EXPECT_EQ(editor.Image()[1], 0xB0);

    // Edited from B, A shows the new keys too; and the other way round.
    editor.Focus(0, 1, 2);
    editor.EditMacro(b, {0x06, 0x07, 0x08});
    EXPECT_EQ(Codes(*a), (TCodes{0x06, 0x07, 0x08}));
    editor.Focus(0, 1, 1);
    editor.EditMacro(a, {0x09, 0x0A});
    EXPECT_EQ(Codes(*b), (TCodes{0x09, 0x0A}));
    EXPECT_EQ(editor.Slot(1, 4), (TCodes{0, 0x09, 0x0A, 0}));

    // Clearing one of them leaves the macro with the other.
    editor.Focus(0, 1, 1);
    editor.Main.Clear1Click();
    EXPECT_TRUE(editor.InUse()[0]);
    EXPECT_EQ(editor.Slot(1, 4), (TCodes{0, 0x09, 0x0A, 0}));
    editor.Dialogs.Handlers.push_back([](QDialog& d) {
        EXPECT_EQ(d.findChild<QListWidget*>("ListBox1")->item(0)->text(), " 1:  F G ");
        EXPECT_EQ(d.findChild<QListWidget*>("ListBox1")->item(1)->text(), " 2:  (unused)");
        d.reject();
        return d.result();
    });
    editor.Focus(0, 2, 2);
    editor.Main.SetMacro1Click();
}

TEST(KeyCommands, SetMacroToAFreeMacroGivesItTheKeysAndMarksTheTableModified) {
    TEditor editor({txcQuesk, txm20x12});
    TTavrixButton* a = editor.Focus(0, 3, 4);
    editor.Give(a, {0x04});
    editor.Main.Document().SetModified(false);
    const TImage before = editor.Image();

    editor.SetMacro(0);        // OK without a line
    editor.SetMacro(5, false); // Cancel
    EXPECT_EQ(editor.Image(), before);
    EXPECT_EQ(a->Macro(), 0);
    EXPECT_FALSE(editor.Main.Modified());

    editor.Focus(0, 3, 4);
    editor.SetMacro(5);
    EXPECT_EQ(editor.Image()[*KeyOffset(editor.Type, 0, 3, 4)], MacroCode(5));
    EXPECT_EQ(editor.Slot(5, 3), (TCodes{0, 0x04, 0}));
    EXPECT_TRUE(editor.Main.Modified());

    // A change of macro bytes alone counts as a change of the table.
    editor.Main.Document().SetModified(false);
    editor.Focus(0, 3, 4);
    editor.EditMacro(a, {0x04, 0x05});
    EXPECT_TRUE(editor.Main.Modified());
}

TEST(KeyCommands, ClearLevelAndClearAll) {
    TEditor editor({txcBevra, txm16x8});
    for (int level = 0; level < 2; ++level) {
        editor.Focus(level, 4, 4);
        editor.Give(editor.Button(level, 4, 4), {0x04});
    }
    editor.Focus(1, 1, 1);
    editor.Main.ClearLevel1Click();
    EXPECT_EQ(editor.Button(0, 4, 4)->KeyCount(), 1);
    EXPECT_EQ(editor.Button(1, 4, 4)->KeyCount(), 0);
    EXPECT_EQ(editor.Image()[*KeyOffset(editor.Type, 0, 4, 4)], 0x04);
    EXPECT_EQ(editor.Image()[*KeyOffset(editor.Type, 1, 4, 4)], 0);
    EXPECT_EQ(editor.Main.CurrentKeyButton(), editor.Button(1, 1, 1));

    // Clear All also empties the pages of a chip shown before.
    TTavrixButton* hidden = editor.Main.KeyButton(3, 3, PageNumber(txcSylvo, 2));
    hidden->AddKey(Key(0x05));
    editor.Main.ChipPage(txcBevra)->setCurrentIndex(1);
    editor.Main.ClearAll1Click();
    EXPECT_EQ(hidden->KeyCount(), 0);
    EXPECT_EQ(editor.Button(0, 4, 4)->KeyCount(), 0);
    EXPECT_EQ(editor.Image(), TImage{});
    EXPECT_EQ(editor.Main.ChipPage(txcBevra)->currentIndex(), 0);
    EXPECT_EQ(editor.Main.CurrentKeyButton(), editor.Button(0, 1, 1));
}

TEST(KeyCommands, SelectionDialogAddsAKeyOrAssignsAnFnKey) {
    auto choose = [](std::function<void(TKeyDialog&)> pick, bool ok) {
        return [=](QDialog& d) {
            auto& dialog = dynamic_cast<TKeyDialog&>(d);
            pick(dialog);
            dialog.findChild<QPushButton*>(ok ? "OK" : "Cancel")->click();
            return dialog.result();
        };
    };
    TEditor editor({txcSylvo, txm8x8});
    TTavrixButton* button = editor.Focus(0, 1, 1);
    editor.Give(button, {0x04});
    editor.Focus(0, 1, 1);

    // Cancel: nothing changes, the focus stays.
    editor.Dialogs.Handlers.push_back(
        choose([](TKeyDialog& d) { d.KeyButton(0x05)->click(); }, false));
    editor.Main.Selectiondialog1Click();
    EXPECT_EQ(Codes(*button), TCodes{0x04});
    EXPECT_EQ(editor.Main.CurrentKeyButton(), button);

    // A key is added to the button's keys; the focus moves on.
    editor.Dialogs.Handlers.push_back(
        choose([](TKeyDialog& d) { d.KeyButton(0x05)->click(); }, true));
    editor.Main.Selectiondialog1Click();
    EXPECT_EQ(Codes(*button), (TCodes{0x04, 0x05}));
    EXPECT_EQ(editor.Bytes(0, 3), (TCodes{0x04, 0x05, 0}));
    EXPECT_EQ(editor.Main.CurrentKeyButton(), editor.Button(0, 2, 1));

    // FN2 from the dialog is the Set FN2 command; the key there is replaced.
    editor.Focus(0, 1, 1);
    editor.Dialogs.Handlers.push_back(choose(
        [](TKeyDialog& d) {
            EXPECT_TRUE(d.findChild<QToolButton*>("FN2")->isEnabled());
            EXPECT_FALSE(d.findChild<QToolButton*>("Mouse1")->isEnabled());
            d.KeyButton(0xFE)->click();
        },
        true));
    editor.Main.Selectiondialog1Click();
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(editor.Bytes(512 * level, 2), (TCodes{0xFE, 0})) << level;
    EXPECT_EQ(editor.Main.CurrentKeyButton(), editor.Button(0, 2, 1));
}

TEST(KeyCommands, WithoutACurrentKeyButtonNothingHappens) {
    TEditor editor({txcPentra, txm16x8});
    TTavrixButton* button = editor.Focus(0, 1, 1);
    editor.Give(button, {0xFF});
    editor.Main.SheetMouseDown();
    ASSERT_EQ(editor.Main.CurrentKeyButton(), nullptr);
    const TImage before = editor.Image();
    editor.Main.Clear1Click();
    editor.Main.SetFN21Click();
    editor.Main.Selectiondialog1Click();
    editor.Main.SetMacro1Click();
    EXPECT_EQ(editor.Image(), before);
    EXPECT_TRUE(editor.Dialogs.Shown.empty());
    EXPECT_TRUE(editor.Boxes.Shown.empty());
}

} // namespace
} // namespace tavrix
