#pragma once

// The macro entry dialog: a row of one-key slots in which the user types,
// picks, inserts and deletes the keys of one key button's sequence. It comes
// with 31 slots and a stable/typing choice (Pentra and Quesk), 8 slots
// (Sylvo, Mirsk rows 1 to 6) or 4 slots (Mirsk rows 7 and 8).

#include "document/TableTypes.h"

#include <QDialog>

#include <vector>

class QRadioButton;
class QPushButton;
class QToolButton;

namespace tavrix {

class KeyButton;

class MacroDialog : public QDialog {
    Q_OBJECT

public:
    // The form with `slotCount` slots: 31 (with the stable/typing choice), 8
    // or 4; any other count makes the 31-slot form.
    MacroDialog(int slotCount, QWidget* owner);

    // Loads `button`'s keys into the slots, shows the dialog next to the
    // button and, on OK, hands the filled slots to the button in slot order,
    // fires its click event and moves its focus on. Answers Accepted for OK,
    // Rejected otherwise; the button is untouched unless the dialog closed
    // with OK.
    QDialog::DialogCode execute(KeyButton& button);

    int slotCount() const { return static_cast<int>(m_slots.size()); }
    // Slot k, from 1.
    KeyButton* slot(int k) const { return m_slots[k - 1]; }

    // The buttons of the dialog and its mode choice. Edit, Insert and
    // Delete act on the focused slot and do nothing when no slot has the focus.
    void editSlot();
    void insertSlot();
    void deleteSlot();
    void clearSlots();
    void chooseStableMode();
    void chooseTypingMode();

private:
    struct Layout;
    static const Layout& layoutOf(int slotCount);

    void buildSlots(const Layout& layout);
    void buildButtons(const Layout& layout);
    KeyButton* focusedSlot() const;
    // The slot's number, from 1.
    int slotNumber(const KeyButton& slot) const;
    // Copies `from`'s keys into `to`; `to` keeps its own autoNext, so a slot
    // keeps moving the focus on (or not) after the keys shift.
    void moveKeys(KeyButton& to, const KeyButton& from);
    void setSlotsStable(bool stable);

    std::vector<KeyButton*> m_slots;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QRadioButton* stableMode = nullptr; // 31-key form only
    QRadioButton* typingMode = nullptr; // 31-key form only
    KeyButton* target = nullptr;
};

// Opens the macro entry dialog of `button`'s chip for it, owned by it, and
// frees it afterwards; nothing for a Bevra button. The program installs it as
// the key buttons' macro dialog opener with installMacroDialogs().
void openMacroDialogFor(KeyButton& button);
void installMacroDialogs();

} // namespace tavrix
