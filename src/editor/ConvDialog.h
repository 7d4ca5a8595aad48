#pragma once

// Asks for the chip a table is to be converted to.

#include "TableTypes.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace tavrix {

class TConvDialogForm : public QDialog {
    Q_OBJECT

public:
    explicit TConvDialogForm(QWidget* parent = nullptr);

    // The caller preselects the table's current chip.
    void SelectChip(TTavrixChip chip);
    // Set by OK; read it only when the dialog was accepted.
    TTavrixChip ChosenChip() const { return ChosenChip_; }

    void OKClick();

private:
    QComboBox* TavrixSelection;
    QPushButton* OK;
    QPushButton* Cancel;
    TTavrixChip ChosenChip_ = txcBevra;
};

} // namespace tavrix
