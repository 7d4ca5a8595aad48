#include "editor/MainWindow.h"

#include "Version.h"

#include "download/DeviceList.h"
#include "editor/KeyGridWidget.h"
#include "editor/LayoutView.h"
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
#include <QScrollArea>
#include <QSessionManager>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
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
    : QMainWindow(parent), m_reporter(this), m_document(m_reporter, clock) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(platform::applicationTitle());
    // System menu and minimise only: the width is fixed and the height has a
    // ceiling, so there is nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(mainWindowWidth, mainWindowMinHeight);
    setMaximumSize(mainWindowWidth, mainWindowMaxHeight);

    m_undoStack = new QUndoStack(this);
    createMenus();
    if (!hidController)
        hidController = std::make_unique<HidapiController>();
    m_devices =
        std::make_unique<DeviceList>(menuDownload, std::move(hidController),
                                     [this]() -> const KeyTable& { return m_document.table(); });
    connect(this, &MainWindow::tableShown, m_devices.get(), &DeviceList::refresh);
    applyChipVendor();

    m_grid = new KeyGridWidget;
    // The buttons show what the table holds, whoever changed it.
    m_keysObserver =
        m_document.observe([this](const std::vector<KeyPosition>& positions, bool all) {
            // A table of another type is shown afresh by showLoadedTable.
            if (all && m_document.table().tableType == m_shownType)
                showAllKeys();
            else if (!all)
                showKeys(positions);
        });
    m_fileWatch = new FileWatch(this);
    connect(m_fileWatch, &FileWatch::mayHaveChanged, this, &MainWindow::checkFileOnDisk);
    // Undoing back to the state last opened or saved leaves nothing unsaved.
    connect(m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        m_document.setModified(!clean);
        updateCaption();
    });
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(recoveryDelayMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, &MainWindow::keepRecoveryCopy);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &MainWindow::followUnsavedChanges);
    connect(m_grid, &KeyGridWidget::keysEntered, this, &MainWindow::commitKeys);
    // When the user makes the window lower than the table, the pages keep
    // their height and can be scrolled; the width never changes.
    m_scroller = new QScrollArea;
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setWidgetResizable(true);
    // A click anywhere on the grid must not hand the focus to the scroll area:
    // the keys typed next belong to the current key button.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setWidget(m_grid);
    // The layout view has key buttons of its own over the same table; the
    // two views may stand one above the other.
    m_layoutView = new LayoutView;
    connect(m_layoutView, &LayoutView::currentKeyChanged, this, &MainWindow::updateStatus);
    connect(m_layoutView, &LayoutView::keysEntered, this, &MainWindow::commitKeys);
    connect(m_layoutView, &QTabWidget::currentChanged, this, [this](int level) {
        if (level >= 0 && m_layoutShown)
            m_grid->setCurrentLevel(level);
    });
    connect(m_grid, &KeyGridWidget::levelShown, m_layoutView, &QTabWidget::setCurrentIndex);
    m_views = new QSplitter(Qt::Vertical);
    m_views->setObjectName(QStringLiteral("views"));
    m_views->setChildrenCollapsible(false);
    m_views->addWidget(m_layoutView);
    m_views->addWidget(m_scroller);
    m_layoutView->hide();
    setCentralWidget(m_views);

    // The key that typed keys go into is always in sight, also when the
    // focus moves down a column past the bottom of a short window.
    m_appConnections.push_back(
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && m_grid->isAncestorOf(now))
                m_scroller->ensureWidgetVisible(now, 0, keyPitch / 2);
            updateStatus();
        }));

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
    m_document.forgetObserver(m_keysObserver);
    // The application's signals keep coming while the widgets below are
    // taken down (closing the window moves the focus), and must no longer
    // reach this window's handlers.
    for (const QMetaObject::Connection& connection : m_appConnections)
        disconnect(connection);
    // The undo stack says it is clean once more as it goes, after this
    // window's own members are gone.
    disconnect(m_undoStack, nullptr, this, nullptr);
    // The layout's keys go first: the focus leaving them must not reach this
    // window's handlers once it is half gone.
    disconnect(m_layoutView, nullptr, this, nullptr);
    m_layoutView->clear();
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
    actionUndo = m_undoStack->createUndoAction(this, tr("Undo"));
    actionUndo->setObjectName(QStringLiteral("actionUndo"));
    actionUndo->setShortcut(QKeySequence::Undo);
    menuEdit->addAction(actionUndo);
    actionRedo = m_undoStack->createRedoAction(this, tr("Redo"));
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
    connect(actionSetFn1, &QAction::triggered, this, &MainWindow::setFn1);
    connect(actionSetFn2, &QAction::triggered, this, &MainWindow::setFn2);
    connect(actionSelectionDialog, &QAction::triggered, this, &MainWindow::openKeySelection);
    connect(actionSetMacro, &QAction::triggered, this, &MainWindow::setMacro);
    connect(actionClear, &QAction::triggered, this, &MainWindow::clearKey);
    connect(actionClearLevel, &QAction::triggered, this, &MainWindow::clearLevel);
    connect(actionClearAll, &QAction::triggered, this, &MainWindow::clearAll);
    connect(actionChangeTableType, &QAction::triggered, this, &MainWindow::changeTableType);
    connect(actionChipVendor, &QAction::triggered, this, &MainWindow::chooseChipVendor);
    connect(actionGridView, &QAction::triggered, this, &MainWindow::showGridView);
    connect(actionLayoutView, &QAction::triggered, this, &MainWindow::showLayoutView);
    connect(actionGridAndLayoutView, &QAction::triggered, this, &MainWindow::showGridAndLayoutView);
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

void MainWindow::layOutTableView() {
    // The empty page stands in while the window takes the table's height.
    m_grid->showEmptyPage();
    fitGridView();
    m_grid->showTable(m_document.table().tableType);
}

void MainWindow::fitGridView() {
    setWindowWidth(mainWindowWidth);
    const int height = tableViewHeight(m_document.table().tableType, m_maxWindowHeight);
    fitToScreen(height + statusBar()->sizeHint().height());
    keepOnScreen();
    // The pages keep the table's whole height; a lower window scrolls.
    m_grid->setMinimumHeight(height - menuBar()->sizeHint().height());
}

void MainWindow::updateStatus() {
    const KeyButton* current = currentButton();
    m_typingHint->setVisible(current != nullptr);
    if (!current) {
        m_keyStatus->setText(m_document.loaded() ? QStringLiteral("Click a key to fill it")
                                                 : QString());
        return;
    }
    m_keyStatus->setText(current->positionInWords() + QStringLiteral(": ") +
                         current->keysInWords());
}

void MainWindow::showKeys(const std::vector<KeyPosition>& positions) {
    const Chip chip = m_document.table().tableType.chip;
    for (const KeyPosition at : positions)
        if (KeyButton* button = m_grid->button(chip, at))
            button->showKeys(m_document.keysAt(at));
    m_layoutView->showKeys(positions, m_document);
    updateStatus();
}

void MainWindow::showAllKeys() {
    // The buttons of positions the type lacks hold nothing.
    m_grid->forEachButton([](KeyButton& button) { button.showKeys({}); });
    std::vector<KeyPosition> positions;
    forEachPosition(m_document.table().tableType,
                    [&](KeyPosition at) { positions.push_back(at); });
    showKeys(positions);
}

bool MainWindow::askSaveChanges() {
    if (!m_document.modified())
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
