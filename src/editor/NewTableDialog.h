#pragma once

// Asks for a complete table type (chip, matrix, Combo) and offers only the
// combinations that exist; for File, New also the templates to start from.
// The caller sets the title.

#include "document/TableTypes.h"
#include "templates/TableTemplate.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace tavrix {

class TemplatePicker;

class NewTableDialog : public QDialog {
    Q_OBJECT

public:
    // `offerTemplates`: the list of templates beside the type.
    explicit NewTableDialog(QWidget* parent = nullptr, bool offerTemplates = false);

    // Set by OK; read them only when the dialog was accepted.
    TableType chosenType() const { return m_chosenType; }
    // The template made for the chosen type; none for an empty table.
    const std::optional<TableTemplate>& chosenTemplate() const { return m_chosenTemplate; }

private slots:
    // The matrices and Combo the chosen chip allows.
    void applyChip();
    // Combo where the chip and matrix allow it.
    void updateCombo();
    void acceptType();

private:
    Chip selectedChip() const;
    Matrix selectedMatrix() const;
    // The choices set to `type`, as the user would set them.
    void selectType(TableType type);

    QComboBox* m_chipList;
    QRadioButton* matrix8x8;
    QRadioButton* matrix16x8;
    QRadioButton* matrix20x12;
    QCheckBox* m_comboCheck;
    QCheckBox* m_multimediaCheck;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    TemplatePicker* m_templates = nullptr;
    TableType m_chosenType;
    std::optional<TableTemplate> m_chosenTemplate;
};

} // namespace tavrix
