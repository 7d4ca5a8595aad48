#include "editor/MainWindow.h"

#include "editor/TableTypeDialog.h"
#include "platform/DialogRunner.h"

namespace tavrix {

// Options, Change table type: OK with the current chip, Cancel and a refused
// conversion leave the table as it is.
void MainWindow::changeTableType() {
    if (!m_document.loaded())
        return;
    const Chip current = m_document.table().tableType.chip;
    TableTypeDialog dialog(this);
    dialog.selectChip(current);
    if (platform::dialogs().exec(dialog) != QDialog::Accepted || dialog.chosenChip() == current)
        return;
    if (m_document.convertTo(dialog.chosenChip()))
        showLoadedTable();
}

} // namespace tavrix
