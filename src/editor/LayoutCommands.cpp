// The View menu's layout items: the choice of the keyboard layout and of its
// options. The editor reads and shows the layout.

#include "editor/MainWindow.h"

#include "platform/FileDialogs.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

namespace tavrix {

// Without a loaded table this does nothing.
void MainWindow::chooseLayout() {
    if (!document().loaded())
        return;
    const QString shown = m_editor->layoutFile();
    // The dialog opens in the folder of the layout read last, or in the table's own folder while
    // no layout file has been read.
    const QString start = shown.isEmpty() ? QFileInfo(fileName()).absolutePath()
                                          : QFileInfo(shown).absolutePath();
    const QString chosen = platform::fileDialogs().getOpenFileName(
        this, {QStringLiteral("Choose Keyboard Layout..."),
               {QStringLiteral("Keyboard Layouts (*.json)"), QStringLiteral("All Files (*)")},
               QStringLiteral("json"),
               start});
    // Cancel gives an empty path. The caption is renewed only when the editor reports success.
    if (!chosen.isEmpty() && m_editor->useLayoutFile(chosen))
        updateCaption();
}

// Rebuilds the submenu from the layout the table has now; without one it stays empty.
void MainWindow::fillLayoutOptionsMenu() {
    menuLayoutOptions->clear();
    const KeyLayout* layout = m_editor->tableLayout();
    if (!layout)
        return;
    const std::vector<QStringList> groups = layoutOptionNames(*layout);
    const std::vector<int>& chosenOptions = m_editor->layoutOptions();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        QMenu* group = menuLayoutOptions->addMenu(groups[g].front());
        auto* options = new QActionGroup(group);
        // A group the stored choices do not reach counts as having its first option, 0, chosen.
        const int chosen = g < chosenOptions.size() ? chosenOptions[g] : 0;
        // Entry 0 is the group's name, so o runs one ahead of the option's index: o = 1 is option
        // 0, named layoutOption0.0 in the first group.
        for (qsizetype o = 1; o < groups[g].size(); ++o) {
            QAction* option = group->addAction(groups[g][o]);
            option->setObjectName(QStringLiteral("layoutOption%1.%2").arg(g).arg(o - 1));
            option->setCheckable(true);
            option->setChecked(o - 1 == chosen);
            options->addAction(option);
            // g and o are captured by value, since the loop is over when the item is triggered.
            connect(option, &QAction::triggered, m_editor, [this, g, o] {
                m_editor->chooseLayoutOption(g, static_cast<int>(o - 1));
            });
        }
    }
}

} // namespace tavrix
