#include "editor/MainWindow.h"

#include "Version.h"

#include "document/HeaderBlock.h"
#include "download/DeviceList.h"
#include "editor/ChipAccessDialog.h"
#include "editor/ChipVendorDialog.h"
#include "editor/ComparisonDock.h"
#include "editor/CopyTime.h"
#include "editor/EditorStatusBar.h"
#include "editor/ElidedLabel.h"
#include "editor/FoundKeys.h"
#include "editor/HelpBrowser.h"
#include "editor/KeyGridWidget.h"
#include "editor/KeyLegendsSetting.h"
#include "editor/KeyMapOutput.h"
#include "editor/KeyTester.h"
#include "editor/LayoutEditing.h"
#include "editor/LayoutEditorDialog.h"
#include "editor/LayoutView.h"
#include "editor/NewTableDialog.h"
#include "editor/PreviewDialog.h"
#include "editor/RecoveryCopy.h"
#include "editor/TableTypeDialog.h"
#include "editor/WindowPlace.h"
#include "editor/WiringFinder.h"
#include "hid/HidapiController.h"
#include "keymap/KeyMapDrawing.h"
#include "keys/HostLegendsChange.h"
#include "keys/KeySelectDialog.h"
#include "platform/Contrast.h"
#include "platform/DialogRunner.h"
#include "platform/FileDialogs.h"
#include "platform/LocalPath.h"
#include "platform/MessageBoxes.h"
#include "platform/ScreenFit.h"
#include "vocabulary/KeyCaption.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QUrl>

namespace tavrix {

namespace {

platform::FileDialogRequest tableFileRequest(const QString& title, const QString& place) {
    // "*" rather than "*.*": here a file name need not have a dot.
    return {title,
            {MainWindow::tr("Key Table Files (*.asm)"), MainWindow::tr("All Files (*)")},
            QStringLiteral("asm"),
            place};
}

// The folder of the table opened or saved last, in this run or an earlier one.
QString lastFolder() {
    return QSettings().value(QStringLiteral("lastFolder"), QDir::currentPath()).toString();
}

// The one local file a drag carries, when it is one.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

} // namespace

MainWindow::MainWindow(const Clock& clock, QWidget* parent,
                       std::unique_ptr<HidController> hidController)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(platform::applicationTitle());
    // System menu and minimise only: the width is fixed and the height has a
    // ceiling, so there is nothing to maximise.
    setMinimumSize(mainWindowWidth, mainWindowMinHeight);

    m_editor = new TableEditor(clock);
    setCentralWidget(m_editor);
    // What observes the table is the editor's to keep. The keys found and
    // the differences share the room under the views.
    m_foundKeys = m_editor->keep(new FoundKeys(*m_editor, this));
    m_comparison = new ComparisonDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_foundKeys);
    addDockWidget(Qt::BottomDockWidgetArea, m_comparison);
    connect(m_comparison, &ComparisonDock::positionChosen, m_editor, &TableEditor::focusKey);
    connect(m_comparison, &EditorDock::closed, m_editor, &TableEditor::closeComparison);
    m_tester = m_editor->keep(new KeyTester(*m_editor, *this));
    createMenus();
    if (!hidController)
        hidController = std::make_unique<HidapiController>();
    m_devices =
        m_editor->keep(new DeviceList(m_menus.menuDownload, std::move(hidController),
                                      [this]() -> const KeyTable& { return document().table(); }));
    connect(this, &MainWindow::tableShown, m_devices, &DeviceList::refresh);
    connect(m_devices, &DeviceList::testKeysChosen, this,
            [this] { m_menus.actionTestKeys->setChecked(true); });
    // The rule is for the vendor ID in force; it changes only when the user
    // sets up access again.
    connect(m_devices, &DeviceList::chipAccessChosen, this, [this] {
        if (m_devices->chipVendor().ok() && setUpChipAccess(this, m_devices->chipVendor().id))
            m_devices->refresh();
    });
    applyChipVendor();

    connect(m_editor, &TableEditor::currentKeyChanged, this, &MainWindow::updateStatus);
    // The commands on the current key follow the focus.
    connect(m_editor, &TableEditor::currentKeyChanged, this, &MainWindow::updateActions);
    connect(m_editor, &TableEditor::viewsChanged, this, &MainWindow::fitToViews);
    connect(m_editor, &TableEditor::modifiedChanged, this, &MainWindow::updateCaption);
    connect(m_editor, &TableEditor::stepShown, this, [this](bool typeChanged) {
        if (typeChanged)
            followTable();
        else
            updateCaption();
    });
    m_files = m_editor->keep(new TableFiles(*m_editor, this));
    connect(m_editor, &TableEditor::comparisonChanged, this, &MainWindow::followComparison);
    connect(m_files, &TableFiles::tableStarted, this, &MainWindow::showLoadedTable);

    m_status = new EditorStatusBar;
    setStatusBar(m_status);
    updateStatus();
    updateActions();
    // A window never placed shows the tallest table whole, with the status
    // bar under it, where the screen has room.
    m_place = std::make_unique<WindowPlace>(
        *this, QSize(mainWindowWidth, mainWindowMaxHeight + statusBar()->sizeHint().height()));
    m_place->restore();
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
}

void MainWindow::createMenus() {
    m_menus.build(menuBar(), m_editor->undoStack(), this);
    // Filled as they open, so that they always show the list as it stands.
    connect(m_menus.menuRecent, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    connect(m_menus.menuLayoutOptions, &QMenu::aboutToShow, this,
            &MainWindow::fillLayoutOptionsMenu);
    // A menu opened or a command chosen ends the recording of keys: the keys
    // typed next are the user's answer to the program, not the table's.
    for (QMenu* menu : {m_menus.menuFile, m_menus.menuEdit, m_menus.menuView, m_menus.menuKeys,
                        m_menus.menuOptions, m_menus.menuDownload, m_menus.menuHelp}) {
        connect(menu, &QMenu::aboutToShow, m_editor, &TableEditor::stopRecording);
        for (QAction* item : menu->actions())
            connect(item, &QAction::triggered, m_editor, &TableEditor::stopRecording);
    }
    connect(m_menus.actionUserGuide, &QAction::triggered, this, [this] { showUserGuide(this); });
    connect(m_menus.actionKeyboardShortcuts, &QAction::triggered, this,
            [this] { showUserGuide(this, QStringLiteral("shortcuts")); });
    connect(m_menus.actionAbout, &QAction::triggered, this, &MainWindow::about);

    connect(m_menus.actionNew, &QAction::triggered, this, &MainWindow::newTable);
    connect(m_menus.actionOpen, &QAction::triggered, this, &MainWindow::open);
    connect(m_menus.actionSave, &QAction::triggered, this, &MainWindow::save);
    connect(m_menus.actionSaveAs, &QAction::triggered, this, &MainWindow::saveAs);
    connect(m_menus.actionPreview, &QAction::triggered, this, &MainWindow::preview);
    connect(m_menus.actionCompareWith, &QAction::triggered, this, &MainWindow::compareWith);
    connect(m_menus.actionCompareWithSaved, &QAction::triggered, this,
            &MainWindow::compareWithSaved);
    connect(m_menus.actionCloseComparison, &QAction::triggered, m_editor,
            &TableEditor::closeComparison);
    connect(m_menus.actionExportKeyMap, &QAction::triggered, this, &MainWindow::exportKeyMap);
    connect(m_menus.actionPrint, &QAction::triggered, this, &MainWindow::printKeyMap);
    // The key map's style stays as the user left it.
    const QString allLevelsKey = QStringLiteral("keyMapAllLevels");
    m_menus.actionKeyMapAllLevels->setChecked(QSettings().value(allLevelsKey, false).toBool());
    connect(m_menus.actionKeyMapAllLevels, &QAction::toggled, this,
            [allLevelsKey](bool on) { QSettings().setValue(allLevelsKey, on); });
    connect(m_menus.actionExit, &QAction::triggered, this, &QWidget::close);
    connect(m_menus.actionSetFn1, &QAction::triggered, m_editor, &TableEditor::setFn1);
    connect(m_menus.actionSetFn2, &QAction::triggered, m_editor, &TableEditor::setFn2);
    connect(m_menus.actionSelectionDialog, &QAction::triggered, m_editor,
            &TableEditor::openKeySelection);
    connect(m_menus.actionEditKeySequence, &QAction::triggered, m_editor,
            &TableEditor::editCurrentKeySequence);
    connect(m_menus.actionSetMacro, &QAction::triggered, m_editor, &TableEditor::setMacro);
    connect(m_menus.actionClear, &QAction::triggered, m_editor, &TableEditor::clearKey);
    connect(m_menus.actionClearLevel, &QAction::triggered, m_editor, &TableEditor::clearLevel);
    connect(m_menus.actionClearAll, &QAction::triggered, m_editor, &TableEditor::clearAll);
    connect(m_menus.actionChangeTableType, &QAction::triggered, this, &MainWindow::changeTableType);
    connect(m_menus.actionChipVendor, &QAction::triggered, this, &MainWindow::chooseChipVendor);
    connect(m_menus.actionKeyLegends, &QAction::triggered, this, [this] { askKeyLegends(this); });
    // The key buttons follow new legends by themselves; the status bar's
    // words for the current key are the window's.
    connect(&hostLegendsNotice(), &HostLegendsNotice::changed, this, &MainWindow::updateStatus);
    const auto viewItem = [this](QAction* item, TableEditor::ViewChoice choice) {
        connect(item, &QAction::triggered, m_editor,
                [this, choice] { m_editor->setViewChoice(choice); });
    };
    viewItem(m_menus.actionGridView, TableEditor::ViewChoice::Grid);
    viewItem(m_menus.actionLayoutView, TableEditor::ViewChoice::Layout);
    viewItem(m_menus.actionGridAndLayoutView, TableEditor::ViewChoice::GridAndLayout);
    connect(m_menus.actionChooseLayout, &QAction::triggered, this, &MainWindow::chooseLayout);
    auto* layoutEditing = new LayoutEditing(*m_editor, this);
    connect(m_menus.actionEditLayout, &QAction::triggered, layoutEditing, &LayoutEditing::open);
    connect(m_menus.actionFindKey, &QAction::triggered, this, &MainWindow::findKey);
    connect(m_menus.actionFindWiring, &QAction::triggered, this, [this, layoutEditing] {
        const QString last = findWiring(
            this, document().table(), m_devices->heldDevices(),
            [this, layoutEditing](int row, int column) {
                // With the layout editor open, the keys are pressed in its
                // order: each position found wires its current key, and the
                // next key becomes current.
                LayoutEditorDialog* layout = layoutEditing->dialog();
                const int key = layout ? layout->currentKey() : -1;
                if (key >= 0 && layout->setPosition(key, row, column)) {
                    if (key + 1 < layout->model().keyCount())
                        layout->setCurrentKey(key + 1);
                    statusBar()->showMessage(
                        tr("Key %1 of the layout is wired to row %2, column %3")
                            .arg(key + 1)
                            .arg(row)
                            .arg(column));
                    return;
                }
                statusBar()->showMessage(tr("Wired to row %1, column %2").arg(row).arg(column));
            });
        if (!last.isEmpty())
            statusBar()->showMessage(last);
    });
    connect(m_menus.actionTestKeys, &QAction::toggled, this, &MainWindow::testKeys);
    m_menus.addPanels({m_foundKeys->toggleViewAction(), m_comparison->toggleViewAction()});
    connect(m_tester, &KeyTester::progressChanged, this,
            [this] { m_status->showTest(m_tester->running(), m_tester->progressText()); });
    connect(m_tester, &KeyTester::notice, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(m_tester, &KeyTester::stopped, this,
            [this] { m_menus.actionTestKeys->setChecked(false); });
    connect(m_menus.actionFindNext, &QAction::triggered, m_foundKeys, &FoundKeys::goNext);
    connect(m_menus.actionFindPrevious, &QAction::triggered, m_foundKeys, &FoundKeys::goPrevious);
    connect(m_foundKeys, &FoundKeys::foundChanged, this, &MainWindow::updateActions);
}

void MainWindow::testKeys(bool on) {
    // The bar shows the test alone from the start.
    m_status->showTest(on, m_tester->progressText());
    if (on) {
        m_foundKeys->clear();
        m_tester->start();
        statusBar()->showMessage(tr("Press the keys of the keyboard; Esc twice ends the test"));
    } else {
        m_tester->stop();
        statusBar()->showMessage(tr("Key test ended"));
    }
    m_status->showTest(m_tester->running(), m_tester->progressText());
    updateStatus();
    updateActions();
}

void MainWindow::findKey() {
    std::uint16_t code = 0;
    if (!executeFindKeyDialog(this, document().table().tableType, code))
        return;
    showPanel(*m_foundKeys, [this, code] { m_foundKeys->find(code); });
    const QString key = QString::fromStdString(keyCaptionText(code));
    const auto count = static_cast<int>(m_foundKeys->positions().size());
    statusBar()->showMessage(count == 0   ? tr("%1: no position holds it").arg(key)
                             : count == 1 ? tr("%1: 1 position").arg(key)
                                          : tr("%1: %Ln positions", nullptr, count).arg(key));
    activateWindow(); // the focus goes to the first key found, in this window
}

int tableViewHeight(TableType type, int maxWindowHeight) {
    int height = maxWindowHeight - keyPitch * (maxRows - matrixRows(type.matrix));
    if (type.chip == Chip::Mirsk)
        height += mirskGap;
    return height;
}

void MainWindow::showOutsideMatrix() {
    // Told in a box once for a layout file; here for as long as it shows.
    const std::vector<const LayoutKey*> outside = m_editor->keysOutsideMatrix();
    m_status->showOutsideMatrix(
        static_cast<int>(outside.size()),
        platform::fromCoreText(outsideMatrixWarning(outside, document().table().tableType.matrix)));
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
    showOutsideMatrix();
    const bool layout = m_editor->layoutShown();
    const bool grid = m_editor->gridShown();
    m_menus.actionGridView->setChecked(!layout);
    m_menus.actionLayoutView->setChecked(layout && !grid);
    m_menus.actionGridAndLayoutView->setChecked(layout && grid);
    updateActions();
}

QRect MainWindow::availableArea() const {
    return m_place->availableArea();
}

void MainWindow::fitGridView() {
    const int height = tableViewHeight(document().table().tableType, mainWindowMaxHeight);
    m_place->growTo({mainWindowWidth, height + statusBar()->sizeHint().height()});
    // The pages keep the table's whole height; a lower window scrolls.
    m_editor->setViewHeights(0, height - menuBar()->sizeHint().height());
}

void MainWindow::fitGridAndLayoutView() {
    const QSize whole = m_editor->layoutWholeSize();
    const int grid = tableViewHeight(document().table().tableType, mainWindowMaxHeight) -
                     menuBar()->sizeHint().height();
    m_place->growTo({std::max(mainWindowWidth, whole.width()),
                     menuBar()->sizeHint().height() + whole.height() + m_editor->viewGap() + grid +
                         statusBar()->sizeHint().height()});
    // The layout stands whole above the grid, which scrolls in what is left,
    // unless the layout alone would take more than half the screen.
    m_editor->setViewHeights(std::min(whole.height(), availableArea().height() / 2), grid);
}

void MainWindow::fitLayoutView() {
    const QSize whole = m_editor->layoutWholeSize();
    m_place->growTo({whole.width(), menuBar()->sizeHint().height() + whole.height() +
                                        statusBar()->sizeHint().height()});
}

void MainWindow::updateStatus() {
    // The editor tells of its focus before the status bar is made.
    if (m_status)
        m_status->showKey(currentButton(), document().loaded());
}

void MainWindow::updateActions() {
    const TableDocument& table = document();
    const bool loaded = table.loaded();
    const TableType type = table.table().tableType;
    // While the keys are tested, nothing edits the table.
    const bool editable = loaded && !m_tester->running();
    const KeyLayout* named = loaded ? m_editor->tableLayout() : nullptr;
    const bool found = !m_foundKeys->positions().empty();
    for (QAction* action :
         {m_menus.actionSave, m_menus.actionSaveAs, m_menus.actionPreview,
          m_menus.actionCompareWith, m_menus.actionExportKeyMap, m_menus.actionPrint,
          m_menus.actionChangeTableType, m_menus.menuView->menuAction()})
        action->setEnabled(loaded);
    // A table saved for the first time has a file on disk from now on.
    m_menus.actionCompareWithSaved->setEnabled(loaded && !table.untitled());
    m_menus.actionCloseComparison->setEnabled(m_editor->comparison() != nullptr);
    m_menus.menuKeys->menuAction()->setEnabled(editable);
    m_menus.actionSetMacro->setEnabled(loaded && hasMacros(type.chip));
    // The commands on the current key want one. The menu bar takes the
    // focus while Alt opens a menu, and hands it back to the key before a
    // command runs: meanwhile the key it came from is still the current one.
    if (!qobject_cast<const QMenuBar*>(focusWidget())) {
        const bool keyCurrent = editable && currentButton() != nullptr;
        m_menus.actionSelectionDialog->setEnabled(keyCurrent);
        m_menus.actionEditKeySequence->setEnabled(keyCurrent && type.chip != Chip::Bevra);
    }
    m_menus.actionSetFn1->setEnabled(loaded && hasLevel(type, 1));
    m_menus.actionSetFn2->setEnabled(loaded && hasLevel(type, 2));
    m_menus.actionFindKey->setEnabled(editable);
    m_menus.actionFindNext->setEnabled(found);
    m_menus.actionFindPrevious->setEnabled(found);
    m_menus.actionLayoutView->setEnabled(named != nullptr);
    m_menus.actionGridAndLayoutView->setEnabled(named != nullptr);
    m_menus.menuLayoutOptions->menuAction()->setEnabled(named && named->groupCount() > 0);
    // The panels open with something to show.
    m_foundKeys->toggleViewAction()->setEnabled(m_foundKeys->code().has_value());
    m_comparison->toggleViewAction()->setEnabled(m_editor->comparison() != nullptr);
}

bool MainWindow::askSaveChanges() {
    if (!modified())
        return true;
    const QString text =
        tr("Save changes to \"%1\" before closing?").arg(QFileInfo(fileName()).fileName());
    switch (platform::messageBoxes().saveDiscardCancel(
        this, platform::applicationTitle(), text, platform::Icon::Warning, platform::Answer::Yes)) {
    case platform::Answer::Yes:
        // A save that did not happen keeps the table, so the action must not go on.
        return save();
    case platform::Answer::No:
        // The changes are given up, so is their copy.
        m_files->recovery().dropCopy();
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
    if (m_place && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
        m_place->frameChanged();
    return result;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!askSaveChanges()) {
        event->ignore();
        return;
    }
    m_place->save();
    event->accept();
}

bool MainWindow::allowSessionEnd(bool mayAsk) {
    // Without leave to ask, nothing is saved behind the user's back and the
    // session goes on ending; the changes wait in a recovery copy.
    if (!mayAsk) {
        m_files->recovery().keepCopy();
        return true;
    }
    return askSaveChanges();
}

void MainWindow::about() {
    const QString text = tr("Tavrix Table Editor %1\r\n\r\n"
                            "Edits the key tables of the Tavrix keyboard-encoder chips.\r\n"
                            "Built with Qt %2, running on Qt %3.\r\n\r\n%4")
                             .arg(QStringLiteral(TAVRIX_VERSION), QStringLiteral(QT_VERSION_STR),
                                  QString::fromLatin1(qVersion()), platform::applicationLicence());
    platform::messageBoxes().information(this, tr("About Tavrix Table Editor"), text,
                                         platform::Icon::Information);
}

// The View menu's layout items: the editor reads and shows the layout.
void MainWindow::chooseLayout() {
    if (!document().loaded())
        return;
    const QString shown = m_editor->layoutFile();
    const QString start =
        shown.isEmpty() ? QFileInfo(fileName()).absolutePath() : QFileInfo(shown).absolutePath();
    const QString chosen = platform::fileDialogs().getOpenFileName(
        this, {tr("Choose Keyboard Layout"),
               {tr("Keyboard Layouts (*.json)"), tr("All Files (*)")},
               QStringLiteral("json"),
               start});
    if (!chosen.isEmpty() && m_editor->useLayoutFile(chosen))
        updateCaption();
}

void MainWindow::fillLayoutOptionsMenu() {
    m_menus.menuLayoutOptions->clear();
    const KeyLayout* layout = m_editor->tableLayout();
    if (!layout)
        return;
    const std::vector<QStringList> groups = layoutOptionNames(*layout);
    const std::vector<int>& chosenOptions = m_editor->layoutOptions();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        QMenu* group = m_menus.menuLayoutOptions->addMenu(groups[g].front());
        auto* options = new QActionGroup(group);
        // An option the layout lacks (a header line edited by hand) shows
        // as option 0 does.
        const int chosen = layout->shownOption(static_cast<int>(g), chosenOptions);
        for (qsizetype o = 1; o < groups[g].size(); ++o) {
            QAction* option = group->addAction(groups[g][o]);
            option->setObjectName(QStringLiteral("layoutOption%1.%2").arg(g).arg(o - 1));
            option->setCheckable(true);
            option->setChecked(o - 1 == chosen);
            options->addAction(option);
            connect(option, &QAction::triggered, m_editor,
                    [this, g, o] { m_editor->chooseLayoutOption(g, static_cast<int>(o - 1)); });
        }
    }
}

// Options, Change Table Type: OK with the current chip, Cancel, Cancel in the
// question about what the conversion loses, and a refused conversion leave the
// table as it is.
void MainWindow::changeTableType() {
    if (!document().loaded())
        return;
    const std::optional<TableType> chosen = askConversionTarget(this, document().table());
    if (!chosen)
        return;
    m_editor->recordStep(tr("Change Table Type"), [&] {
        if (document().convertTo(*chosen))
            showLoadedTable();
    });
}

// Options, Chip Vendor ID: the Download menu follows at once.
void MainWindow::chooseChipVendor() {
    if (askChipVendor(this, m_devices->chipVendor()))
        applyChipVendor();
}

void MainWindow::applyChipVendor() {
    m_devices->setChipVendor(chipVendorInForce());
}

KeyMapDrawing MainWindow::keyMapDrawing() const {
    // The image follows every step of the history, so it holds what the
    // window shows.
    return KeyMapDrawing(document().table(), document().fileName(), shownLayout(), layoutOptions());
}

void MainWindow::exportKeyMap() {
    if (!document().loaded())
        return;
    // An image shows the level the user looks at, in the layout or the grid.
    const int level = shownLayout() ? layoutView().currentIndex() : grid().currentLevel();
    runKeyMapExport(this, keyMapDrawing(), fileName(), level,
                    m_menus.actionKeyMapAllLevels->isChecked());
}

void MainWindow::printKeyMap() {
    if (document().loaded())
        runKeyMapPrint(this, keyMapDrawing(), m_menus.actionKeyMapAllLevels->isChecked());
}

// The File menu: where to read and write is asked here, the files do the rest.

QString MainWindow::describe() const {
    return platform::fromCoreText(
        tableDescription(document().table().tableType, document().fileName()));
}

void MainWindow::updateCaption() {
    // The file name first, where a task bar that cuts titles short still
    // shows it; "[*]" is where the desktop marks unsaved changes.
    setWindowFilePath(fileName());
    setWindowTitle(QFileInfo(fileName()).fileName() + QStringLiteral("[*] \u2014 ") +
                   platform::applicationTitle());
    setWindowModified(modified());
    m_status->showTableType(
        document().loaded() ? platform::fromCoreText(tableTypeName(document().table().tableType))
                            : QString());
    updateActions();
}

void MainWindow::newTable() {
    NewTableDialog dialog(this, true);
    dialog.setWindowTitle(tr("New Table"));
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return;
    if (askSaveChanges())
        m_files->newTable(dialog.chosenType(), dialog.chosenTemplate());
}

void MainWindow::open() {
    const QString path = platform::fileDialogs().getOpenFileName(
        this, tableFileRequest(tr("Open Key Table"), lastFolder()));
    if (path.isEmpty())
        return;
    if (!askSaveChanges())
        return;
    openPath(path);
}

void MainWindow::openFile(const QString& path) {
    if (askSaveChanges())
        openPath(QFileInfo(path).absoluteFilePath());
}

void MainWindow::openPath(const QString& path) {
    // A header that names no type is answered by the user.
    m_files->open(path, [this]() -> std::optional<TableType> {
        // What the reader said so far comes before the question.
        m_editor->reporter().showCollected();
        NewTableDialog dialog(this);
        dialog.setWindowTitle(tr("Assign a Table Type"));
        if (platform::dialogs().exec(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.chosenType();
    });
}

bool MainWindow::save() {
    if (!document().loaded())
        return false;
    // A new table is saved where the user says, the untitled name offered.
    if (document().untitled())
        return saveAs();
    const bool saved = m_files->save();
    updateCaption();
    return saved;
}

bool MainWindow::saveAs() {
    if (!document().loaded())
        return false;
    // The dialog opens in the table's folder with its name ready to accept;
    // it asks itself before it lets an existing file be replaced.
    const QString path =
        platform::fileDialogs().getSaveFileName(this, tableFileRequest(QString(), fileName()));
    if (path.isEmpty())
        return false;
    const bool saved = m_files->saveAs(path);
    updateCaption();
    return saved;
}

void MainWindow::fillRecentMenu() {
    m_menus.menuRecent->clear();
    const QStringList paths = m_files->recentFiles().paths();
    for (const QString& path : paths) {
        QAction* item = m_menus.menuRecent->addAction(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    if (paths.isEmpty())
        m_menus.menuRecent->addAction(tr("No tables yet"))->setEnabled(false);
}

void MainWindow::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        m_files->recentFiles().remove(path);
        platform::messageBoxes().information(
            this, platform::applicationTitle(),
            tr("\"%1\" is no longer there; it is taken off the list.")
                .arg(QDir::toNativeSeparators(path)),
            platform::Icon::Warning);
        return;
    }
    openFile(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openFile(path);
}

void MainWindow::preview() {
    if (!document().loaded())
        return;
    PreviewDialog preview(this);
    //: %1 describes the table: its type and file
    preview.setWindowTitle(tr("Preview — %1").arg(describe()));
    preview.setLines(document().previewLines());
    updateCaption();
    platform::dialogs().exec(preview);
}

void MainWindow::compareWith() {
    const QString path = platform::fileDialogs().getOpenFileName(
        this, tableFileRequest(tr("Compare With Key Table"), lastFolder()));
    if (!path.isEmpty())
        compareWithFile(path, QFileInfo(path).fileName());
}

void MainWindow::compareWithSaved() {
    if (document().loaded() && !document().untitled())
        compareWithFile(fileName(), tr("saved %1").arg(QFileInfo(fileName()).fileName()));
}

void MainWindow::compareWithFile(const QString& path, const QString& name) {
    if (std::unique_ptr<TableDocument> compared = m_files->readComparedTable(path))
        m_editor->compareWith(std::move(compared), name);
}

void MainWindow::followComparison() {
    const TableDiff* diff = m_editor->comparison();
    updateActions();
    if (!diff) {
        m_comparison->hide();
        return;
    }
    m_comparison->showDifferences(*diff, m_editor->comparedName(),
                                  QFileInfo(fileName()).fileName());
    if (m_comparison->isHidden())
        showPanel(*m_comparison, [this] { m_comparison->show(); });
}

void MainWindow::showPanel(EditorDock& panel, const std::function<void()>& show) {
    // Where the other panel shows docked beside it, the two share the room
    // as tabs, this one in front.
    EditorDock& other = &panel == m_foundKeys ? static_cast<EditorDock&>(*m_comparison)
                                              : static_cast<EditorDock&>(*m_foundKeys);
    if (panel.isHidden() && other.isVisible() && !other.isFloating() && !panel.isFloating() &&
        dockWidgetArea(&other) == dockWidgetArea(&panel) && tabifiedDockWidgets(&panel).isEmpty())
        tabifyDockWidget(&other, &panel);
    show();
    panel.raise();
}

void MainWindow::showLoadedTable() {
    // A comparison was with the table that was open before.
    m_editor->closeComparison();
    m_editor->showTable();
    followTable();
}

void MainWindow::followTable() {
    updateCaption();
    m_files->outsideChanges().watch();
    emit tableShown();
}

void MainWindow::offerRecoveryCopies() {
    for (const RecoveryCopy& copy : leftRecoveryCopies()) {
        const QString path = platform::fromLocalPath(copy.tablePath);
        const QString name = QFileInfo(path).fileName();
        // The copy names the file Save will write: the user sees which one
        // before the changes come back.
        const QString question =
            copy.untitled
                ? tr("Recover unsaved changes to %1 from %2?").arg(name, copyTime(copy.written))
                : tr("Recover unsaved changes to %1 from %2? Save writes them to \"%3\".")
                      .arg(name, copyTime(copy.written), QDir::toNativeSeparators(path));
        const int choice = platform::messageBoxes().choose(
            this, platform::applicationTitle(), question, platform::Icon::Question,
            {{tr("Recover"), platform::Choice::Role::Accept},
             {tr("Discard"), platform::Choice::Role::Destroy},
             {tr("Not now"), platform::Choice::Role::Reject}},
            0);
        if (choice == 1 || (choice == 0 && askSaveChanges() && m_files->recover(copy)))
            deleteRecoveryCopy(copy);
    }
}

} // namespace tavrix
