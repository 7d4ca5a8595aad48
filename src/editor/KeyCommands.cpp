/*
 * Carries out the window's key commands on the table document: FN keys, keys picked in a dialog,
 * macro calls, clearing and typed keys. Each command passes a label and a lambda to recordStep,
 * and the lambda does the work, from finding the current button to changing m_document.
 * assignFnKey and enterKeys are shared helpers that record no step themselves, so their callers
 * here wrap them in one.
 */
#include "editor/MainWindow.h"

#include "editor/KeyGridWidget.h"
#include "keys/KeyButton.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroSelectDialog.h"
#include "platform/MessageBoxes.h"

#include <algorithm>

namespace tavrix {

void MainWindow::assignFnKey(std::uint16_t code) {
    KeyButton* current = currentButton();
    if (!current)
        return;
    // The question comes up only when fnWouldOverwrite reports a clash; any answer but Yes returns
    // before the document changes or the focus moves on.
    if (m_document.fnWouldOverwrite(current->position()) &&
        platform::messageBoxes().yesNo(
            this, QStringLiteral("Warning"),
            QStringLiteral("Matrix position already assigned on other FN level\r\n"
                           "Overwrite?"),
            platform::Icon::Warning, platform::Answer::No) != platform::Answer::Yes)
        return;
    m_document.assignFn(current->position(), code);
    current->focusNext();
}

void MainWindow::setFn1() {
    recordStep(tr("Set FN1"), [this] { assignFnKey(keyEdit::fn1Code); });
}

void MainWindow::setFn2() {
    recordStep(tr("Set FN2"), [this] { assignFnKey(keyEdit::fn2Code); });
}

void MainWindow::openKeySelection() {
    recordStep(tr("Key Selection"), [this] {
        KeyButton* current = currentButton();
        if (!current)
            return;
        const TableType type = m_document.table().tableType;
        KeyEntry entry;
        if (!executeKeyDialog(*current, type.chip, type.matrix, entry))
            return;
        const KeyPosition at = current->position();
        // An FN code goes through assignFnKey, so that it gets the overwrite question too. Any
        // other key is added to those already at the position, within keyLimit, and the whole list
        // is entered again.
        if (keyEdit::isFnCode(entry.usage))
            assignFnKey(entry.usage);
        else
            enterKeys(at, withKeyAdded(m_document.keysAt(at).keys, entry.usage,
                                       keyLimit(type, at)));
        current->focusNext();
    });
}

void MainWindow::setMacro() {
    recordStep(tr("Set Macro"), [this] {
        KeyButton* current = currentButton();
        if (!current)
            return;
        const KeyTable& table = m_document.table();
        const int count = macroCount(table.tableType.chip);
        MacroSelectDialog dialog(this);
        if (dialog.execute(table.bytes, count, table.macrosInUse) != QDialog::Accepted)
            return;
        // OK with no line chosen changes nothing.
        const int n = dialog.selectedMacro();
        // Macros count from 1 here: with a count of 32, 1 to 32 pass, and with a count of 0
        // nothing does.
        if (n < 1 || n > count)
            return;
        m_document.callMacro(current->position(), n);
    });
}

void MainWindow::clearKey() {
    recordStep(tr("Clear"), [this] {
        if (KeyButton* current = currentButton())
            m_document.clearPosition(current->position());
    });
}

void MainWindow::clearLevel() {
    recordStep(tr("Clear Level"), [this] {
        const int level = m_grid->currentLevel();
        m_document.clearLevel(level);
        // Levels count from 0 but rows and columns from 1, so this is the first key of the level
        // just cleared.
        focusKey({level, 1, 1});
    });
}

void MainWindow::clearAll() {
    recordStep(tr("Clear All"), [this] {
        m_document.clearAll();
        focusKey({0, 1, 1});
    });
}

void MainWindow::enterKeys(KeyPosition at, const std::vector<std::uint16_t>& keys,
                           std::optional<bool> stable) {
    if (m_document.enterKeys(at, keys, stable) == keyEdit::Entry::OutOfMacros)
        platform::messageBoxes().information(this, platform::applicationTitle(),
                                             QStringLiteral("Out of Macros!"),
                                             platform::Icon::None);
    // The button shows what the table took, which may differ from what it
    // recorded (a sequence past a position's room, a macro out of reach).
    showKeys({at});
}

// A key typed, a recorded mouse button, a macro entered: one step each.
void MainWindow::commitKeys(KeyPosition at, const PositionKeys& keys) {
    // The lambda holds references to this call's parameters, so it has to run before commitKeys
    // returns.
    recordStep(tr("Key Entry"), [&] {
        // The stable flag is passed on only for a chip that has macros; for the others it stays
        // unset, whatever was recorded.
        enterKeys(at, keys.keys,
                  hasMacros(m_document.table().tableType.chip) ? std::optional(keys.stable)
                                                               : std::nullopt);
    });
}

} // namespace tavrix
