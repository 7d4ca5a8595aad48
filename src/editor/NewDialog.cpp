/*
 * Builds a fixed-size dialog for choosing a table type and keeps its controls consistent with one
 * another. Choosing a chip runs TavrixSelectionSelect, which re-enables the matrices and Combo and
 * then withdraws what that chip lacks; selecting a matrix runs that button's own handler. Because
 * the chip rules may switch the matrix themselves, those handlers can also run in the middle of
 * TavrixSelectionSelect, whose result depends on the order of its steps. OKClick turns the final
 * state of the controls into ChosenType_.
 */
#include "NewDialog.h"

#include "ChipList.h"
#include "DialogLook.h"
#include "TavrixDialogLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace tavrix {

namespace {

// Radio buttons with the same parent exclude each other by Qt's default, so giving all three
// matrices the dialog as parent is what keeps just one selected.
QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text, int top) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setGeometry(72, top, 105, 17);
    return radio;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, const QString& hint,
                     int top) {
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setGeometry(72, top, 113, 17);
    check->setToolTip(hint);
    return check;
}

// A handler runs when its radio button becomes selected, whether by the user
// or by another handler.
void OnSelected(QRadioButton* radio, TNewDialogForm* dialog, void (TNewDialogForm::*handler)()) {
    // The button that loses the selection emits toggled too, with false; ignoring it leaves one
    // handler run for each change of matrix.
    QObject::connect(radio, &QRadioButton::toggled, dialog, [dialog, handler](bool selected) {
        if (selected)
            (dialog->*handler)();
    });
}

} // namespace

TNewDialogForm::TNewDialogForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NewDialogForm"));
    SetFixedDialogFrame(*this, 250, 210);

    TavrixSelection = MakeChipList(this);
    Matrix8x8 = MakeRadio(this, "Matrix8x8", QStringLiteral("8 x 8 Matrix"), 40);
    Matrix16x8 = MakeRadio(this, "Matrix16x8", QStringLiteral("16 x 8 Matrix"), 64);
    Matrix20x12 = MakeRadio(this, "Matrix20x12", QStringLiteral("20 x 12 Matrix"), 88);
    Matrix8x8->setChecked(true);
    ComboChk = MakeCheck(this, "ComboChk", QStringLiteral("Combo"),
                         QStringLiteral("mouse buttons assignable"), 120);
    // Offered by the form but never enabled or read.
    MultimediaChk = MakeCheck(this, "MultimediaChk", QStringLiteral("Multimedia"),
                              QStringLiteral("Multimedia keys assignable"), 144);
    MultimediaChk->setEnabled(false);
    OK = MakeDialogButton(*this, "OK", 32, 176);
    OK->setDefault(true);
    Cancel = MakeDialogButton(*this, "Cancel", 136, 176);

    setTabOrder(TavrixSelection, OK);
    setTabOrder(OK, Cancel);
    setTabOrder(Cancel, Matrix8x8);
    setTabOrder(Matrix8x8, Matrix16x8);
    setTabOrder(Matrix16x8, Matrix20x12);
    setTabOrder(Matrix20x12, ComboChk);
    setTabOrder(ComboChk, MultimediaChk);

    // activated reports the user's choice even when the same chip is picked again, so that also
    // clears Combo.
    connect(TavrixSelection, &QComboBox::activated, this, &TNewDialogForm::TavrixSelectionSelect);
    OnSelected(Matrix8x8, this, &TNewDialogForm::Matrix8x8Click);
    OnSelected(Matrix16x8, this, &TNewDialogForm::Matrix16x8Click);
    OnSelected(Matrix20x12, this, &TNewDialogForm::Matrix20x12Click);
    connect(OK, &QPushButton::clicked, this, &TNewDialogForm::OKClick);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TNewDialogForm::TavrixSelectionSelect() {
    Matrix8x8->setEnabled(true);
    Matrix16x8->setEnabled(true);
    Matrix20x12->setEnabled(true);
    ComboChk->setEnabled(true);
    ComboChk->setChecked(false);
    switch (TavrixSelection->currentIndex()) {
    case txcPentra:
    case txcQuesk:
        // These chips have no 8 x 8 tables.
        if (Matrix8x8->isChecked())
            Matrix16x8->setChecked(true);
        Matrix8x8->setEnabled(false);
        break;
    case txcMirsk:
        // Mirsk tables are 8 x 8 only, without mouse buttons.
        Matrix8x8->setChecked(true);
        // Checking Matrix8x8 can run Matrix8x8Click, which enables Matrix20x12 and Combo, so the
        // disabling has to come after it.
        Matrix16x8->setEnabled(false);
        Matrix20x12->setEnabled(false);
        ComboChk->setEnabled(false);
        break;
    default:
        break;
    }
    // When 20 x 12 stays selected no toggled signal comes, yet Combo was enabled above; the direct
    // call turns it off again.
    if (Matrix20x12->isChecked())
        Matrix20x12Click();
}

void TNewDialogForm::Matrix8x8Click() {
    Matrix20x12->setEnabled(true);
    ComboChk->setEnabled(true);
}

void TNewDialogForm::Matrix16x8Click() {
    Matrix20x12->setEnabled(true);
    ComboChk->setEnabled(true);
}

// No 20 x 12 table takes mouse buttons.
void TNewDialogForm::Matrix20x12Click() {
    ComboChk->setEnabled(false);
    // A disabled box keeps its check mark, and OKClick reads the mark alone.
    ComboChk->setChecked(false);
}

void TNewDialogForm::OKClick() {
    // The list index is cast straight to the chip, so the list's entries must stand in the order
    // of TTavrixChip.
    ChosenType_.Chip = static_cast<TTavrixChip>(TavrixSelection->currentIndex());
    ChosenType_.Matrix =
        Matrix8x8->isChecked() ? txm8x8 : (Matrix16x8->isChecked() ? txm16x8 : txm20x12);
    ChosenType_.Combo = ComboChk->isChecked();
    accept();
}

} // namespace tavrix
