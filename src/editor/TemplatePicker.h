#pragma once

// The templates File, New offers beside the table type: an empty table, or a
// start with keys and a layout; for the blank grid its rows and columns,
// as many as the chosen matrix has.

#include "document/TableTypes.h"
#include "templates/TableTemplate.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QSpinBox;

namespace tavrix {

class TemplatePicker : public QWidget {
    Q_OBJECT

public:
    explicit TemplatePicker(QWidget* parent = nullptr);

    // The template chosen, null for an empty table.
    const TableTemplate* current() const;
    // The grid's rows and columns go as far as `matrix` does.
    void setMatrix(Matrix matrix);
    // The chosen template made for `type`: nullopt for an empty table, or
    // with `why` set when its keys do not fit the type.
    std::optional<TableTemplate> chosenFor(TableType type, QString& why) const;

signals:
    // A template was chosen; its type is the one to offer.
    void templateChosen(TableType type);

private:
    void follow();

    std::vector<TableTemplate> m_templates;
    QListWidget* m_list;
    QLabel* m_description;
    QWidget* m_gridSize;
    QSpinBox* m_rows;
    QSpinBox* m_columns;
};

} // namespace tavrix
