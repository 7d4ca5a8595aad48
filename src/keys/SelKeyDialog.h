#pragma once

// The key selection dialog: an on-screen US keyboard, two lists of the codes
// such a keyboard lacks, and the FN and mouse keys, for picking any key code
// with the mouse instead of typing it.

#include "TableTypes.h"
#include "TavrixTable.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QAbstractButton;
class QComboBox;
class QPushButton;
class QToolButton;

namespace tavrix {

class TTavrixButton;

inline constexpr int SpecialKeyCount = 53;
inline constexpr int VerySpecialKeyCount = 30;
inline constexpr int OnScreenKeyCount = 121;

extern const std::array<std::uint16_t, SpecialKeyCount> SpecialKeyCodes;
extern const std::array<std::uint16_t, VerySpecialKeyCount> VerySpecialKeyCodes;

// FN1 needs a second level, FN2 a third.
bool FN1Allowed(TTavrixChip chip, TTavrixMatrix matrix);
bool FN2Allowed(TTavrixChip chip, TTavrixMatrix matrix);

class TKeyDialog : public QDialog {
    Q_OBJECT

public:
    explicit TKeyDialog(QWidget* owner);

    // The mouse keys follow the table's Combo flag, the FN keys its levels.
    void EnableExtraKeys(bool combo, TTavrixChip chip, TTavrixMatrix matrix);

    // The code chosen so far; 0 while nothing is chosen.
    std::uint16_t SelectedCode() const { return SelectedCode_; }
    // The on-screen key that stands for `code`, or null.
    QToolButton* KeyButton(std::uint16_t code) const;

    // Handlers: any on-screen key clicked (its new down state already set),
    // an item picked from either list, OK.
    void ButtonClick(QAbstractButton* sender);
    void SpecialKeysSelect();
    void VerySpecialKeysSelect();
    // Closes as accepted when a code is chosen, else as cancelled.
    void OKClick();

private:
    void BuildKeys();
    void BuildLists();
    void BuildOtherControls();
    void KeyClicked(QToolButton* sender);

    std::array<QToolButton*, OnScreenKeyCount> Keys{};
    QComboBox* SpecialKeys = nullptr;
    QComboBox* VerySpecialKeys = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    std::uint16_t SelectedCode_ = 0;
    QAbstractButton* LastButton = nullptr;
};

// Lets the user pick a key for `button` (its owner; its Combo offers the mouse
// keys) in a table of `chip` and `matrix` (the FN keys). True with the chosen
// key in `entry` when the dialog closed with OK; `entry` is empty otherwise.
// A code the vocabulary lacks comes back as an entry holding only its usage.
bool ExecuteKeyDialog(TTavrixButton& button, TTavrixChip chip, TTavrixMatrix matrix,
                      TKeyEntry& entry);
// The same for any owner widget.
bool ExecuteKeyDialog(QWidget* owner, bool combo, TTavrixChip chip, TTavrixMatrix matrix,
                      TKeyEntry& entry);

} // namespace tavrix
