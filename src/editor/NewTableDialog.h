#pragma once

// Asks for a complete table type (chip, matrix, Combo) and offers only the
// combinations that exist. The caller sets the title.

#include "document/TableTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace tavrix {

class NewTableDialog : public QDialog {
    Q_OBJECT

public:
    explicit NewTableDialog(QWidget* parent = nullptr);

    // Set by OK; read it only when the dialog was accepted.
    TableType chosenType() const { return m_chosenType; }

private slots:
    // The matrices and Combo the chosen chip allows.
    void applyChip();
    // Combo where the chip and matrix allow it.
    void updateCombo();
    void acceptType();

private:
    Chip selectedChip() const;
    Matrix selectedMatrix() const;

    QComboBox* m_chipList;
    QRadioButton* matrix8x8;
    QRadioButton* matrix16x8;
    QRadioButton* matrix20x12;
    QCheckBox* m_comboCheck;
    QCheckBox* m_multimediaCheck;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    TableType m_chosenType;
};

} // namespace tavrix
