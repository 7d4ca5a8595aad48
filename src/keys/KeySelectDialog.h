#pragma once

// The key selection dialog: an on-screen US keyboard, two lists of the codes
// such a keyboard lacks, and the FN and mouse keys, for picking any key code
// with the mouse instead of typing it. A key pressed on the PC keyboard picks
// that key, found by its scan code as a key button records it, except Esc,
// which cancels, and Enter (either one), which accepts as in every dialog:
// Esc, Return and keypad Enter are picked on the screen.
//
// The search field above the keys has the focus when the dialog opens: what
// is typed there leaves enabled only the keys and list items it names (see
// vocabulary/KeySearch.h), and Enter picks the best of them and closes the
// dialog. Keys that type or edit no text (F1, Pause, PgUp...) still pick
// themselves from there; Tab leaves the field for the rest.

#include "document/TableTypes.h"
#include "vocabulary/KeyVocabulary.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QLayout;
class QLineEdit;
class QToolButton;

namespace tavrix {

class KeyButton;
class OkCancelButtons;

inline constexpr int verySpecialKeyCount = 30;

extern const std::array<std::uint16_t, verySpecialKeyCount> verySpecialKeyCodes;

class KeySelectDialog : public QDialog {
    Q_OBJECT

public:
    explicit KeySelectDialog(QWidget* owner);

    // The mouse keys follow the table's Combo flag, the FN keys its levels.
    void enableExtraKeys(bool combo, Chip chip, Matrix matrix);

    // The code chosen so far; 0 while nothing is chosen.
    std::uint16_t selectedCode() const { return m_selectedCode; }
    // The on-screen key that stands for `code`, or null.
    QToolButton* keyButton(std::uint16_t code) const;

    // Handlers: any on-screen key clicked (its new down state already set),
    // an item picked from either list, OK.
    void chooseOnScreenKey(QAbstractButton* sender);
    void chooseSpecialKey();
    void chooseVerySpecialKey();
    // Closes as accepted when a code is chosen, else as cancelled.
    void acceptChoice();
    // Shows only the keys `query` names; all of them for a blank one.
    void filterKeys(const QString& query);
    // Enter in the search field: the best key it names, chosen and accepted;
    // a blank query accepts what is chosen.
    void pickSearchResult();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* buildKeys();
    QLayout* buildLists();
    QLayout* buildSearch();
    // An on-screen key for `code`, showing the host legend, `face` or `glyph`.
    QToolButton* makeKey(const QString& objectName, std::uint16_t code, const QString& face,
                         const QString& glyph);
    // The search field's key events: true when the dialog took the key.
    bool searchKey(QKeyEvent& event);
    void toggleOnScreenKey(QToolButton* sender);
    // A key of the PC keyboard: true when the dialog took it, which it does
    // with every key while no list is open.
    bool takeKey(QKeyEvent& event);
    // Chooses `code` where the dialog shows it: its on-screen key down, or
    // its item in a list.
    void chooseCode(std::uint16_t code);

    // The keyboard's keys, then the FN and mouse keys.
    std::vector<QToolButton*> m_keys;
    int m_keyboardKeyCount = 0;
    // Whether the table offers each key at all; the search narrows these.
    std::vector<bool> m_offered;
    QLineEdit* m_search = nullptr;
    QComboBox* m_specialKeys = nullptr;
    QComboBox* m_verySpecialKeys = nullptr;
    OkCancelButtons* m_buttons = nullptr;
    std::uint16_t m_selectedCode = 0;
    QAbstractButton* m_lastButton = nullptr;
};

// Lets the user pick a key for `button` (its owner) in a table of `type`
// (a Combo table offers the mouse keys, its chip and matrix the FN keys).
// True with the chosen key in `entry` when the dialog closed with OK; `entry`
// is empty otherwise. A code the vocabulary lacks comes back as an entry
// holding only its usage.
bool executeKeyDialog(const KeyButton& button, TableType type, KeyEntry& entry);
// The same for any owner widget.
// `key`, when given, is the key the dialog is for: it opens next to it.
bool executeKeyDialog(QWidget* owner, bool combo, Chip chip, Matrix matrix, KeyEntry& entry,
                      const QWidget* key = nullptr);
// The same dialog titled Find Key, asking which key to look for in a table
// of `type`: true with its code in `code` when it closed with OK.
bool executeFindKeyDialog(QWidget* owner, TableType type, std::uint16_t& code);

} // namespace tavrix
