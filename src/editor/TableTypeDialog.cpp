#include "editor/TableTypeDialog.h"

#include "editor/ChipList.h"
#include "editor/DialogButtons.h"
#include "keys/DialogLook.h"

#include <QComboBox>
#include <QPushButton>

namespace tavrix {

TableTypeDialog::TableTypeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TableTypeDialog"));
    setFixedDialogFrame(*this, 250, 76);
    tavrixSelection = makeChipList(this);
    okButton = makeDialogButton(*this, "OK", 32, 40);
    okButton->setDefault(true);
    cancelButton = makeDialogButton(*this, "Cancel", 136, 40);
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
