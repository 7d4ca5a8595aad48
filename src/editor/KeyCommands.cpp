#include "KeyTableMain.h"

#include "MacroSelect.h"
#include "MessageBoxes.h"
#include "SelKeyDialog.h"
#include "TavrixButton.h"

#include <QTabWidget>

#include <algorithm>

namespace tavrix {

namespace {

constexpr std::uint16_t FN1Code = 0xFF;
constexpr std::uint16_t FN2Code = 0xFE;

bool IsFnCode(std::uint16_t usage) {
    return usage == FN1Code || usage == FN2Code;
}

bool HasMacros(TTavrixChip chip) {
    return chip == txcPentra || chip == txcQuesk;
}

int FirstPageOfChip(int page) {
    return page - PageLevel(page);
}

struct TPosition {
    int Row = 0;
    int Column = 0;
};

// The row and column of `button` on its own page, searched within `rows` x
// `columns`, rows first; empty when the button is not there.
std::optional<TPosition> FindPosition(TKeyMain& main, const TTavrixButton& button, int rows,
                                      int columns) {
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            if (main.KeyButton(row, column, button.Tag()) == &button)
                return TPosition{row, column};
    return std::nullopt;
}

// The Normal, FN1 and FN2 buttons at one matrix position of the chip of `page`.
std::array<TTavrixButton*, MaxLevels> PositionButtons(TKeyMain& main, int page, TPosition at) {
    const int first = FirstPageOfChip(page);
    return {main.KeyButton(at.Row, at.Column, first), main.KeyButton(at.Row, at.Column, first + 1),
            main.KeyButton(at.Row, at.Column, first + 2)};
}

// Writes the button's macro reference into the image and, when `force` is set
// or the macro is free, the button's mode and keys into the macro's slot; then
// reloads the grid, so every key that calls the macro shows its keys. A change
// of the image marks the table modified here, since the transfer that follows
// finds the macro bytes already in place and would not notice it.
void StoreMacroKey(TKeyMain& main, TTavrixButton& button, bool force) {
    TTableDocument& document = main.Document();
    TKeyTable& table = document.Table();
    const TTableType type = table.TableType;
    const int n = button.Macro();
    if (n < 1 || n > MaxMacros)
        return;
    const auto at = FindPosition(main, button, MatrixRows(type.Matrix), MatrixColumns(type.Matrix));
    if (!at)
        return;
    const auto offset = KeyOffset(type, PageLevel(button.Tag()), at->Row, at->Column);
    if (!offset)
        return;

    const TImage before = table.Bytes;
    table.Bytes[*offset] = MacroCode(n);
    if (force || !table.MacrosInUse[n - 1]) {
        table.MacrosInUse[n - 1] = true;
        const auto slot = table.Bytes.begin() + MacroSlotOffset(n);
        std::fill_n(slot, MacroSlotSize, std::uint8_t{0});
        slot[0] = button.Stable() ? 0 : 1;
        const int count = std::min(button.KeyCount(), MaxMacroKeys);
        for (int i = 0; i < count; ++i)
            slot[1 + i] = static_cast<std::uint8_t>(button.GetKey(i).Usage & 0xFF);
    }
    const int length = std::clamp(table.Length, 0, ImageSize);
    if (!std::equal(before.begin(), before.begin() + length, table.Bytes.begin()))
        document.SetModified(true);
    main.ImageToGrid();
}

// Puts the FN key `code` on all three levels of the current key's matrix
// position; asks first when another level there holds a key.
void AssignFnKey(TKeyMain& main, std::uint16_t code) {
    TTavrixButton* current = main.CurrentKeyButton();
    if (!current)
        return;
    const auto at = FindPosition(main, *current, MaxRows, MaxColumns);
    if (!at)
        return;
    TKeyEntry entry;
    FindKeyByUsage(code, entry);
    const auto position = PositionButtons(main, current->Tag(), *at);
    const bool taken = std::any_of(position.begin(), position.end(), [&](TTavrixButton* b) {
        return b != current && b->KeyCount() > 0;
    });
    if (taken && Ui::MessageBoxes().YesNo(
                     &main, QStringLiteral("Warning"),
                     QStringLiteral("Matrix position already assigned on other FN level\r\n"
                                    "Overwrite?"),
                     Ui::TIcon::Warning, Ui::TAnswer::No) != Ui::TAnswer::Yes)
        return;
    for (TTavrixButton* button : position) {
        main.ClearKeyButton(*button);
        button->AddKey(entry);
    }
    current->FocusNext();
    main.GridToImage();
}

} // namespace

void TKeyMain::SetFN11Click() {
    AssignFnKey(*this, FN1Code);
}

void TKeyMain::SetFN21Click() {
    AssignFnKey(*this, FN2Code);
}

void TKeyMain::Selectiondialog1Click() {
    TTavrixButton* current = CurrentKeyButton();
    if (!current)
        return;
    const TTableType type = Document_.Table().TableType;
    TKeyEntry entry;
    if (!ExecuteKeyDialog(*current, type.Chip, type.Matrix, entry))
        return;
    if (IsFnCode(entry.Usage))
        AssignFnKey(*this, entry.Usage);
    else
        current->AddKey(entry);
    KeyButtonClick(CurrentKeyButton());
    current->FocusNext();
}

void TKeyMain::SetMacro1Click() {
    TTavrixButton* current = CurrentKeyButton();
    if (!current)
        return;
    const TKeyTable& table = Document_.Table();
    const int count = MacroCount(table.TableType.Chip);
    TMacroSelectDialog dialog(this);
    if (dialog.Execute(table.Bytes, count, table.MacrosInUse) != 1)
        return;
    // OK with no line chosen changes nothing.
    const int n = dialog.SelectedMacro();
    if (n < 1 || n > count)
        return;
    current->SetMacro(n);
    StoreMacroKey(*this, *current, false);
}

void TKeyMain::Clear1Click() {
    TTavrixButton* current = CurrentKeyButton();
    if (!current)
        return;
    // An FN key stands on all three levels of its position; it goes from all.
    if (IsFnCode(current->GetKey(0).Usage)) {
        if (const auto at = FindPosition(*this, *current, MaxRows, MaxColumns))
            for (TTavrixButton* button : PositionButtons(*this, current->Tag(), *at))
                ClearKeyButton(*button);
    } else {
        ClearKeyButton(*current);
    }
    GridToImage();
}

void TKeyMain::ClearLevel1Click() {
    const TTavrixChip chip = Document_.Table().TableType.Chip;
    const int page = PageNumber(chip, std::max(0, ChipPages[chip]->currentIndex()));
    for (int row = 1; row <= MaxRows; ++row)
        for (int column = 1; column <= MaxColumns; ++column)
            ClearKeyButton(*KeyButton(row, column, page));
    KeyButton(1, 1, page)->setFocus(Qt::OtherFocusReason);
    GridToImage();
}

void TKeyMain::ClearAll1Click() {
    for (int chip = 0; chip < ChipCount; ++chip) {
        // A chip whose buttons were never made has nothing to clear.
        if (!GridBuilt[chip])
            continue;
        for (int level = 0; level < MaxLevels; ++level)
            for (int row = 1; row <= MaxRows; ++row)
                for (int column = 1; column <= MaxColumns; ++column)
                    ClearKeyButton(*KeyButtons[row][column][PageNumber(TTavrixChip(chip), level)]);
    }
    const TTavrixChip chip = Document_.Table().TableType.Chip;
    ChipPages[chip]->setCurrentIndex(0);
    KeyButton(1, 1, PageNumber(chip, 0))->setFocus(Qt::OtherFocusReason);
    GridToImage();
}

// Every grid button's click event, after a key, a macro dialog's OK or a
// click. In Pentra and Quesk tables a key of several codes becomes a macro:
// it takes the lowest free macro and stays a macro until it is cleared.
void TKeyMain::KeyButtonClick(TTavrixButton* sender) {
    Q_UNUSED(sender); // the commands act on the current key button
    TTavrixButton* current = CurrentKeyButton();
    if (!current)
        return;
    TKeyTable& table = Document_.Table();
    const TTavrixChip chip = table.TableType.Chip;
    if (HasMacros(chip)) {
        if (current->KeyCount() > 1 && current->Macro() == 0) {
            const auto begin = table.MacrosInUse.begin();
            const auto free = std::find(begin, begin + MacroCount(chip), false);
            if (free != begin + MacroCount(chip)) {
                current->SetMacro(static_cast<int>(free - begin) + 1);
            } else {
                current->ClearKeys();
                Ui::MessageBoxes().Information(this, Ui::ApplicationTitle(),
                                               QStringLiteral("Out of Macros!"), Ui::TIcon::None);
            }
        }
        if (current->Macro() > 0)
            StoreMacroKey(*this, *current, true);
    }
    GridToImage();
}

} // namespace tavrix
