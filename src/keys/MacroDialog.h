#pragma once

// The macro entry dialog: a row of one-key slots in which the user types,
// picks, inserts and deletes the keys of one key button's sequence. It comes
// with 31 slots and a stable/typing choice (Pentra and Quesk), 8 slots
// (Sylvo, Mirsk rows 1 to 6) or 4 slots (Mirsk rows 7 and 8).

#include "document/TableKeys.h"
#include "document/TableTypes.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QGridLayout;
class QLayout;
class QRadioButton;
class QToolButton;

namespace tavrix {

class KeyButton;
class OkCancelButtons;

class MacroDialog : public QDialog {
    Q_OBJECT

public:
    // The form with `slotCount` slots: 31 (with the stable/typing choice), 8
    // or 4; any other count makes the 31-slot form.
    MacroDialog(int slotCount, QWidget* owner);

    // Loads the keys `button` shows into the slots and shows the dialog next
    // to the button. On OK answers the filled slots' keys in slot order, with
    // the mode chosen (the button's own in the 8- and 4-slot forms) and the
    // button's macro; nothing when cancelled.
    std::optional<PositionKeys> execute(const KeyButton& button);

    int slotCount() const { return static_cast<int>(m_slots.size()); }
    // Slot k, from 1.
    KeyButton* slot(int k) const { return m_slots[k - 1]; }
    // The key in slot k, from 1; 0 for an empty slot.
    std::uint16_t slotCode(int k) const { return m_codes[k - 1]; }
    // Puts `code` (0 for none) into slot k, from 1, and shows it there.
    void setSlotCode(int k, std::uint16_t code);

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

    QGridLayout* buildSlots(const Layout& layout);
    // The mode choice goes into the place the slots leave it.
    QLayout* buildButtons(const Layout& layout, QGridLayout& slotGrid);
    KeyButton* focusedSlot() const;
    // The slot's number, from 1.
    int slotNumber(const KeyButton& slot) const;
    void setSlotsStable(bool stable);

    std::vector<KeyButton*> m_slots;
    std::vector<std::uint16_t> m_codes;
    OkCancelButtons* m_buttons = nullptr;
    QRadioButton* m_stableMode = nullptr; // 31-key form only
    QRadioButton* m_typingMode = nullptr; // 31-key form only
    // What the key the dialog edits offers the key selection dialog.
    Chip m_chip = Chip::Sylvo;
    Matrix m_matrix = Matrix::M8x8;
};

// Opens the macro entry dialog of `button`'s chip for it, over its window,
// and answers what it closed with; nothing for a Bevra button. The program installs it as
// the key buttons' macro dialog opener with installMacroDialogs().
std::optional<PositionKeys> openMacroDialogFor(const KeyButton& button);
void installMacroDialogs();

} // namespace tavrix
