/*
 * Runs a small modal form whose list index stands for the chip: SelectChip sets it before the
 * dialog is shown, and OKClick reads it back.
 */
#include "ConvDialog.h"

#include "ChipList.h"
#include "DialogLook.h"
#include "TavrixDialogLook.h"

#include <QComboBox>
#include <QPushButton>

namespace tavrix {

TConvDialogForm::TConvDialogForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ConvDialogForm"));
    SetFixedDialogFrame(*this, 250, 76);
    TavrixSelection = MakeChipList(this);
    OK = MakeDialogButton(*this, "OK", 32, 40);
    OK->setDefault(true);
    Cancel = MakeDialogButton(*this, "Cancel", 136, 40);
    connect(OK, &QPushButton::clicked, this, &TConvDialogForm::OKClick);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TConvDialogForm::SelectChip(TTavrixChip chip) {
    TavrixSelection->setCurrentIndex(chip);
}

void TConvDialogForm::OKClick() {
    // The cast holds only while the list's order matches the enum's values. The choice is stored
    // before accept() ends the dialog.
    ChosenChip_ = static_cast<TTavrixChip>(TavrixSelection->currentIndex());
    accept();
}

} // namespace tavrix
