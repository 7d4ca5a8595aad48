#include "editor/TableTypeDialog.h"

#include "editor/ChipList.h"
#include "editor/DialogButtons.h"
#include "keys/DialogLook.h"

#include <QComboBox>
#include <QPushButton>

namespace tavrix {

TableTypeDialog::TableTypeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TableTypeDialog"));
    setFixedDialogFlags(*this);
    tavrixSelection = makeChipList(this);
    okButton = makeDialogButton(*this, "OK");
    okButton->setDefault(true);
    cancelButton = makeDialogButton(*this, "Cancel");
    layOutDialog(*this, {tavrixSelection}, okButton, cancelButton);
    connect(okButton, &QPushButton::clicked, this, &TableTypeDialog::acceptChip);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TableTypeDialog::selectChip(Chip chip) {
    tavrixSelection->setCurrentIndex(chip);
}

void TableTypeDialog::acceptChip() {
    m_chosenChip = static_cast<Chip>(tavrixSelection->currentIndex());
    accept();
}

} // namespace tavrix
