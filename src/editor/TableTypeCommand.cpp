#include "KeyTableMain.h"

#include "ConvDialog.h"
#include "DialogRunner.h"

namespace tavrix {

// Options, Change table type: OK with the current chip, Cancel and a refused
// conversion leave the table as it is.
void TKeyMain::ChangeTableType1Click() {
    if (!Document_.Loaded())
        return;
    const TTavrixChip current = Document_.Table().TableType.Chip;
    TConvDialogForm dialog(this);
    dialog.SelectChip(current);
    if (Ui::Dialogs().Exec(dialog) != QDialog::Accepted || dialog.ChosenChip() == current)
        return;
    if (Document_.ConvertTo(dialog.ChosenChip()))
        ShowLoadedTable();
}

} // namespace tavrix
