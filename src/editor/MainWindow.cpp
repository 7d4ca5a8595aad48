#include "editor/MainWindow.h"

#include "Version.h"

#include "download/DeviceList.h"
#include "editor/KeyGridWidget.h"
#include "editor/RecoveryCopy.h"
#include "platform/HidapiController.h"
#include "platform/MessageBoxes.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace tavrix {

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption, bool enabled) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(enabled);
    return item;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption, bool enabled) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setEnabled(enabled);
    return menu;
}

} // namespace

MainWindow::MainWindow(const Clock& clock, QWidget* parent,
                       std::unique_ptr<HidController> hidController)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(platform::applicationTitle());
    // System menu and minimise only: the width is fixed and the height has a
    // ceiling, so there is nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(mainWindowWidth, mainWindowMinHeight);
    setMaximumSize(mainWindowWidth, mainWindowMaxHeight);

    m_editor = new TableEditor(clock);
    setCentralWidget(m_editor);
    createMenus();
    if (!hidController)
        hidController = std::make_unique<HidapiController>();
    m_devices =
        std::make_unique<DeviceList>(menuDownload, std::move(hidController),
                                     [this]() -> const KeyTable& { return document().table(); });
    connect(this, &MainWindow::tableShown, m_devices.get(), &DeviceList::refresh);
    applyChipVendor();

    connect(m_editor, &TableEditor::currentKeyChanged, this, &MainWindow::updateStatus);
    connect(m_editor, &TableEditor::viewsChanged, this, &MainWindow::fitToViews);
    connect(m_editor, &TableEditor::modifiedChanged, this, &MainWindow::updateCaption);
    connect(m_editor, &TableEditor::stepShown, this, [this](bool typeChanged) {
        if (typeChanged)
            followTable();
        else
            updateCaption();
    });
    m_fileWatch = new FileWatch(this);
    connect(m_fileWatch, &FileWatch::mayHaveChanged, this, &MainWindow::checkFileOnDisk);
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(recoveryDelayMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, &MainWindow::keepRecoveryCopy);
    connect(&m_editor->undoStack(), &QUndoStack::indexChanged, this,
            &MainWindow::followUnsavedChanges);

    // Where the next typed key goes, and what the key there holds.
    m_keyStatus = new QLabel;
    m_keyStatus->setObjectName(QStringLiteral("keyStatus"));
    statusBar()->addWidget(m_keyStatus, 1);
    m_typingHint = new QLabel(QStringLiteral("Typed keys go into the focused key"));
    m_typingHint->setObjectName(QStringLiteral("typingHint"));
    statusBar()->addPermanentWidget(m_typingHint);
    updateStatus();
    // Room for the status bar under the tallest table.
    setMaximumHeight(mainWindowMaxHeight + statusBar()->sizeHint().height());

    const QRect available = availableArea();
    fitToScreen(m_maxWindowHeight);
    // Where the user left the window last time, if that is still on a screen.
    const QPoint last = QSettings().value(QStringLiteral("windowPosition")).toPoint();
    if (QGuiApplication::screenAt(last) && !last.isNull())
        move(last);
    else
        move(available.center() - rect().center());
    keepOnScreen();
    // A table file dropped on the window opens as File, Open would.
    setAcceptDrops(true);
    // Log-out and shutdown ask about unsaved changes as closing does.
    m_appConnections.push_back(
        connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (!allowSessionEnd(manager.allowsInteraction()))
                manager.cancel();
            manager.release();
        }));
}

MainWindow::~MainWindow() {
    // The application's signals keep coming while the widgets below are
    // taken down, and the editor keeps telling of its focus and its undo
    // stack as it goes: none of it may reach this window once its own
    // members are gone.
    for (const QMetaObject::Connection& connection : m_appConnections)
        disconnect(connection);
    disconnect(&m_editor->undoStack(), nullptr, this, nullptr);
    disconnect(m_editor, nullptr, this, nullptr);
    // The device list reads the editor's table: it goes before the editor.
    m_devices.reset();
    delete m_editor;
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    menuFile = addMenu(bar, "menuFile", tr("File"), true);
    actionNew = addItem(menuFile, "actionNew", tr("New..."), true);
    actionOpen = addItem(menuFile, "actionOpen", tr("Open..."), true);
    actionSave = addItem(menuFile, "actionSave", tr("Save"), false);
    menuRecent = menuFile->addMenu(tr("Open Recent"));
    menuRecent->setObjectName(QStringLiteral("menuRecent"));
    menuRecent->menuAction()->setObjectName(QStringLiteral("menuRecent"));
    // Filled as it opens, so that it always shows the list as it stands.
    connect(menuRecent, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    actionSaveAs = addItem(menuFile, "actionSaveAs", tr("Save As..."), false);
    menuFile->addSeparator();
    actionPreview = addItem(menuFile, "actionPreview", tr("Preview..."), false);
    actionExportKeyMap = addItem(menuFile, "actionExportKeyMap", tr("Export Key Map..."), false);
    actionPrint = addItem(menuFile, "actionPrint", tr("Print..."), false);
    menuFile->addSeparator();
    actionExit = addItem(menuFile, "actionExit", tr("Exit"), true);

    // Undo and Redo name the step they take back or repeat: "Undo Clear All".
    menuEdit = addMenu(bar, "menuEdit", tr("Edit"), true);
    actionUndo = m_editor->undoStack().createUndoAction(this, tr("Undo"));
    actionUndo->setObjectName(QStringLiteral("actionUndo"));
    actionUndo->setShortcut(QKeySequence::Undo);
    menuEdit->addAction(actionUndo);
    actionRedo = m_editor->undoStack().createRedoAction(this, tr("Redo"));
    actionRedo->setObjectName(QStringLiteral("actionRedo"));
    actionRedo->setShortcut(QKeySequence::Redo);
    menuEdit->addAction(actionRedo);

    // The view comes after Edit, where desktop programs keep it.
    menuView = addMenu(bar, "menuView", tr("View"), false);
    auto* views = new QActionGroup(this);
    actionGridView = addItem(menuView, "actionGridView", tr("Matrix grid"), true);
    actionLayoutView = addItem(menuView, "actionLayoutView", tr("Keyboard layout"), false);
    actionGridAndLayoutView =
        addItem(menuView, "actionGridAndLayoutView", tr("Grid and layout"), false);
    for (QAction* view : {actionGridView, actionLayoutView, actionGridAndLayoutView}) {
        view->setCheckable(true);
        views->addAction(view);
    }
    actionGridView->setChecked(true);
    menuView->addSeparator();
    actionChooseLayout = addItem(menuView, "actionChooseLayout", tr("Choose layout..."), true);
    menuLayoutOptions = menuView->addMenu(tr("Layout options"));
    menuLayoutOptions->setObjectName(QStringLiteral("menuLayoutOptions"));
    menuLayoutOptions->menuAction()->setObjectName(QStringLiteral("menuLayoutOptions"));
    menuLayoutOptions->menuAction()->setEnabled(false);
    connect(menuLayoutOptions, &QMenu::aboutToShow, this, &MainWindow::fillLayoutOptionsMenu);

    menuKeys = addMenu(bar, "menuKeys", tr("Keys"), false);
    actionSetFn1 = addItem(menuKeys, "actionSetFn1", tr("Set FN1"), false);
    actionSetFn2 = addItem(menuKeys, "actionSetFn2", tr("Set FN2"), false);
    actionSelectionDialog =
        addItem(menuKeys, "actionSelectionDialog", tr("Selection dialog..."), true);
    actionSetMacro = addItem(menuKeys, "actionSetMacro", tr("Set Macro..."), false);
    menuKeys->addSeparator();
    actionClear = addItem(menuKeys, "actionClear", tr("Clear"), true);
    actionClearLevel = addItem(menuKeys, "actionClearLevel", tr("Clear Level"), true);
    actionClearAll = addItem(menuKeys, "actionClearAll", tr("Clear All"), true);

    // Open before any table: the chips' vendor ID matters to the Download
    // menu, which lists chips without one.
    menuOptions = addMenu(bar, "menuOptions", tr("Options"), true);
    actionChangeTableType =
        addItem(menuOptions, "actionChangeTableType", tr("Change table type..."), false);
    actionChipVendor = addItem(menuOptions, "actionChipVendor", tr("Chip vendor ID..."), true);

    menuDownload = addMenu(bar, "menuDownload", tr("Download"), false);

    menuHelp = addMenu(bar, "menuHelp", tr("Help"), true);
    actionAbout = addItem(menuHelp, "actionAbout", tr("About Tavrix Table Editor"), true);
    connect(actionAbout, &QAction::triggered, this, &MainWindow::about);

    connect(actionNew, &QAction::triggered, this, &MainWindow::newTable);
    connect(actionOpen, &QAction::triggered, this, &MainWindow::open);
    connect(actionSave, &QAction::triggered, this, &MainWindow::save);
    connect(actionSaveAs, &QAction::triggered, this, &MainWindow::saveAs);
    connect(actionPreview, &QAction::triggered, this, &MainWindow::preview);
    connect(actionExportKeyMap, &QAction::triggered, this, &MainWindow::exportKeyMap);
    connect(actionPrint, &QAction::triggered, this, &MainWindow::printKeyMap);
    connect(actionExit, &QAction::triggered, this, &QWidget::close);
    connect(actionSetFn1, &QAction::triggered, m_editor, &TableEditor::setFn1);
    connect(actionSetFn2, &QAction::triggered, m_editor, &TableEditor::setFn2);
    connect(actionSelectionDialog, &QAction::triggered, m_editor, &TableEditor::openKeySelection);
    connect(actionSetMacro, &QAction::triggered, m_editor, &TableEditor::setMacro);
    connect(actionClear, &QAction::triggered, m_editor, &TableEditor::clearKey);
    connect(actionClearLevel, &QAction::triggered, m_editor, &TableEditor::clearLevel);
    connect(actionClearAll, &QAction::triggered, m_editor, &TableEditor::clearAll);
    connect(actionChangeTableType, &QAction::triggered, this, &MainWindow::changeTableType);
    connect(actionChipVendor, &QAction::triggered, this, &MainWindow::chooseChipVendor);
    const auto viewItem = [this](QAction* item, TableEditor::ViewChoice choice) {
        connect(item, &QAction::triggered, m_editor, [this, choice] {
            m_editor->setViewChoice(choice);
        });
    };
    viewItem(actionGridView, TableEditor::ViewChoice::Grid);
    viewItem(actionLayoutView, TableEditor::ViewChoice::Layout);
    viewItem(actionGridAndLayoutView, TableEditor::ViewChoice::GridAndLayout);
    connect(actionChooseLayout, &QAction::triggered, this, &MainWindow::chooseLayout);
}

int tableViewHeight(TableType type, int maxWindowHeight) {
    int height = maxWindowHeight - keyPitch * (maxRows - matrixRows(type.matrix));
    if (type.chip == Chip::Mirsk)
        height += mirskGap;
    return height;
}

QRect MainWindow::availableArea() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

// The frame and title bar are the window manager's: known once the window is
// up, estimated from the style before.
int MainWindow::frameHeight() const {
    const int measured = frameGeometry().height() - height();
    return measured > 0 ? measured : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

void MainWindow::fitToScreen(int wanted) {
    m_wantedHeight = wanted;
    resize(m_windowWidth, std::max(mainWindowMinHeight,
                                   std::min(wanted, availableArea().height() - frameHeight())));
}

// The grid has one width; a keyboard layout may be wider, as far as the
// screen goes, and scrolls beyond.
void MainWindow::setWindowWidth(int width) {
    const int frame = std::max(0, frameGeometry().width() - this->width());
    m_windowWidth = std::clamp(width, mainWindowWidth,
                               std::max(mainWindowWidth, availableArea().width() - frame));
    setMinimumWidth(m_windowWidth);
    setMaximumWidth(m_windowWidth);
}

void MainWindow::keepOnScreen() {
    const QRect area = availableArea();
    const QRect frame = frameGeometry();
    const int overhang = frame.bottom() - area.bottom();
    int top = y();
    if (overhang > 0)
        top = std::max(area.top(), y() - overhang);
    else if (frame.top() < area.top())
        top = area.top();
    // A window made wider for a keyboard layout may reach past the right.
    const int overreach = frame.right() - area.right();
    const int left = overreach > 0 ? std::max(area.left(), x() - overreach) : x();
    if (left != x() || top != y())
        move(left, top);
}

void MainWindow::fitToViews() {
    if (!document().loaded())
        return;
    if (m_editor->layoutShown() && m_editor->gridShown())
        fitGridAndLayoutView();
    else if (m_editor->layoutShown())
        fitLayoutView();
    else
        fitGridView();
    const bool layout = m_editor->layoutShown();
    const bool grid = m_editor->gridShown();
    actionGridView->setChecked(!layout);
    actionLayoutView->setChecked(layout && !grid);
    actionGridAndLayoutView->setChecked(layout && grid);
    const KeyLayout* named = m_editor->tableLayout();
    actionLayoutView->setEnabled(named != nullptr);
    actionGridAndLayoutView->setEnabled(named != nullptr);
    menuLayoutOptions->menuAction()->setEnabled(named && named->groupCount() > 0);
}

void MainWindow::fitGridView() {
    setWindowWidth(mainWindowWidth);
    const int height = tableViewHeight(document().table().tableType, m_maxWindowHeight);
    fitToScreen(height + statusBar()->sizeHint().height());
    keepOnScreen();
    // The pages keep the table's whole height; a lower window scrolls.
    m_editor->setViewHeights(0, height - menuBar()->sizeHint().height());
}

void MainWindow::fitGridAndLayoutView() {
    const QSize whole = m_editor->layoutWholeSize();
    setWindowWidth(std::max(mainWindowWidth, whole.width()));
    const int grid = tableViewHeight(document().table().tableType, m_maxWindowHeight) -
                     menuBar()->sizeHint().height();
    fitToScreen(menuBar()->sizeHint().height() + whole.height() + m_editor->viewGap() + grid +
                statusBar()->sizeHint().height());
    keepOnScreen();
    // The layout stands whole above the grid, which scrolls in what is left,
    // unless the layout alone would take more than half the screen.
    m_editor->setViewHeights(std::min(whole.height(), availableArea().height() / 2), grid);
}

void MainWindow::fitLayoutView() {
    const QSize whole = m_editor->layoutWholeSize();
    setWindowWidth(whole.width());
    fitToScreen(menuBar()->sizeHint().height() + whole.height() + statusBar()->sizeHint().height());
    keepOnScreen();
}

void MainWindow::updateStatus() {
    if (!m_keyStatus)
        return; // the editor tells of its focus before the status bar is made
    const KeyButton* current = currentButton();
    m_typingHint->setVisible(current != nullptr);
    if (!current) {
        m_keyStatus->setText(document().loaded() ? QStringLiteral("Click a key to fill it")
                                                 : QString());
        return;
    }
    m_keyStatus->setText(current->positionInWords() + QStringLiteral(": ") +
                         current->keysInWords());
}

bool MainWindow::askSaveChanges() {
    if (!document().modified())
        return true;
    const QString text = QStringLiteral("\"%1\" has not been saved yet.\r\nSave?").arg(fileName());
    switch (platform::messageBoxes().yesNoCancel(this, tr("Warning"), text, platform::Icon::Warning,
                                                 platform::Answer::Yes)) {
    case platform::Answer::Yes:
        // A save that did not happen keeps the table, so the action must not go on.
        return save();
    case platform::Answer::No:
        // The changes are given up, so is their copy.
        m_recoveryTimer->stop();
        dropOwnRecoveryCopy();
        return true;
    default:
        return false;
    }
}

// The window manager adds its frame once the window is up, and may place the
// window where the frame hangs off the free area: the window is fitted again
// when its frame changes size, never when the user merely moves it.
bool MainWindow::event(QEvent* event) {
    const bool result = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && isVisible() &&
        !m_fitting && frameGeometry().size() != m_frameSize) {
        m_frameSize = frameGeometry().size();
        if (!availableArea().contains(frameGeometry())) {
            m_fitting = true;
            fitToScreen(m_wantedHeight);
            keepOnScreen();
            m_fitting = false;
        }
    }
    return result;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!askSaveChanges()) {
        event->ignore();
        return;
    }
    QSettings().setValue(QStringLiteral("windowPosition"), pos());
    event->accept();
}

bool MainWindow::allowSessionEnd(bool mayAsk) {
    // Without leave to ask, nothing is saved behind the user's back and the
    // session goes on ending; the changes wait in a recovery copy.
    if (!mayAsk) {
        keepRecoveryCopy();
        return true;
    }
    return askSaveChanges();
}

void MainWindow::about() {
    const QString text =
        QStringLiteral("Tavrix Table Editor %1\r\n\r\n"
                       "Edits the key tables of the Tavrix keyboard-encoder chips.\r\n"
                       "Built with Qt %2, running on Qt %3.\r\n\r\n%4")
            .arg(QStringLiteral(TAVRIX_VERSION), QStringLiteral(QT_VERSION_STR),
                 QString::fromLatin1(qVersion()), platform::applicationLicence());
    platform::messageBoxes().information(this, tr("About Tavrix Table Editor"), text,
                                         platform::Icon::Information);
}

} // namespace tavrix
