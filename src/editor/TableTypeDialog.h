#pragma once

// Asks for the type a table is to be converted to: chip, matrix and Combo.

#include "document/KeyTable.h"
#include "document/TableTypes.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tavrix {

class TableTypeDialog : public QDialog {
    Q_OBJECT

public:
    explicit TableTypeDialog(QWidget* parent = nullptr);

    // The type of the table to convert: the lists open on it, and what no
    // conversion of it can make is disabled with the reason beside it.
    void setCurrentType(TableType current);
    // Picks `chip` as the user does, with the matrix and Combo that a change
    // of chip alone would give.
    void selectChip(Chip chip);
    // Set by OK; read them only when the dialog was accepted.
    Chip chosenChip() const { return m_chosenType.chip; }
    TableType chosenType() const { return m_chosenType; }

    void acceptChip();

private:
    Chip shownChip() const;
    Matrix shownMatrix() const;
    void followChip();
    void followMatrix();

    TableType m_current;
    QComboBox* m_chips;
    QLabel* m_chipReason;
    QComboBox* m_matrices;
    QLabel* m_matrixReason;
    QLabel* m_matrixNote;
    QCheckBox* m_combo;
    QLabel* m_comboReason;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    TableType m_chosenType;
};

// The type the user converts `table` to, once told what the conversion will
// not carry over; nothing for Cancel, for the table's own type, or when the
// user keeps the table as it is.
std::optional<TableType> askConversionTarget(QWidget* parent, const KeyTable& table);

} // namespace tavrix
