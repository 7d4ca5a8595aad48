/*
 * Collects the texts of a widget tree into a list that a test can search or check. of() walks all
 * descendants of the root and then its actions, and both walks feed the add() overloads, which
 * drop blank texts and label the rest with class, object name and kind. The label of a push button
 * called ok reads "QPushButton ok text".
 */
#pragma once

// Every text a window shows or reads aloud: titles, labels, buttons, menus,
// tabs, list and combo box items, tool tips, placeholders and accessible
// names, each with where it stands.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace tavrix::test {

struct ShownText {
    std::string where;
    QString text;
};

class ShownTexts {
public:
    // findChildren() goes down the whole tree but leaves out the root, so the root itself gives
    // its window title and nothing more.
    std::vector<ShownText> of(const QWidget& root) {
        add(root, "title", root.windowTitle());
        for (const QWidget* widget : root.findChildren<QWidget*>())
            addWidget(*widget);
        for (const QAction* action : root.findChildren<QAction*>()) {
            const std::string where = "action " + action->objectName().toStdString();
            add(where, "text", action->text());
            // Qt derives an action's tool tip from its text when none is set. Comparing without
            // the "&" keeps "&Open" with the tool tip "Open" from being listed twice.
            if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
                add(where, "tool tip", action->toolTip());
            add(where, "status tip", action->statusTip());
        }
        // Moving empties the member, so a second call starts with a new list.
        return std::move(m_texts);
    }

private:
    void add(const std::string& where, const char* what, const QString& text) {
        // Trimming serves the test for blankness; the text is stored with its spaces.
        if (!text.trimmed().isEmpty())
            m_texts.push_back({where + " " + what, text});
    }
    void add(const QWidget& widget, const char* what, const QString& text) {
        add(std::string(widget.metaObject()->className()) + " " +
                widget.objectName().toStdString(),
            what, text);
    }

    void addWidget(const QWidget& widget) {
        add(widget, "accessible name", widget.accessibleName());
        add(widget, "accessible description", widget.accessibleDescription());
        add(widget, "tool tip", widget.toolTip());
        // A docked QDockWidget is no window of its own, yet it shows its window title, so it is
        // asked for by class.
        if (widget.isWindow() || qobject_cast<const QDockWidget*>(&widget))
            add(widget, "title", widget.windowTitle());
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            add(widget, "text", label->text());
        // The keys of an on-screen keyboard show their captions, which follow
        // the legend setting, not the language.
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
            button && !button->property("keyCode").isValid())
            add(widget, "text", button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
            add(widget, "title", box->title());
        if (const auto* menu = qobject_cast<const QMenu*>(&widget))
            add(widget, "title", menu->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
            add(widget, "placeholder", edit->placeholderText());
        // A QTabWidget needs no case of its own, because its tab bar is a descendant that the walk
        // reaches.
        if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
            for (int i = 0; i < tabs->count(); ++i) {
                add(widget, "tab", tabs->tabText(i));
                add(widget, "tab tool tip", tabs->tabToolTip(i));
            }
        if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
            for (int i = 0; i < combo->count(); ++i)
                add(widget, "item", combo->itemText(i));
        if (const auto* list = qobject_cast<const QListWidget*>(&widget))
            for (int i = 0; i < list->count(); ++i)
                add(widget, "item", list->item(i)->text());
    }

    std::vector<ShownText> m_texts;
};

} // namespace tavrix::test
