#pragma once

// The macro entry dialogs: a row of one-key slots in which the user types,
// picks, inserts and deletes the keys of one key button's sequence. One class
// serves the three forms (31 slots with a stable/typing choice, 8 slots, 4
// slots); the thin subclasses give each form its own name.

#include "TableTypes.h"

#include <QDialog>

#include <vector>

class QRadioButton;
class QPushButton;
class QToolButton;

namespace tavrix {

class TTavrixButton;

class TTavrixDialogForm : public QDialog {
    Q_OBJECT

public:
    enum class TKind { Keys31, Keys8, Keys4 };

    TTavrixDialogForm(TKind kind, QWidget* owner);

    // Loads `button`'s keys into the slots, shows the dialog and, on OK,
    // writes the filled slots back into the button in slot order, fires its
    // click event and moves its focus on. Answers 1 for OK, 2 otherwise; the
    // button is untouched unless the dialog closed with OK.
    int Execute(TTavrixButton& button);

    int SlotCount() const { return static_cast<int>(Slots.size()); }
    // Slot k, from 1.
    TTavrixButton* Slot(int k) const { return Slots[k - 1]; }

    // Handlers of the speed buttons and mode radio buttons. Edit, Insert and
    // Delete act on the focused slot and do nothing when no slot has the focus.
    void EditClick();
    void InsertClick();
    void DeleteClick();
    void ClearAllClick();
    void StableClick();
    void TypingClick();

private:
    struct TLayout;
    static const TLayout& LayoutOf(TKind kind);

    void BuildSlots(const TLayout& layout);
    void BuildButtons(const TLayout& layout);
    TTavrixButton* FocusedSlot() const;
    // Copies `from`'s keys into `to`; `to` keeps its own AutoNext, so a slot
    // keeps moving the focus on (or not) after the keys shift.
    void MoveKeys(TTavrixButton& to, const TTavrixButton& from);
    void SetSlotsStable(bool stable);

    TKind Kind;
    std::vector<TTavrixButton*> Slots;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QRadioButton* StableMode = nullptr; // 31-key form only
    QRadioButton* TypingMode = nullptr; // 31-key form only
    TTavrixButton* Target = nullptr;
};

// "31 key macro entry", for Pentra and Quesk keys.
class TTavrixDialog32Form : public TTavrixDialogForm {
    Q_OBJECT
public:
    explicit TTavrixDialog32Form(QWidget* owner) : TTavrixDialogForm(TKind::Keys31, owner) {}
};

// "8 key stable macro entry", for Sylvo keys.
class TTavrixDialog8Form : public TTavrixDialogForm {
    Q_OBJECT
public:
    explicit TTavrixDialog8Form(QWidget* owner) : TTavrixDialogForm(TKind::Keys8, owner) {}
};

// "4 key mirsk macro entry", for the four-key Mirsk positions.
class TTavrixDialog4Form : public TTavrixDialogForm {
    Q_OBJECT
public:
    explicit TTavrixDialog4Form(QWidget* owner) : TTavrixDialogForm(TKind::Keys4, owner) {}
};

// Opens the macro entry dialog of `button`'s chip for it, owned by it, and
// frees it afterwards; nothing for a Bevra button. The program installs it as
// the key buttons' macro dialog opener with InstallMacroDialogs().
void OpenMacroDialogFor(TTavrixButton& button);
void InstallMacroDialogs();

} // namespace tavrix
