// The View menu: the table in its matrix grid or on the keyboard layout its
// header names, and the choice of that layout.

#include "editor/MainWindow.h"

#include "editor/KeyGridWidget.h"
#include "editor/LayoutView.h"
#include "keys/KeyButton.h"
#include "platform/FileDialogs.h"
#include "platform/LocalPath.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace tavrix {

namespace {

// Each group's number of options: as many as its labels name, or as the
// keys use.
std::vector<QStringList> optionNames(const KeyLayout& layout) {
    std::vector<QStringList> groups(static_cast<std::size_t>(layout.groupCount()));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        QStringList& names = groups[g];
        names.append(g < layout.groupLabels.size() && !layout.groupLabels[g].isEmpty()
                         ? layout.groupLabels[g].front()
                         : QStringLiteral("Group %1").arg(g + 1));
        for (const LayoutKey& key : layout.keys)
            while (key.group == static_cast<int>(g) && names.size() <= key.option + 1)
                names.append(QString());
        if (g < layout.groupLabels.size())
            for (qsizetype o = 1; o < layout.groupLabels[g].size(); ++o) {
                if (names.size() <= o)
                    names.append(QString());
                names[o] = layout.groupLabels[g][o];
            }
        for (qsizetype o = 1; o < names.size(); ++o)
            if (names[o].isEmpty())
                names[o] = QStringLiteral("Option %1").arg(o);
    }
    return groups;
}

} // namespace

const KeyLayout* MainWindow::shownLayout() const {
    return m_layoutShown ? tableLayout() : nullptr;
}

const KeyLayout* MainWindow::tableLayout() const {
    if (!m_layout || m_followedFile.isEmpty() || m_followedFile != m_layoutFile)
        return nullptr;
    return &*m_layout;
}

QString MainWindow::layoutFileOfTable() const {
    const std::string line = m_document.layoutPath();
    if (line.empty() || !m_document.loaded())
        return {};
    const QDir folder = QFileInfo(platform::fromLocalPath(m_document.fileName())).absoluteDir();
    return QDir::cleanPath(folder.absoluteFilePath(platform::fromLocalPath(line)));
}

QString MainWindow::layoutLineFor(const QString& file) const {
    const QString absolute = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    // A new table's folder is only the one it is offered in; the line is
    // made relative when the table is saved where the user says.
    if (m_document.untitled())
        return absolute;
    return QFileInfo(platform::fromLocalPath(m_document.fileName()))
        .absoluteDir()
        .relativeFilePath(absolute);
}

void MainWindow::moveLayoutLine(const QString& newPath) {
    const QString file = layoutFileOfTable();
    if (file.isEmpty())
        return;
    const QString line = QFileInfo(newPath).absoluteDir().relativeFilePath(file);
    m_document.setLayoutPath(platform::toLocalPath(line));
}

void MainWindow::forgetLayout() {
    m_layoutFile.clear();
    m_followedFile.clear();
    m_layout.reset();
    m_layoutOptions.clear();
    m_viewChoice = ViewChoice::Grid;
}

bool MainWindow::followLayoutLine() {
    const QString file = layoutFileOfTable();
    if (file == m_followedFile)
        return false;
    m_followedFile = file;
    if (!file.isEmpty() && file != m_layoutFile) {
        m_layoutFile = file;
        m_layoutOptions.clear();
        m_layout = readLayoutFile(file);
    }
    // A table that names a layout shows it, beside the grid where the user
    // chose both; one that names none, the grid.
    if (!tableLayout())
        m_viewChoice = ViewChoice::Grid;
    else if (m_viewChoice == ViewChoice::Grid)
        m_viewChoice = ViewChoice::Layout;
    return true;
}

std::optional<KeyLayout> MainWindow::readLayoutFile(const QString& path) {
    std::string problem;
    std::optional<KeyLayout> layout = readKeyLayoutFile(platform::toLocalPath(path), problem);
    if (!layout) {
        platform::messageBoxes().information(
            this, QFileInfo(path).fileName(),
            QStringLiteral("The keyboard layout cannot be shown. %1.\r\n\r\n"
                           "The table shows in its matrix grid.")
                .arg(platform::fromCoreText(problem)),
            platform::Icon::Warning);
        return std::nullopt;
    }
    warnKeysOutsideMatrix(*layout, QFileInfo(path).fileName());
    return layout;
}

void MainWindow::warnKeysOutsideMatrix(const KeyLayout& layout, const QString& name) {
    const Matrix matrix = m_document.table().tableType.matrix;
    const std::string warning = outsideMatrixWarning(keysOutsideMatrix(layout, matrix), matrix);
    if (warning.empty())
        return;
    platform::messageBoxes().information(
        this, name,
        platform::fromCoreText(warning) +
            QStringLiteral("\r\n\r\nThe layout shows them disabled; the table has no key there."),
        platform::Icon::Warning);
}

void MainWindow::chooseLayout() {
    if (!m_document.loaded())
        return;
    const QString start = m_layoutFile.isEmpty() ? QFileInfo(fileName()).absolutePath()
                                                 : QFileInfo(m_layoutFile).absolutePath();
    const QString chosen = platform::fileDialogs().getOpenFileName(
        this, {QStringLiteral("Choose Keyboard Layout..."),
               {QStringLiteral("Keyboard Layouts (*.json)"), QStringLiteral("All Files (*)")},
               QStringLiteral("json"),
               start});
    if (chosen.isEmpty())
        return;
    const QString line = layoutLineFor(chosen);
    // The line would end at the break and leave the rest as a line of its own.
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) {
        platform::messageBoxes().information(
            this, platform::applicationTitle(),
            QStringLiteral("The name of \"%1\" holds a line break, which the table's header "
                           "cannot keep. Rename the file and choose it again.")
                .arg(QDir::toNativeSeparators(chosen)),
            platform::Icon::Warning);
        return;
    }
    std::optional<KeyLayout> layout = readLayoutFile(chosen);
    if (!layout)
        return;
    m_layoutFile = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    m_layout = std::move(layout);
    m_layoutOptions.clear();
    // The layout read anew may differ from the one shown before, also when
    // the header already names it.
    m_followedFile.clear();
    recordStep(tr("Choose Layout"), [&] {
        m_document.setLayoutPath(platform::toLocalPath(line));
        followLayoutLine();
        arrangeView();
    });
    updateCaption();
}

void MainWindow::showGridView() {
    m_viewChoice = ViewChoice::Grid;
    arrangeView();
}

void MainWindow::showLayoutView() {
    m_viewChoice = ViewChoice::Layout;
    arrangeView();
}

void MainWindow::showGridAndLayoutView() {
    m_viewChoice = ViewChoice::GridAndLayout;
    arrangeView();
}

void MainWindow::fillLayoutOptionsMenu() {
    menuLayoutOptions->clear();
    const KeyLayout* layout = tableLayout();
    if (!layout)
        return;
    const std::vector<QStringList> groups = optionNames(*layout);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        QMenu* group = menuLayoutOptions->addMenu(groups[g].front());
        auto* options = new QActionGroup(group);
        const int chosen = g < m_layoutOptions.size() ? m_layoutOptions[g] : 0;
        for (qsizetype o = 1; o < groups[g].size(); ++o) {
            QAction* option = group->addAction(groups[g][o]);
            option->setObjectName(QStringLiteral("layoutOption%1.%2").arg(g).arg(o - 1));
            option->setCheckable(true);
            option->setChecked(o - 1 == chosen);
            options->addAction(option);
            connect(option, &QAction::triggered, this, [this, g, o] {
                if (m_layoutOptions.size() <= g)
                    m_layoutOptions.resize(g + 1, 0);
                m_layoutOptions[g] = static_cast<int>(o - 1);
                arrangeView();
            });
        }
    }
}

void MainWindow::arrangeView() {
    const std::optional<KeyPosition> current = currentPosition();
    const KeyLayout* layout = m_document.loaded() ? tableLayout() : nullptr;
    const int level = m_grid->currentLevel();
    const bool layoutWanted = layout && m_viewChoice != ViewChoice::Grid;
    m_layoutShown = layoutWanted;
    m_gridShown = !layoutWanted || m_viewChoice == ViewChoice::GridAndLayout;
    m_layoutView->clear();
    if (layoutWanted) {
        m_layoutView->showLayout(*layout, m_layoutOptions, m_document);
        m_layoutView->setCurrentIndex(level);
    }
    m_layoutView->setVisible(m_layoutShown);
    m_layoutView->setMinimumHeight(0);
    m_scroller->setVisible(m_gridShown);
    if (m_document.loaded()) {
        if (m_layoutShown && m_gridShown)
            fitGridAndLayoutView();
        else if (m_layoutShown)
            fitLayoutView();
        else
            fitGridView();
    }
    // The key that was current stays current where a view shows it.
    if (current && m_document.loaded())
        focusKey(*current);
    else if (m_layoutShown)
        if (KeyButton* first = m_layoutView->firstKey(level))
            first->setFocus(Qt::OtherFocusReason);
    // Before the window is up the scene takes no focus of its own; the view
    // hands it on to the key once it has the keyboard.
    if (m_layoutShown && !m_gridShown)
        m_layoutView->currentWidget()->setFocus(Qt::OtherFocusReason);

    actionGridView->setChecked(!m_layoutShown);
    actionLayoutView->setChecked(m_layoutShown && !m_gridShown);
    actionGridAndLayoutView->setChecked(m_layoutShown && m_gridShown);
    actionLayoutView->setEnabled(tableLayout() != nullptr);
    actionGridAndLayoutView->setEnabled(tableLayout() != nullptr);
    menuLayoutOptions->menuAction()->setEnabled(tableLayout() && tableLayout()->groupCount() > 0);
    updateStatus();
}

KeyButton* MainWindow::currentButton() const {
    if (KeyButton* button = m_grid->currentButton())
        return button;
    return m_layoutView->currentButton();
}

void MainWindow::focusKey(KeyPosition at) {
    const Chip chip = m_document.table().tableType.chip;
    // The view the focus was in keeps it where it shows the key.
    KeyButton* inLayout = m_layoutShown ? m_layoutView->button(at) : nullptr;
    KeyButton* inGrid = m_gridShown ? m_grid->button(chip, at) : nullptr;
    const bool layoutFirst = m_layoutView->currentButton() != nullptr || !m_gridShown;
    KeyButton* target = layoutFirst ? (inLayout ? inLayout : inGrid) : (inGrid ? inGrid : inLayout);
    if (!target && m_layoutShown)
        target = m_layoutView->firstKey(at.level);
    m_grid->setCurrentLevel(at.level);
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void MainWindow::fitGridAndLayoutView() {
    const QSize whole = m_layoutView->wholeSize();
    setWindowWidth(std::max(mainWindowWidth, whole.width()));
    const int grid = tableViewHeight(m_document.table().tableType, m_maxWindowHeight) -
                     menuBar()->sizeHint().height();
    fitToScreen(menuBar()->sizeHint().height() + whole.height() + m_views->handleWidth() + grid +
                statusBar()->sizeHint().height());
    keepOnScreen();
    m_grid->setMinimumHeight(grid);
    // The layout stands whole above the grid, which scrolls in what is left,
    // unless the layout alone would take more than half the screen.
    const int layoutHeight = std::min(whole.height(), availableArea().height() / 2);
    m_layoutView->setMinimumHeight(layoutHeight);
    m_views->setSizes({layoutHeight, m_views->height() - layoutHeight});
}

void MainWindow::fitLayoutView() {
    const QSize whole = m_layoutView->wholeSize();
    setWindowWidth(whole.width());
    fitToScreen(menuBar()->sizeHint().height() + whole.height() + statusBar()->sizeHint().height());
    keepOnScreen();
}

} // namespace tavrix
