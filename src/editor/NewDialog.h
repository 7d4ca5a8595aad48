#pragma once

// Asks for a complete table type (chip, matrix, Combo) and offers only the
// combinations that exist. The caller sets the title.

#include "TableTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace tavrix {

class TNewDialogForm : public QDialog {
    Q_OBJECT

public:
    explicit TNewDialogForm(QWidget* parent = nullptr);

    // Set by OK; read it only when the dialog was accepted.
    TTableType ChosenType() const { return ChosenType_; }

    // The handlers of the controls, run by the user's choices.
    void TavrixSelectionSelect();
    void Matrix8x8Click();
    void Matrix16x8Click();
    void Matrix20x12Click();
    void OKClick();

private:
    QComboBox* TavrixSelection;
    QRadioButton* Matrix8x8;
    QRadioButton* Matrix16x8;
    QRadioButton* Matrix20x12;
    QCheckBox* ComboChk;
    QCheckBox* MultimediaChk;
    QPushButton* OK;
    QPushButton* Cancel;
    TTableType ChosenType_;
};

} // namespace tavrix
