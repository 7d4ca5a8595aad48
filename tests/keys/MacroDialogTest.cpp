#include "KeyButtonCodes.h"
#include "ScriptedDialogs.h"
#include "SelKeyDialog.h"
#include "TavrixButton.h"
#include "TavrixDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace tavrix {
namespace {

using test::Codes;
using test::Key;
using test::TCodes;

using TKind = TTavrixDialogForm::TKind;

// Slot contents, 0 for an empty slot.
TCodes SlotCodes(const TTavrixDialogForm& dialog) {
    TCodes codes;
    for (int k = 1; k <= dialog.SlotCount(); ++k)
        codes.push_back(dialog.Slot(k)->KeyCount() ? dialog.Slot(k)->GetKey(0).Usage : 0);
    return codes;
}

std::unique_ptr<TTavrixDialogForm> MakeForm(TKind kind, QWidget* owner) {
    switch (kind) {
    case TKind::Keys8:
        return std::make_unique<TTavrixDialog8Form>(owner);
    case TKind::Keys4:
        return std::make_unique<TTavrixDialog4Form>(owner);
    case TKind::Keys31:
        break;
    }
    return std::make_unique<TTavrixDialog32Form>(owner);
}

TTavrixChip ChipOf(TKind kind) {
    return kind == TKind::Keys8 ? txcSylvo : kind == TKind::Keys4 ? txcMirsk : txcPentra;
}

// A calling key button in a window, as the grid holds it, with a sibling for
// its focus to move on to.
struct TCaller {
    explicit TCaller(TKind kind, TCodes keys = {}) {
        Button = new TTavrixButton(&Window);
        Next = new TTavrixButton(&Window);
        Next->move(50, 0);
        Button->SetChip(ChipOf(kind));
        Button->SetMatrix(txm16x8);
        for (std::uint16_t code : keys)
            Button->AddKey(Key(code));
        Window.show();
        Button->setFocus();
    }
    QWidget Window;
    TTavrixButton* Button;
    TTavrixButton* Next;
};

// Runs Execute on `caller` with a script that works the visible dialog and
// answers its result. Returns Execute's answer.
int RunForm(TKind kind, TCaller& caller, const std::function<int(TTavrixDialogForm&)>& script) {
    Ui::TScriptedDialogs dialogs;
    dialogs.Handlers.push_back([&](QDialog& d) {
        d.show();
        return script(dynamic_cast<TTavrixDialogForm&>(d));
    });
    auto dialog = MakeForm(kind, caller.Button);
    return dialog->Execute(*caller.Button);
}

int Press(QDialog& dialog, const char* name) {
    dialog.findChild<QAbstractButton*>(name)->click();
    return dialog.result();
}

void SendKey(QWidget* target, QEvent::Type type, int evdev) {
    QKeyEvent event(type, 0, Qt::NoModifier, static_cast<quint32>(evdev + 8), 0, 0);
    QApplication::sendEvent(target, &event);
}

// Types into whichever control has the focus, as the keyboard would.
void Type(QDialog& dialog, QEvent::Type type, int evdev) {
    SendKey(dialog.focusWidget(), type, evdev);
}

constexpr int EvdevLeftShift = 42, EvdevA = 30, EvdevB = 48;

TEST(MacroDialog, FormsAndSlotPlaces) {
    struct TCase {
        TKind Kind;
        const char* Title;
        const char* OKName;
        QSize Client;
        int Slots;
        std::vector<std::pair<int, QPoint>> Places;
    };
    const TCase cases[] = {
        {TKind::Keys31,
         "31 key macro entry",
         "OK",
         {429, 268},
         31,
         {{1, {74, 16}}, {7, {374, 16}}, {8, {24, 66}}, {23, {374, 116}}, {31, {374, 166}}}},
        {TKind::Keys8,
         "8 key stable macro entry",
         "Ok",
         {425, 108},
         8,
         {{1, {16, 16}}, {8, {366, 16}}}},
        {TKind::Keys4,
         "4 key mirsk macro entry",
         "Ok",
         {419, 108},
         4,
         {{1, {120, 16}}, {4, {270, 16}}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Title);
        auto dialog = MakeForm(c.Kind, nullptr);
        EXPECT_EQ(dialog->windowTitle(), c.Title);
        EXPECT_EQ(dialog->size(), c.Client);
        ASSERT_EQ(dialog->SlotCount(), c.Slots);
        for (const auto& [k, place] : c.Places) {
            EXPECT_EQ(dialog->Slot(k)->geometry(), QRect(place, QSize(40, 40))) << "slot " << k;
            EXPECT_EQ(dialog->Slot(k)->objectName(), QStringLiteral("TavrixButton%1").arg(k));
        }
        EXPECT_NE(dialog->findChild<QPushButton*>(c.OKName), nullptr);
        EXPECT_EQ(dialog->findChild<QRadioButton*>("Typing") != nullptr, c.Kind == TKind::Keys31);
        for (const char* name : {"Edit", "Insert", "Delete", "ClearAll"})
            EXPECT_EQ(dialog->findChild<QToolButton*>(name)->focusPolicy(), Qt::NoFocus);
    }
}

TEST(MacroDialog, OpensWithTheButtonsKeysAndFocusOnTheFirstEmptySlot) {
    struct TCase {
        TKind Kind;
        int Keys;
        int FocusedSlot;
    };
    const TCase cases[] = {{TKind::Keys31, 0, 1},
                           {TKind::Keys31, 3, 4},
                           {TKind::Keys31, 31, 31},
                           {TKind::Keys8, 8, 8},
                           {TKind::Keys4, 2, 3}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Keys << " keys, " << ChipOf(c.Kind));
        TCodes keys;
        for (int i = 0; i < c.Keys; ++i)
            keys.push_back(static_cast<std::uint16_t>(0x04 + i));
        TCaller caller(c.Kind, keys);
        RunForm(c.Kind, caller, [&](TTavrixDialogForm& d) {
            TCodes expected = keys;
            expected.resize(d.SlotCount(), 0);
            EXPECT_EQ(SlotCodes(d), expected);
            EXPECT_EQ(d.focusWidget(), d.Slot(c.FocusedSlot));
            EXPECT_EQ(d.Slot(1)->Chip(), txcBevra);
            EXPECT_EQ(d.Slot(1)->Matrix(), txm16x8);
            return Press(d, "Cancel");
        });
    }
}

TEST(MacroDialog, OKWritesTheFilledSlotsBackAndCancelLeavesTheButton) {
    TCaller caller(TKind::Keys31, {0x04, 0x05, 0x06});
    caller.Button->SetMacro(3);
    QSignalSpy clicks(caller.Button, &TTavrixButton::keyClicked);

    // Cancel after editing: nothing changes, no click event.
    EXPECT_EQ(RunForm(TKind::Keys31, caller,
                      [](TTavrixDialogForm& d) {
                          d.ClearAllClick();
                          d.findChild<QRadioButton*>("Typing")->click();
                          return Press(d, "Cancel");
                      }),
              2);
    EXPECT_EQ(Codes(*caller.Button), (TCodes{0x04, 0x05, 0x06}));
    EXPECT_TRUE(caller.Button->Stable());
    EXPECT_EQ(clicks.count(), 0);

    // Slots 1, 2 and 5 filled: the keys close up; typing mode is taken over.
    EXPECT_EQ(RunForm(TKind::Keys31, caller,
                      [](TTavrixDialogForm& d) {
                          d.Slot(3)->ClearKeys();
                          d.Slot(5)->AddKey(Key(0x07));
                          d.findChild<QRadioButton*>("Typing")->click();
                          return Press(d, "OK");
                      }),
              1);
    EXPECT_EQ(Codes(*caller.Button), (TCodes{0x04, 0x05, 0x07}));
    EXPECT_FALSE(caller.Button->Stable());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(caller.Window.focusWidget(), caller.Next);

    // Every slot emptied: no keys, but the macro reference stays for the grid.
    caller.Button->setFocus();
    RunForm(TKind::Keys31, caller, [](TTavrixDialogForm& d) {
        EXPECT_TRUE(d.findChild<QRadioButton*>("Typing")->isChecked());
        d.ClearAllClick();
        EXPECT_EQ(d.focusWidget(), d.Slot(1));
        return Press(d, "OK");
    });
    EXPECT_EQ(caller.Button->KeyCount(), 0);
    EXPECT_EQ(caller.Button->Macro(), 3);
    EXPECT_EQ(caller.Button->FaceCaption(), "Macro\r\n#3");
}

TEST(MacroDialog, EightAndFourKeyFormsNeverChangeStable) {
    for (TKind kind : {TKind::Keys8, TKind::Keys4}) {
        TCaller caller(kind, {0x04});
        caller.Button->SetStable(false);
        RunForm(kind, caller, [](TTavrixDialogForm& d) {
            d.Slot(2)->AddKey(Key(0x05));
            return Press(d, "Ok");
        });
        EXPECT_EQ(Codes(*caller.Button), (TCodes{0x04, 0x05}));
        EXPECT_FALSE(caller.Button->Stable());
        EXPECT_FALSE(caller.Button->findChild<QDialog*>()) << "the dialog was freed";
    }
}

// Insert, Delete and Edit on the first, a middle and the last slot of the
// 4-key form holding A, B, C, D.
TEST(MacroDialog, InsertDeleteAndEditActOnTheFocusedSlot) {
    struct TCase {
        const char* Name;
        int Slot;
        void (TTavrixDialogForm::*Handler)();
        TCodes After;
    };
    const TCase cases[] = {
        {"insert first", 1, &TTavrixDialogForm::InsertClick, {0, 0x04, 0x05, 0x06}},
        {"insert middle", 2, &TTavrixDialogForm::InsertClick, {0x04, 0, 0x05, 0x06}},
        {"insert last", 4, &TTavrixDialogForm::InsertClick, {0x04, 0x05, 0x06, 0}},
        {"delete first", 1, &TTavrixDialogForm::DeleteClick, {0x05, 0x06, 0x07, 0}},
        {"delete middle", 2, &TTavrixDialogForm::DeleteClick, {0x04, 0x06, 0x07, 0}},
        {"delete last", 4, &TTavrixDialogForm::DeleteClick, {0x04, 0x05, 0x06, 0}},
        {"edit first", 1, &TTavrixDialogForm::EditClick, {0x7F, 0x05, 0x06, 0x07}},
        {"edit middle", 3, &TTavrixDialogForm::EditClick, {0x04, 0x05, 0x7F, 0x07}},
        {"edit last", 4, &TTavrixDialogForm::EditClick, {0x04, 0x05, 0x06, 0x7F}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCaller caller(TKind::Keys4, {0x04, 0x05, 0x06, 0x07});
        Ui::TScriptedDialogs dialogs;
        // The key selection dialog that Edit opens picks "Mute".
        auto pickMute = [](QDialog& d) {
            auto* list = d.findChild<QComboBox*>("SpecialKeys");
            list->setCurrentIndex(list->findText("Mute"));
            dynamic_cast<TKeyDialog&>(d).SpecialKeysSelect();
            return Press(d, "OK");
        };
        dialogs.Handlers.push_back([&](QDialog& d) {
            auto& form = dynamic_cast<TTavrixDialogForm&>(d);
            d.show();
            form.Slot(c.Slot)->setFocus();
            (form.*c.Handler)();
            EXPECT_EQ(SlotCodes(form), c.After);
            // Insert and Delete keep the focus; Edit moves it on, from the
            // last slot to OK.
            QWidget* expected = form.Slot(c.Slot);
            if (c.Handler == &TTavrixDialogForm::EditClick)
                expected = c.Slot < 4 ? static_cast<QWidget*>(form.Slot(c.Slot + 1))
                                      : form.findChild<QPushButton*>("Ok");
            EXPECT_EQ(d.focusWidget(), expected);
            // Nothing happens while the focus is on a push button.
            form.findChild<QPushButton*>("Cancel")->setFocus();
            form.InsertClick();
            form.DeleteClick();
            form.EditClick();
            EXPECT_EQ(SlotCodes(form), c.After);
            return Press(d, "Cancel");
        });
        dialogs.Handlers.push_back(pickMute); // for the key selection dialog Edit opens
        TTavrixDialog4Form dialog(caller.Button);
        dialog.Execute(*caller.Button);
        EXPECT_EQ(dialogs.Shown.size(), c.Handler == &TTavrixDialogForm::EditClick ? 2u : 1u);
    }
}

// Shifting keys between slots keeps each slot's own focus rule: the 8-key
// form's last slot still keeps the focus, the one before it still moves on.
TEST(MacroDialog, ShiftedSlotsKeepTheirFocusRule) {
    for (auto handler : {&TTavrixDialogForm::InsertClick, &TTavrixDialogForm::DeleteClick}) {
        TCaller caller(TKind::Keys8, {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B});
        RunForm(TKind::Keys8, caller, [&](TTavrixDialogForm& d) {
            d.Slot(1)->setFocus();
            (d.*handler)();
            EXPECT_TRUE(d.Slot(7)->AutoNext());
            EXPECT_FALSE(d.Slot(8)->AutoNext());
            d.Slot(8)->setFocus();
            Type(d, QEvent::KeyPress, EvdevB);
            EXPECT_EQ(d.focusWidget(), d.Slot(8));
            return Press(d, "Cancel");
        });
    }
}

TEST(MacroDialog, TypingFillsOneSlotPerKeyAndRecordsReleasesInTypingMode) {
    struct TCase {
        const char* Mode;
        TCodes Filled;
    };
    const TCase cases[] = {{"Stable", {0xE1, 0x04}}, {"Typing", {0xE1, 0x04, 0xE9}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Mode);
        TCaller caller(TKind::Keys31);
        RunForm(TKind::Keys31, caller, [&](TTavrixDialogForm& d) {
            d.findChild<QRadioButton*>(c.Mode)->click();
            Type(d, QEvent::KeyPress, EvdevLeftShift);
            Type(d, QEvent::KeyPress, EvdevA);
            Type(d, QEvent::KeyRelease, EvdevA);
            Type(d, QEvent::KeyRelease, EvdevLeftShift);
            TCodes expected = c.Filled;
            expected.resize(31, 0);
            EXPECT_EQ(SlotCodes(d), expected);
            EXPECT_EQ(d.focusWidget(), d.Slot(static_cast<int>(c.Filled.size()) + 1));
            // The mode switch refreshes the faces: a modifier press shows its
            // caption in stable mode and its press glyph in typing mode.
            d.findChild<QRadioButton*>("Typing")->click();
            EXPECT_EQ(d.Slot(1)->FaceGlyph(), "RsLShiftDn");
            d.findChild<QRadioButton*>("Stable")->click();
            EXPECT_EQ(d.Slot(1)->FaceCaption(), "L-Shift");
            return Press(d, "Cancel");
        });
    }
}

TEST(MacroDialog, AKeyInTheLastSlotMovesOnOnlyWhereTheFormSaysSo) {
    struct TCase {
        TKind Kind;
        const char* FocusAfter; // null: the last slot keeps the focus
    };
    const TCase cases[] = {{TKind::Keys31, "OK"}, {TKind::Keys4, "Ok"}, {TKind::Keys8, nullptr}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(ChipOf(c.Kind));
        TCaller caller(c.Kind);
        RunForm(c.Kind, caller, [&](TTavrixDialogForm& d) {
            TTavrixButton* last = d.Slot(d.SlotCount());
            last->setFocus();
            Type(d, QEvent::KeyPress, EvdevA);
            Type(d, QEvent::KeyPress, EvdevB); // replaces, when the focus stayed
            QWidget* expected = c.FocusAfter ? d.findChild<QWidget*>(c.FocusAfter) : last;
            EXPECT_EQ(d.focusWidget(), expected);
            EXPECT_EQ(last->GetKey(0).Usage, c.FocusAfter ? 0x04 : 0x05);
            EXPECT_EQ(last->KeyCount(), 1);
            return Press(d, "Cancel");
        });
    }
}

TEST(MacroDialog, OpenerPicksTheFormByChip) {
    const std::pair<TTavrixChip, const char*> cases[] = {
        {txcSylvo, "tavrix::TTavrixDialog8Form"},
        {txcPentra, "tavrix::TTavrixDialog32Form"},
        {txcQuesk, "tavrix::TTavrixDialog32Form"},
        {txcMirsk, "tavrix::TTavrixDialog4Form"},
        {txcBevra, nullptr},
    };
    for (const auto& [chip, form] : cases) {
        SCOPED_TRACE(chip);
        TTavrixButton button;
        button.SetChip(chip);
        Ui::TScriptedDialogs dialogs;
        OpenMacroDialogFor(button);
        ASSERT_EQ(dialogs.Shown.size(), form ? 1u : 0u);
        if (form) {
            EXPECT_EQ(dialogs.Shown[0].ClassName, form);
        }
    }
}

} // namespace
} // namespace tavrix
