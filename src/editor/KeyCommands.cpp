#include "editor/MainWindow.h"

#include "keys/MacroSelectDialog.h"
#include "platform/MessageBoxes.h"
#include "keys/KeySelectDialog.h"
#include "keys/KeyButton.h"

#include <QTabWidget>

#include <algorithm>

namespace tavrix {

namespace {

constexpr std::uint16_t fn1Code = 0xFF;
constexpr std::uint16_t fn2Code = 0xFE;

bool isFnCode(std::uint16_t usage) {
    return usage == fn1Code || usage == fn2Code;
}

int firstPageOfChip(int page) {
    return page - pageLevel(page);
}

struct Position {
    int row = 0;
    int column = 0;
};

// The row and column of `button` on its own page, searched within `rows` x
// `columns`, rows first; empty when the button is not there.
std::optional<Position> findPosition(MainWindow& main, const KeyButton& button, int rows,
                                      int columns) {
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            if (main.keyButton(row, column, button.tag()) == &button)
                return Position{row, column};
    return std::nullopt;
}

// The Normal, FN1 and FN2 buttons at one matrix position of the chip of `page`.
std::array<KeyButton*, maxLevels> positionButtons(MainWindow& main, int page, Position at) {
    const int first = firstPageOfChip(page);
    return {main.keyButton(at.row, at.column, first), main.keyButton(at.row, at.column, first + 1),
            main.keyButton(at.row, at.column, first + 2)};
}

// Writes the button's macro reference into the image and, when `force` is set
// or the macro is free, the button's mode and keys into the macro's slot; then
// reloads the grid, so every key that calls the macro shows its keys. A change
// of the image marks the table modified here, since the transfer that follows
// finds the macro bytes already in place and would not notice it.
void storeMacroKey(MainWindow& main, KeyButton& button, bool force) {
    TableDocument& document = main.document();
    KeyTable& table = document.table();
    const TableType type = table.tableType;
    const int n = button.macro();
    if (n < 1 || n > maxMacros)
        return;
    const auto at = findPosition(main, button, matrixRows(type.matrix), matrixColumns(type.matrix));
    if (!at)
        return;
    const auto offset = keyOffset(type, pageLevel(button.tag()), at->row, at->column);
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
        document.setModified(true);
    main.imageToGrid();
}

// Puts the FN key `code` on all three levels of the current key's matrix
// position; asks first when another level there holds a key.
void assignFnKey(MainWindow& main, std::uint16_t code) {
    KeyButton* current = main.currentKeyButton();
    if (!current)
        return;
    const auto at = findPosition(main, *current, maxRows, maxColumns);
    if (!at)
        return;
    KeyEntry entry;
    findKeyByUsage(code, entry);
    const auto position = positionButtons(main, current->tag(), *at);
    const bool taken = std::any_of(position.begin(), position.end(), [&](KeyButton* b) {
        return b != current && b->keyCount() > 0;
    });
    if (taken && platform::messageBoxes().yesNo(
                     &main, QStringLiteral("Warning"),
                     QStringLiteral("Matrix position already assigned on other FN level\r\n"
                                    "Overwrite?"),
                     platform::Icon::Warning, platform::Answer::No) != platform::Answer::Yes)
        return;
    for (KeyButton* button : position) {
        main.clearKeyButton(*button);
        button->addKey(entry);
    }
    current->focusNext();
    main.gridToImage();
}

} // namespace

void MainWindow::setFn1() {
    assignFnKey(*this, fn1Code);
}

void MainWindow::setFn2() {
    assignFnKey(*this, fn2Code);
}

void MainWindow::openKeySelection() {
    KeyButton* current = currentKeyButton();
    if (!current)
        return;
    const TableType type = m_document.table().tableType;
    KeyEntry entry;
    if (!executeKeyDialog(*current, type.chip, type.matrix, entry))
        return;
    if (isFnCode(entry.usage))
        assignFnKey(*this, entry.usage);
    else
        current->addKey(entry);
    commitKey(currentKeyButton());
    current->focusNext();
}

void MainWindow::setMacro() {
    KeyButton* current = currentKeyButton();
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
    storeMacroKey(*this, *current, false);
}

void MainWindow::clearKey() {
    KeyButton* current = currentKeyButton();
    if (!current)
        return;
    // An FN key stands on all three levels of its position; it goes from all.
    if (isFnCode(current->getKey(0).usage)) {
        if (const auto at = findPosition(*this, *current, maxRows, maxColumns))
            for (KeyButton* button : positionButtons(*this, current->tag(), *at))
                clearKeyButton(*button);
    } else {
        clearKeyButton(*current);
    }
    gridToImage();
}

void MainWindow::clearLevel() {
    const Chip chip = m_document.table().tableType.chip;
    const int page = pageNumber(chip, std::max(0, chipPages[chip]->currentIndex()));
    for (int row = 1; row <= maxRows; ++row)
        for (int column = 1; column <= maxColumns; ++column)
            clearKeyButton(*keyButton(row, column, page));
    keyButton(1, 1, page)->setFocus(Qt::OtherFocusReason);
    gridToImage();
}

void MainWindow::clearAll() {
    for (int chip = 0; chip < chipCount; ++chip) {
        // A chip whose buttons were never made has nothing to clear.
        if (!gridBuilt[chip])
            continue;
        for (int level = 0; level < maxLevels; ++level)
            for (int row = 1; row <= maxRows; ++row)
                for (int column = 1; column <= maxColumns; ++column)
                    clearKeyButton(*keyButtons[row][column][pageNumber(Chip(chip), level)]);
    }
    const Chip chip = m_document.table().tableType.chip;
    chipPages[chip]->setCurrentIndex(0);
    keyButton(1, 1, pageNumber(chip, 0))->setFocus(Qt::OtherFocusReason);
    gridToImage();
}

// Every grid button's click event, after a key, a macro dialog's OK or a
// click. In Pentra and Quesk tables a key of several codes becomes a macro:
// it takes the lowest free macro and stays a macro until it is cleared.
void MainWindow::commitKey(KeyButton* sender) {
    Q_UNUSED(sender); // the commands act on the current key button
    KeyButton* current = currentKeyButton();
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
                                               QStringLiteral("Out of Macros!"), platform::Icon::None);
            }
        }
        if (current->macro() > 0)
            storeMacroKey(*this, *current, true);
    }
    gridToImage();
}

} // namespace tavrix
