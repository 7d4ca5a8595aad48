#include "editor/ComparisonDock.h"

#include "document/HeaderBlock.h"
#include "document/TableKeys.h"
#include "keys/KeyButton.h"
#include "platform/FocusRing.h"
#include "platform/LocalPath.h"
#include "platform/MessageBoxReporter.h"

#include <QAction>
#include <QListWidget>

namespace tavrix {
namespace {

// Where a line's key sits, kept with the line.
constexpr int positionRole = Qt::UserRole;

QListWidgetItem* addLine(QListWidget* list, const QString& line) {
    return new QListWidgetItem(line, list);
}

// "A → L-Ctrl", "only in b.asm: Esc", in the words the keys' tooltips use:
// the tool's diff keeps its own wording for the scripts that read it.
template <typename Item, typename Text>
QString changeText(const std::optional<Item>& before, const std::optional<Item>& after,
                   const QString& a, const QString& b, Text text) {
    if (before && after)
        //: What the compared table holds, then what the open one holds
        return ComparisonDock::tr("%1 \u2192 %2").arg(text(*before), text(*after));
    //: %1 is a table's name, %2 what only it holds
    return ComparisonDock::tr("only in %1: %2")
        .arg(before ? a : b, text(before ? *before : *after));
}

QString macroText(const MacroKeys& macro, bool modes) {
    if (!macro.inUse)
        return ComparisonDock::tr("unused");
    const QString keys = KeyButton::keysInWords(
        PositionKeys{std::vector<std::uint16_t>(macro.keys.begin(), macro.keys.end())});
    if (!modes)
        return keys;
    //: %1 is the macro's keys
    return macro.stable ? ComparisonDock::tr("%1 (stable)").arg(keys)
                        : ComparisonDock::tr("%1 (typing)").arg(keys);
}

QString typeText(const std::optional<TableType>& type) {
    return type ? platform::fromCoreText(tableTypeName(*type)) : ComparisonDock::tr("no table");
}

QString layoutText(const std::string& layout) {
    return layout.empty() ? ComparisonDock::tr("none") : platform::fromLocalPath(layout);
}

} // namespace

ComparisonDock::ComparisonDock(QWidget* parent)
    : EditorDock(tr("Differences"), tr("&Differences"), parent) {
    setObjectName(QStringLiteral("comparisonDock"));
    toggleViewAction()->setStatusTip(
        tr("Show or close the list of what differs from the compared table"));
    m_list = new QListWidget;
    platform::showFocusRing(*m_list);
    m_list->setObjectName(QStringLiteral("differences"));
    m_list->setAccessibleName(tr("Differences"));
    setWidget(m_list);
    connect(m_list, &QListWidget::itemActivated, this, &ComparisonDock::choose);
    connect(m_list, &QListWidget::itemClicked, this, &ComparisonDock::choose);
}

void ComparisonDock::showDifferences(const TableDiff& diff, const QString& comparedName,
                                     const QString& openName) {
    setWindowTitle(tr("Differences from %1").arg(comparedName));
    m_list->clear();
    for (const PositionDifference& change : diff.positions)
        //: %1 is where the key is, %2 how it differs
        addLine(m_list,
                tr("%1: %2").arg(KeyButton::positionInWords(change.at),
                                 changeText(change.before, change.after, comparedName, openName,
                                            [](const PositionKeys& keys) {
                                                return KeyButton::keysInWords(keys);
                                            })))
            ->setData(positionRole, QVariant::fromValue(QList<int>{change.at.level, change.at.row,
                                                                   change.at.column}));
    for (const MacroDifference& change : diff.macros) {
        // The mode shows where it is all that differs, or part of it.
        const bool modes = change.before && change.after && change.before->inUse &&
                           change.after->inUse && change.before->stable != change.after->stable;
        //: %1 is the macro's number, %2 how it differs
        addLine(m_list, tr("macro %1: %2")
                            .arg(change.number)
                            .arg(changeText(change.before, change.after, comparedName, openName,
                                            [modes](const MacroKeys& macro) {
                                                return macroText(macro, modes);
                                            })));
    }
    if (diff.typeDiffers())
        addLine(
            m_list,
            tr("type: %1")
                .arg(tr("%1 \u2192 %2").arg(typeText(diff.typeBefore), typeText(diff.typeAfter))));
    if (diff.layoutDiffers())
        addLine(m_list,
                tr("layout: %1")
                    .arg(tr("%1 \u2192 %2")
                             .arg(layoutText(diff.layoutBefore), layoutText(diff.layoutAfter))));
    if (diff.empty())
        addLine(m_list, tr("The keys, macros, type and layout are alike."))
            ->setFlags(Qt::NoItemFlags);
}

void ComparisonDock::choose(QListWidgetItem* item) {
    // A line without data yields an empty list, so its size is 0 and nothing is emitted.
    const QList<int> at = item ? item->data(positionRole).value<QList<int>>() : QList<int>();
    if (at.size() == 3)
        emit positionChosen(KeyPosition{at[0], at[1], at[2]});
}

} // namespace tavrix
