#include "editor/MainWindow.h"

#include "editor/KeyGridWidget.h"
#include "keys/KeyButton.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroSelectDialog.h"
#include "platform/MessageBoxes.h"

#include <algorithm>

namespace tavrix {

namespace {

constexpr std::uint16_t fn1Code = 0xFF;
constexpr std::uint16_t fn2Code = 0xFE;

bool isFnCode(std::uint16_t usage) {
    return usage == fn1Code || usage == fn2Code;
}

// The Normal, FN1 and FN2 buttons at the matrix position of `button`.
std::array<KeyButton*, maxLevels> levelButtons(KeyGridWidget& grid, const KeyButton& button) {
    const KeyPosition at = button.position();
    std::array<KeyButton*, maxLevels> buttons{};
    for (int level = 0; level < maxLevels; ++level)
        buttons[level] = grid.button(button.chip(), {level, at.row, at.column});
    return buttons;
}

} // namespace

// A change of the image marks the table modified here, since the transfer
// that follows finds the macro bytes already in place and would not notice it.
void MainWindow::storeMacroKey(KeyButton& button, bool force) {
    KeyTable& table = m_document.table();
    const int n = button.macro();
    if (n < 1 || n > maxMacros)
        return;
    const KeyPosition at = button.position();
    const auto offset = keyOffset(table.tableType, at.level, at.row, at.column);
    if (!offset)
        return;

    const TableImage before = table.bytes;
    table.bytes[*offset] = macroCode(n);
    if (force || !table.macrosInUse[n - 1]) {
        table.macrosInUse[n - 1] = true;
        writeMacroSlot(table.bytes, n, button);
    }
    const int length = std::clamp(table.length, 0, imageSize);
    if (!std::equal(before.begin(), before.begin() + length, table.bytes.begin()))
        m_document.setModified(true);
    // Every key that calls the macro shows its keys.
    imageToGrid();
    updateCaption();
}

void MainWindow::assignFnKey(std::uint16_t code) {
    KeyButton* current = m_grid->currentButton();
    if (!current)
        return;
    KeyEntry entry;
    findKeyByUsage(code, entry);
    const auto position = levelButtons(*m_grid, *current);
    const bool taken = std::any_of(position.begin(), position.end(),
                                   [&](KeyButton* b) { return b != current && b->keyCount() > 0; });
    if (taken && platform::messageBoxes().yesNo(
                     this, QStringLiteral("Warning"),
                     QStringLiteral("Matrix position already assigned on other FN level\r\n"
                                    "Overwrite?"),
                     platform::Icon::Warning, platform::Answer::No) != platform::Answer::Yes)
        return;
    for (KeyButton* button : position) {
        clearKeyButton(m_document.table(), *button);
        button->addKey(entry);
    }
    current->focusNext();
    gridToImage();
}

void MainWindow::setFn1() {
    recordStep(tr("Set FN1"), [this] { assignFnKey(fn1Code); });
}

void MainWindow::setFn2() {
    recordStep(tr("Set FN2"), [this] { assignFnKey(fn2Code); });
}

void MainWindow::openKeySelection() {
    recordStep(tr("Key Selection"), [this] {
        KeyButton* current = m_grid->currentButton();
        if (!current)
            return;
        const TableType type = m_document.table().tableType;
        KeyEntry entry;
        if (!executeKeyDialog(*current, type.chip, type.matrix, entry))
            return;
        if (isFnCode(entry.usage))
            assignFnKey(entry.usage);
        else
            current->addKey(entry);
        commitKey();
        current->focusNext();
    });
}

void MainWindow::setMacro() {
    recordStep(tr("Set Macro"), [this] {
        KeyButton* current = m_grid->currentButton();
        if (!current)
            return;
        const KeyTable& table = m_document.table();
        const int count = macroCount(table.tableType.chip);
        MacroSelectDialog dialog(this);
        if (dialog.execute(table.bytes, count, table.macrosInUse) != QDialog::Accepted)
            return;
        // OK with no line chosen changes nothing.
        const int n = dialog.selectedMacro();
        if (n < 1 || n > count)
            return;
        current->setMacro(n);
        storeMacroKey(*current, false);
    });
}

void MainWindow::clearKey() {
    recordStep(tr("Clear"), [this] {
        KeyButton* current = m_grid->currentButton();
        if (!current)
            return;
        // An FN key stands on all three levels of its position; it goes from all.
        if (isFnCode(current->getKey(0).usage)) {
            for (KeyButton* button : levelButtons(*m_grid, *current))
                clearKeyButton(m_document.table(), *button);
        } else {
            clearKeyButton(m_document.table(), *current);
        }
        gridToImage();
    });
}

void MainWindow::clearLevel() {
    recordStep(tr("Clear Level"), [this] {
        const Chip chip = m_document.table().tableType.chip;
        const int level = m_grid->currentLevel();
        for (int row = 1; row <= maxRows; ++row)
            for (int column = 1; column <= maxColumns; ++column)
                clearKeyButton(m_document.table(), *m_grid->button(chip, {level, row, column}));
        m_grid->button(chip, {level, 1, 1})->setFocus(Qt::OtherFocusReason);
        gridToImage();
    });
}

void MainWindow::clearAll() {
    recordStep(tr("Clear All"), [this] {
        m_grid->forEachButton(
            [this](KeyButton& button) { clearKeyButton(m_document.table(), button); });
        m_grid->setCurrentLevel(0);
        m_grid->button(m_document.table().tableType.chip, {0, 1, 1})
            ->setFocus(Qt::OtherFocusReason);
        gridToImage();
    });
}

// In Pentra and Quesk tables a key of several codes becomes a macro: it takes
// the lowest free macro and stays a macro until it is cleared. The commands
// act on the current key button, whichever button sent the event.
void MainWindow::commitKey() {
    // A typed key, a recorded mouse button, a macro entered: one step each.
    recordStep(tr("Key Entry"), [this] {
        KeyButton* current = m_grid->currentButton();
        if (!current)
            return;
        KeyTable& table = m_document.table();
        const Chip chip = table.tableType.chip;
        if (hasMacros(chip)) {
            if (current->keyCount() > 1 && current->macro() == 0) {
                const auto begin = table.macrosInUse.begin();
                const auto free = std::find(begin, begin + macroCount(chip), false);
                if (free != begin + macroCount(chip)) {
                    current->setMacro(static_cast<int>(free - begin) + 1);
                } else {
                    current->clearKeys();
                    platform::messageBoxes().information(this, platform::applicationTitle(),
                                                         QStringLiteral("Out of Macros!"),
                                                         platform::Icon::None);
                }
            }
            if (current->macro() > 0)
                storeMacroKey(*current, true);
        }
        gridToImage();
    });
}

} // namespace tavrix
