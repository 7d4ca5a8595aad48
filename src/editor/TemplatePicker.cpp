#include "editor/TemplatePicker.h"

#include "platform/FocusRing.h"
#include "platform/MessageBoxReporter.h"
#include "templates/TemplateFiles.h"
#include "templates/TemplateFolders.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrix {

namespace {

QSpinBox* makeSize(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* size = new QSpinBox(parent);
    size->setObjectName(QString::fromLatin1(name));
    size->setAccessibleName(accessibleName);
    // Its text field takes the focus, and is what a screen reader names.
    if (auto* field = size->findChild<QLineEdit*>())
        field->setAccessibleName(accessibleName);
    size->setRange(1, 8);
    size->setValue(4);
    return size;
}

} // namespace

TemplatePicker::TemplatePicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TemplatePicker"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("TemplateList"));
    m_list->setAccessibleName(tr("Start from"));
    platform::showFocusRing(*m_list);
    auto* label = new QLabel(tr("&Start from:"), this);
    label->setBuddy(m_list);

    //: The first choice of File, New: a table without keys or layout
    m_list->addItem(tr("Empty table"));
    const std::vector<std::string> folders = templateFolders();
    const std::vector<std::string> languages = templateLanguages();
    std::vector<std::string> names = templateNames(folders);
    // The blank grid comes last, after the shapes with keys.
    std::stable_partition(names.begin(), names.end(),
                          [](const std::string& name) { return name != gridListName; });
    for (const std::string& name : names) {
        std::string error;
        // The grid is loaded at its smallest and made for its size on OK.
        const bool grid = name == gridListName;
        std::optional<TableTemplate> found = loadTemplate(folders, grid ? "grid-1x1" : name, error);
        if (!found)
            continue; // a broken file of the installation offers nothing
        const QString description = QString::fromStdString(found->description(languages));
        auto* item =
            new QListWidgetItem(grid ? tr("Blank grid") : QString::fromStdString(name), m_list);
        item->setToolTip(description);
        item->setData(Qt::AccessibleDescriptionRole, description);
        item->setData(Qt::UserRole, static_cast<int>(m_templates.size()));
        m_templates.push_back(std::move(*found));
    }
    m_list->setMinimumHeight(m_list->sizeHintForRow(0) * 8 + 2 * m_list->frameWidth());

    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("TemplateDescription"));
    m_description->setWordWrap(true);
    m_description->setMinimumWidth(m_list->fontMetrics().averageCharWidth() * 36);
    // Room for three lines, so that the dialog keeps its size.
    m_description->setMinimumHeight(m_description->fontMetrics().lineSpacing() * 3);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_gridSize = new QWidget(this);
    m_rows = makeSize(m_gridSize, "GridRows", tr("Grid rows"));
    m_columns = makeSize(m_gridSize, "GridColumns", tr("Grid columns"));
    auto* sizes = new QFormLayout(m_gridSize);
    sizes->setContentsMargins(0, 0, 0, 0);
    sizes->addRow(tr("&Rows:"), m_rows);
    sizes->addRow(tr("Col&umns:"), m_columns);
    m_gridSize->setEnabled(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label);
    column->addWidget(m_list);
    column->addWidget(m_description);
    column->addWidget(m_gridSize);
    setTabOrder(m_list, m_rows);
    setTabOrder(m_rows, m_columns);

    m_list->setCurrentRow(0);
    follow();
    connect(m_list, &QListWidget::currentRowChanged, this, &TemplatePicker::follow);
}

const TableTemplate* TemplatePicker::current() const {
    const QListWidgetItem* item = m_list->currentItem();
    if (!item || !item->data(Qt::UserRole).isValid())
        return nullptr;
    return &m_templates.at(static_cast<std::size_t>(item->data(Qt::UserRole).toInt()));
}

void TemplatePicker::follow() {
    const TableTemplate* chosen = current();
    m_gridSize->setEnabled(chosen && chosen->grid);
    const QListWidgetItem* item = m_list->currentItem();
    m_description->setText(chosen && item ? item->toolTip()
                                          : tr("A table without keys, shown in its matrix grid."));
    if (chosen)
        emit templateChosen(chosen->type);
}

void TemplatePicker::setMatrix(Matrix matrix) {
    m_rows->setMaximum(matrixRows(matrix));
    m_columns->setMaximum(matrixColumns(matrix));
}

std::optional<TableTemplate> TemplatePicker::chosenFor(TableType type, QString& why) const {
    const TableTemplate* chosen = current();
    if (!chosen)
        return std::nullopt;
    std::optional<TableTemplate> made = *chosen;
    std::string problem;
    if (chosen->grid)
        made = sizedGrid(*chosen, m_rows->value(), m_columns->value(), problem);
    if (made) {
        made->type = type;
        problem = templateMisfit(*made, type);
    }
    why = platform::fromCoreText(problem);
    return why.isEmpty() ? made : std::nullopt;
}

} // namespace tavrix
