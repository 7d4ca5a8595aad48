#include "editor/ComparisonDock.h"

#include "platform/MessageBoxReporter.h"
#include "vocabulary/TableDiffText.h"

#include <QAction>
#include <QListWidget>

namespace tavrix {
namespace {

// Where a line's key sits, kept with the line.
constexpr int positionRole = Qt::UserRole;

QListWidgetItem* addLine(QListWidget* list, const std::string& line) {
    return new QListWidgetItem(platform::fromCoreText(line), list);
}

} // namespace

ComparisonDock::ComparisonDock(QWidget* parent) : EditorDock(tr("Differences"), tr("&Differences"), parent) {
    setObjectName(QStringLiteral("comparisonDock"));
    toggleViewAction()->setStatusTip(tr("Show or close the list of what differs from the compared table"));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("differences"));
    m_list->setAccessibleName(tr("Differences"));
    setWidget(m_list);
    connect(m_list, &QListWidget::itemActivated, this, &ComparisonDock::choose);
    connect(m_list, &QListWidget::itemClicked, this, &ComparisonDock::choose);
}

void ComparisonDock::showDifferences(const TableDiff& diff, const QString& comparedName,
                                     const QString& openName) {
    const std::string a = comparedName.toStdString();
    const std::string b = openName.toStdString();
    setWindowTitle(tr("Differences from %1").arg(comparedName));
    m_list->clear();
    for (const PositionDifference& change : diff.positions)
        addLine(m_list, positionChangeLine(change, a, b))
            ->setData(positionRole, QVariant::fromValue(QList<int>{change.at.level, change.at.row,
                                                                   change.at.column}));
    for (const MacroDifference& change : diff.macros)
        addLine(m_list, macroChangeLine(change, a, b));
    for (const std::string& line : headerChangeLines(diff))
        addLine(m_list, line);
    if (diff.empty())
        addLine(m_list, tr("The keys, macros, type and layout are alike.").toStdString())
            ->setFlags(Qt::NoItemFlags);
}

void ComparisonDock::choose(QListWidgetItem* item) {
    const QList<int> at = item ? item->data(positionRole).value<QList<int>>() : QList<int>();
    if (at.size() == 3)
        emit positionChosen(KeyPosition{at[0], at[1], at[2]});
}

} // namespace tavrix
