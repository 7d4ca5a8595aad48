/*
 * Builds the three macro entry forms from a table of layouts and runs them for one key button. The
 * constructor creates the slots and buttons from the chosen layout; Execute then copies the
 * button's keys into the slots, runs the dialog and, on OK, writes them back. Meanwhile the click
 * handlers change the slots and not the button: the dialog's focus tells them the current slot,
 * the slot's tag its position, and Target whose key is being edited. OpenMacroDialogFor picks the
 * form by chip.
 */
#include "TavrixDialog.h"

#include "DialogRunner.h"
#include "MacroDialogOpener.h"
#include "SelKeyDialog.h"
#include "TavrixButton.h"
#include "TavrixDialogLook.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace tavrix {

// What differs between the three forms.
struct TTavrixDialogForm::TLayout {
    const char* Caption;
    int SlotCount;
    bool HasMode;         // the stable/typing choice of the 31-key form
    bool LastSlotMovesOn; // a key typed into the last slot moves the focus to OK
    QSize Client;
    QPoint (*SlotPlace)(int k);
    const char* OKName;
    int ButtonTop;
    int OKLeft, CancelLeft, EditLeft, InsertLeft, DeleteLeft, ClearAllLeft;
};

// The layouts are function statics, so the returned reference stays valid. Slot numbers start at
// 1: in the 31-key form slot 1 lands at (74, 16), slot 8 opens the second row at (24, 66) and slot
// 31 closes the fourth at (374, 166).
const TTavrixDialogForm::TLayout& TTavrixDialogForm::LayoutOf(TKind kind) {
    // The 31 slots fill four rows of eight; the first row starts at its
    // second place, which the mode choice sits beside.
    static const TLayout keys31{"31 key macro entry",
                                31,
                                true,
                                true,
                                {429, 268},
                                [](int k) { return QPoint(24 + 50 * (k % 8), 16 + 50 * (k / 8)); },
                                "OK",
                                222,
                                24,
                                85,
                                180,
                                240,
                                299,
                                359};
    static const TLayout keys8{"8 key stable macro entry",
                               8,
                               false,
                               false,
                               {425, 108},
                               [](int k) { return QPoint(16 + 50 * (k - 1), 16); },
                               "Ok",
                               72,
                               16,
                               77,
                               172,
                               232,
                               291,
                               351};
    static const TLayout keys4{"4 key mirsk macro entry",
                               4,
                               false,
                               true,
                               {419, 108},
                               [](int k) { return QPoint(120 + 50 * (k - 1), 16); },
                               "Ok",
                               72,
                               16,
                               77,
                               172,
                               232,
                               291,
                               351};
    switch (kind) {
    case TKind::Keys8:
        return keys8;
    case TKind::Keys4:
        return keys4;
    case TKind::Keys31:
        break;
    }
    return keys31;
}

TTavrixDialogForm::TTavrixDialogForm(TKind kind, QWidget* owner) : QDialog(owner), Kind(kind) {
    const TLayout& layout = LayoutOf(kind);
    setObjectName(
        QStringLiteral("TavrixDialog%1").arg(layout.SlotCount == 31 ? 32 : layout.SlotCount));
    setWindowTitle(QString::fromLatin1(layout.Caption));
    setFont(FormFont());
    SetFixedDialogFrame(*this, layout.Client.width(), layout.Client.height());
    // The slots are built before the buttons so that OK follows the last slot in the tab order,
    // which FocusNext uses.
    BuildSlots(layout);
    BuildButtons(layout);
}

void TTavrixDialogForm::BuildSlots(const TLayout& layout) {
    // Created in slot order, so the tab order runs through the slots first.
    for (int k = 1; k <= layout.SlotCount; ++k) {
        auto* slot = new TTavrixButton(this);
        slot->setObjectName(QStringLiteral("TavrixButton%1").arg(k));
        slot->SetTag(k);
        slot->move(layout.SlotPlace(k));
        Slots.push_back(slot);
    }
    Slots.back()->SetAutoNext(layout.LastSlotMovesOn);
}

void TTavrixDialogForm::BuildButtons(const TLayout& layout) {
    const int top = layout.ButtonTop;
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QString::fromLatin1(layout.OKName));
    OK->setGeometry(layout.OKLeft, top, 55, 25);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);

    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(layout.CancelLeft, top, 55, 25);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (layout.HasMode) {
        StableMode = new QRadioButton(QStringLiteral("Stable"), this);
        StableMode->setObjectName(QStringLiteral("Stable"));
        StableMode->setGeometry(8, 16, 57, 17);
        StableMode->setChecked(true);
        connect(StableMode, &QRadioButton::clicked, this, [this] { StableClick(); });
        TypingMode = new QRadioButton(QStringLiteral("Typing"), this);
        TypingMode->setObjectName(QStringLiteral("Typing"));
        TypingMode->setGeometry(8, 40, 57, 17);
        connect(TypingMode, &QRadioButton::clicked, this, [this] { TypingClick(); });
    }

    // Speed buttons: they never take the focus, so they act on the slot that
    // has it.
    auto speedButton = [this, top](const char* name, const char* text, int left,
                                   void (TTavrixDialogForm::*handler)()) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromLatin1(text));
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(left, top, 55, 25);
        connect(button, &QToolButton::clicked, this, handler);
    };
    speedButton("Edit", "Edit", layout.EditLeft, &TTavrixDialogForm::EditClick);
    speedButton("Insert", "Insert", layout.InsertLeft, &TTavrixDialogForm::InsertClick);
    speedButton("Delete", "Delete", layout.DeleteLeft, &TTavrixDialogForm::DeleteClick);
    speedButton("ClearAll", "Clear All", layout.ClearAllLeft, &TTavrixDialogForm::ClearAllClick);
}

int TTavrixDialogForm::Execute(TTavrixButton& button) {
    Target = &button;
    const bool hasMode = StableMode != nullptr;
    for (TTavrixButton* slot : Slots) {
        slot->ClearKeys();
        slot->SetChip(txcBevra); // one key per slot: a new key replaces it
        slot->SetMatrix(button.Matrix());
        slot->SetCombo(button.Combo());
        if (hasMode)
            slot->SetStable(button.Stable());
    }
    // Keys beyond the slot count are not loaded. With 3 keys in the 4-slot form, Slots[3], the
    // first empty slot, gets the focus; with 4 keys the index is held at 3, the last slot.
    const int loaded = std::min(button.KeyCount(), SlotCount());
    for (int i = 0; i < loaded; ++i)
        Slots[i]->AddKey(button.GetKey(i));
    Slots[std::min(loaded, SlotCount() - 1)]->setFocus();
    // The constructor checked Stable, so typing mode alone needs setting. setChecked does not emit
    // clicked, so TypingClick does not run; the slots got their mode in the loop above.
    if (hasMode && !button.Stable())
        TypingMode->setChecked(true);

    CentreOverMainWindow(*this);
    const int result = Ui::Dialogs().Exec(*this) == QDialog::Accepted ? mrOk : mrCancel;
    if (result != mrOk)
        return result;

    // ClearKeys keeps the mode, so it is set separately, before the keys are added under it.
    // Skipping empty slots closes gaps: A, empty, B comes back as A, B. With no slot filled the
    // button ends up empty.
    button.ClearKeys();
    if (hasMode)
        button.SetStable(StableMode->isChecked());
    for (TTavrixButton* slot : Slots)
        if (slot->KeyCount() > 0)
            button.AddKey(slot->GetKey(0));
    // Clicking after the last key is stored lets a handler of keyClicked see the finished
    // sequence, before the focus moves on.
    button.Click();
    button.FocusNext();
    return result;
}

// focusWidget() is the child that holds the dialog's focus, even while the window is not active.
// With the focus on OK, Cancel or a mode button the result is null.
TTavrixButton* TTavrixDialogForm::FocusedSlot() const {
    QWidget* focused = focusWidget();
    for (TTavrixButton* slot : Slots)
        if (slot == focused)
            return slot;
    return nullptr;
}

// Assign copies AutoNext too. Without the restore, an insert in the 8-slot form would give slot 8
// the true of slot 7, and typing there would start to move the focus.
void TTavrixDialogForm::MoveKeys(TTavrixButton& to, const TTavrixButton& from) {
    const bool autoNext = to.AutoNext();
    to.Assign(&from);
    to.SetAutoNext(autoNext);
}

void TTavrixDialogForm::EditClick() {
    TTavrixButton* slot = FocusedSlot();
    if (!slot || !Target)
        return;
    TKeyEntry entry;
    // Execute set the slot's own chip to txcBevra, so the key dialog gets the chip and matrix of
    // Target instead.
    if (ExecuteKeyDialog(*slot, Target->Chip(), Target->Matrix(), entry)) {
        slot->AddKey(entry);
        slot->FocusNext();
    }
}

void TTavrixDialogForm::InsertClick() {
    TTavrixButton* slot = FocusedSlot();
    if (!slot)
        return;
    const int t = slot->Tag();
    // Runs from the end down, so each key is copied before its slot is overwritten. With A B C D
    // and the focus on slot 2, slot 4 takes C, slot 3 takes B and slot 2 is cleared. The last
    // slot's key, D, is lost.
    for (int k = SlotCount(); k > t; --k)
        MoveKeys(*Slot(k), *Slot(k - 1));
    slot->ClearKeys();
}

void TTavrixDialogForm::DeleteClick() {
    TTavrixButton* slot = FocusedSlot();
    if (!slot)
        return;
    // Runs upwards for the same reason: A B C D with the focus on slot 2 becomes A C D and an
    // empty slot 4. On the last slot the loop does nothing.
    for (int k = slot->Tag(); k < SlotCount(); ++k)
        MoveKeys(*Slot(k), *Slot(k + 1));
    Slots.back()->ClearKeys();
}

void TTavrixDialogForm::ClearAllClick() {
    for (TTavrixButton* slot : Slots)
        slot->ClearKeys();
    Slots.front()->setFocus();
}

void TTavrixDialogForm::SetSlotsStable(bool stable) {
    for (TTavrixButton* slot : Slots)
        slot->SetStable(stable);
}

void TTavrixDialogForm::StableClick() {
    SetSlotsStable(true);
}

void TTavrixDialogForm::TypingClick() {
    SetSlotsStable(false);
}

void OpenMacroDialogFor(TTavrixButton& button) {
    switch (button.Chip()) {
    case txcSylvo: {
        // The form is on the stack, so it is destroyed before its parent, the button. On OK
        // Execute has already written the keys back, so its result is not needed here.
        TTavrixDialog8Form dialog(&button);
        dialog.Execute(button);
        break;
    }
    case txcPentra:
    case txcQuesk: {
        TTavrixDialog32Form dialog(&button);
        dialog.Execute(button);
        break;
    }
    case txcMirsk: {
        TTavrixDialog4Form dialog(&button);
        dialog.Execute(button);
        break;
    }
    case txcBevra:
        break;
    }
}

void InstallMacroDialogs() {
    SetMacroDialogOpener(OpenMacroDialogFor);
}

} // namespace tavrix
