#pragma once

// Asks for the chip a table is to be converted to.

#include "document/KeyTable.h"
#include "document/TableTypes.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace tavrix {

class TableTypeDialog : public QDialog {
    Q_OBJECT

public:
    explicit TableTypeDialog(QWidget* parent = nullptr);

    // The caller preselects the table's current chip.
    void selectChip(Chip chip);
    // Set by OK; read it only when the dialog was accepted.
    Chip chosenChip() const { return m_chosenChip; }

    void acceptChip();

private:
    QComboBox* m_tavrixSelection;
    QLabel* m_matrixNote;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    Chip m_chosenChip = Chip::Bevra;
};

// The chip the user converts `table` to, once told what the conversion will
// not carry over; nothing for Cancel, for the table's own chip, or when the
// user keeps the table as it is.
std::optional<Chip> askConversionTarget(QWidget* parent, const KeyTable& table);

} // namespace tavrix
