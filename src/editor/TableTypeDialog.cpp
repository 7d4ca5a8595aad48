#include "editor/TableTypeDialog.h"

#include "editor/ChipList.h"
#include "editor/DialogButtons.h"
#include "keys/DialogLook.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tavrix {

TableTypeDialog::TableTypeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TableTypeDialog"));
    setFixedDialogFlags(*this);
    tavrixSelection = makeChipList(this);
    // The one change of matrix a conversion makes (TypeConversion.cpp).
    matrixNote = new QLabel(
        QStringLiteral("Pentra and Quesk have no 8x8 matrix:\nan 8x8 table becomes 16x8."), this);
    matrixNote->setObjectName(QStringLiteral("MatrixNote"));
    okButton = makeDialogButton(*this, "OK");
    okButton->setDefault(true);
    cancelButton = makeDialogButton(*this, "Cancel");
    layOutDialog(*this, {tavrixSelection, matrixNote}, okButton, cancelButton);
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
