#include "editor/TableTypeDialog.h"

#include "document/ConversionLosses.h"
#include "document/HeaderBlock.h"
#include "platform/DialogRunner.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include "editor/ChipList.h"
#include "editor/DialogButtons.h"
#include "keys/DialogLook.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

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

TableTypeDialog::TableTypeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TableTypeDialog"));
    setFixedDialogFlags(*this);
    m_tavrixSelection = makeChipList(this);
    // The one change of matrix a conversion makes (TypeConversion.cpp).
    m_matrixNote = new QLabel(
        QStringLiteral("Pentra and Quesk have no 8x8 matrix:\nan 8x8 table becomes 16x8."), this);
    m_matrixNote->setObjectName(QStringLiteral("MatrixNote"));
    m_okButton = makeDialogButton(*this, "OK");
    m_okButton->setDefault(true);
    m_cancelButton = makeDialogButton(*this, "Cancel");
    layOutDialog(*this, {m_tavrixSelection, m_matrixNote}, m_okButton, m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, &TableTypeDialog::acceptChip);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TableTypeDialog::selectChip(Chip chip) {
    m_tavrixSelection->setCurrentIndex(chip);
}

void TableTypeDialog::acceptChip() {
    m_chosenChip = static_cast<Chip>(m_tavrixSelection->currentIndex());
    accept();
}

std::optional<Chip> askConversionTarget(QWidget* parent, const KeyTable& table) {
    const Chip current = table.tableType.chip;
    TableTypeDialog dialog(parent);
    dialog.selectChip(current);
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const Chip chosen = dialog.chosenChip();
    if (chosen == current || !acceptLosses(parent, table, chosen))
        return std::nullopt;
    return chosen;
}

} // namespace tavrix
