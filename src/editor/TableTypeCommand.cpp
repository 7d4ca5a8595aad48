#include "editor/MainWindow.h"

#include "document/ConversionLosses.h"
#include "document/HeaderBlock.h"
#include "editor/TableTypeDialog.h"
#include "platform/DialogRunner.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

namespace tavrix {

namespace {

// Names what the conversion to `target` will not carry over and asks whether
// to go on; true at once when nothing is lost.
bool acceptLosses(QWidget* parent, const KeyTable& table, Chip target) {
    const std::vector<std::string> losses = conversionLosses(table, target);
    if (losses.empty())
        return true;
    std::string text =
        "This table does not carry over to " + std::string(chipNames[target]) + " unchanged:\r\n";
    for (const std::string& loss : losses)
        text += "\r\n" + loss;
    return platform::messageBoxes().confirm(parent, platform::applicationTitle(),
                                            platform::fromCoreText(text), platform::Icon::Warning,
                                            QStringLiteral("Convert"));
}

} // namespace

// Options, Change table type: OK with the current chip, Cancel, Cancel in the
// question about what the conversion loses, and a refused conversion leave the
// table as it is.
void MainWindow::changeTableType() {
    if (!document().loaded())
        return;
    const Chip current = document().table().tableType.chip;
    TableTypeDialog dialog(this);
    dialog.selectChip(current);
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return;
    const Chip chosen = dialog.chosenChip();
    if (chosen == current || !acceptLosses(this, document().table(), chosen))
        return;
    m_editor->recordStep(tr("Change Table Type"), [&] {
        if (document().convertTo(chosen))
            showLoadedTable();
    });
}

} // namespace tavrix
