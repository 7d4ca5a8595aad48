#pragma once

// The main window: the one open table, the grid of key buttons that shows
// it or the keyboard layout the table names, and the File, Edit, View, Keys,
// Options and Download menus that work on it.

#include "document/KeyPosition.h"
#include "document/TableDocument.h"
#include "editor/FileWatch.h"
#include "editor/RecentFiles.h"
#include "editor/WriteWithConsent.h"
#include "layout/KeyLayout.h"
#include "platform/HidController.h"
#include "platform/MessageBoxReporter.h"

#include <QList>
#include <QMainWindow>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTimer;

namespace tavrix {

class DeviceList;
class KeyButton;
class KeyGridWidget;
class KeyMapDrawing;
class LayoutView;
struct RecoveryCopy;

namespace platform {
class TerminationSignals;
}

inline constexpr int mainWindowWidth = 575;
inline constexpr int mainWindowMinHeight = 250;
inline constexpr int mainWindowMaxHeight = 952;
// How long after a change the unsaved changes are kept in a recovery copy.
inline constexpr int recoveryDelayMs = 30 * 1000;

// The window height that shows a whole table of `type`: tall enough for its
// rows, and 8 more for the gap of a Mirsk table. A shorter screen scrolls.
int tableViewHeight(TableType type, int maxWindowHeight);

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Without `hidController` the Download menu lists the system's HID devices.
    explicit MainWindow(const Clock& clock = systemClock(), QWidget* parent = nullptr,
                        std::unique_ptr<HidController> hidController = nullptr);
    ~MainWindow() override;

    TableDocument& document() { return m_document; }
    const TableDocument& document() const { return m_document; }
    KeyGridWidget& grid() const { return *m_grid; }
    // The document's file name as the user reads it.
    QString fileName() const;
    bool modified() const { return m_document.modified(); }
    int untitledCount() const { return m_untitledCount; }
    // The Download menu, filled by the device list.
    QMenu* downloadMenu() const { return menuDownload; }
    // The keyboard layout the window shows the table in, nullptr while the
    // grid shows it; and the option chosen for each of its groups.
    const KeyLayout* shownLayout() const;
    std::vector<int> layoutOptions() const { return m_layoutOptions; }
    LayoutView& layoutView() const { return *m_layoutView; }
    // The key that has the focus in either view, or none.
    KeyButton* currentButton() const;

    // Opens `path` as File, Open does once its dialog has answered; for the
    // file named on the command line.
    void openFile(const QString& path);
    // Caption, menus, grid and Download menu for the document's table, just
    // created, opened or converted.
    void showLoadedTable();
    // The desktop session is ending: true when it may, after the unsaved-
    // changes question where the session manager lets the program ask.
    bool allowSessionEnd(bool mayAsk);

    // Recovery copies of unsaved changes (Recovery.cpp). Writes the copy now,
    // as the timer does some time after a change; false when there are no
    // unsaved changes or the copy could not be written.
    bool keepRecoveryCopy();
    // Whether a change waits for the timer to be kept.
    bool recoveryCopyDue() const;
    // Offers each copy an editor that has ended left: Recover, Discard, or
    // Not now, which keeps it for the next start.
    void offerRecoveryCopies();
    // From now on SIGTERM and SIGHUP keep the unsaved changes in a recovery
    // copy and then call `leave`; without one, the event loop ends.
    void catchTerminationSignals(std::function<void()> leave = {});

signals:
    // Emitted last by showLoadedTable: the place where the attached devices
    // are enumerated again and the Download menu is rebuilt.
    void tableShown();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    // File menu (FileCommands.cpp).
    void newTable();
    void open();
    // Returns false when nothing was written (no table, a refused
    // replacement or a failed write).
    bool save();
    bool saveAs();
    void preview();
    // File menu (KeyMapCommands.cpp): the key map as PDF, SVG or PNG, and printed.
    void exportKeyMap();
    void printKeyMap();
    void fillRecentMenu();
    void openRecent(const QString& path);
    // Help menu.
    void about();
    // Options menu (TableTypeCommand.cpp, ChipVendorCommand.cpp).
    void changeTableType();
    void chooseChipVendor();
    // View menu (LayoutCommands.cpp).
    void showGridView();
    void showLayoutView();
    void showGridAndLayoutView();
    void chooseLayout();
    void fillLayoutOptionsMenu();
    // Keys menu and the grid's keys (KeyCommands.cpp).
    void setFn1();
    void setFn2();
    void openKeySelection();
    void setMacro();
    void clearKey();
    void clearLevel();
    void clearAll();
    // The keys a key button took from the user: a typed key, a recorded
    // mouse key, a macro dialog's OK.
    void commitKeys(KeyPosition at, const PositionKeys& keys);
    // The file may have changed on disk (OutsideChanges.cpp): a table without
    // unsaved changes offers to reload it.
    void checkFileOnDisk();

private:
    void createMenus();
    // Hands the chip vendor ID in force to the Download menu (ChipVendorCommand.cpp).
    void applyChipVendor();
    void layOutTableView();
    // The screen's free area, and the height the window manager adds.
    QRect availableArea() const;
    int frameHeight() const;
    // Makes the window `wanted` high where the screen has room, lower where
    // not; moves it up where its frame would hang below the free area.
    void fitToScreen(int wanted);
    void keepOnScreen();
    void openPath(const QString& path);
    // Before `path` is read (SaveBackupCommands.cpp): offers each copy of its
    // old text an interrupted save left to be put back or deleted.
    void offerLeftBackups(const QString& path);
    // Runs `write`, the save of the table into `path`, as writeWithConsent
    // does. True when the file was written; a failure is shown, the user's
    // No is not.
    bool writeTable(const QString& path, const TableWrite& write);
    // True when the caller may drop the current table; asks first when it has
    // unsaved changes.
    bool askSaveChanges();
    // The title, marked while there are unsaved changes, and the recovery
    // copy that follows them.
    void updateCaption();
    // Starts the timer of the recovery copy after a change; removes the copy
    // when nothing is left unsaved.
    void followUnsavedChanges();
    // Opens the table with the copy's text as its unsaved changes.
    bool recover(const RecoveryCopy& copy);
    void endOnSignal();
    // The status bar's word on the current key.
    void updateStatus();
    void showFileError(const std::string& error);
    // Before a save over the table's own file: asks before it overwrites
    // another program's changes, and says so when the file has gone. False
    // when the user keeps the file as it is.
    bool mayWriteOverFile();
    void reloadFromDisk();
    // Watches the table's file, none for a table never saved.
    void watchFile();
    QString describe() const;
    // The table's key map as the window shows it: in the layout in sight
    // with its options, else as the grid.
    KeyMapDrawing keyMapDrawing() const;

    // The key buttons of `positions` show what the table holds there; all of
    // them without positions.
    void showKeys(const std::vector<KeyPosition>& positions);
    void showAllKeys();
    // The table takes `keys` at `at`; says so when the macros ran out.
    void enterKeys(KeyPosition at, const std::vector<std::uint16_t>& keys,
                   std::optional<bool> stable = std::nullopt);
    // Puts the FN key `code` on all three levels of the current key's matrix
    // position; asks first when another level there holds a key.
    void assignFnKey(std::uint16_t code);

    // Runs `change` as one step of the undo history named `text` (Undo.cpp),
    // an edit scope on the document; a step inside another is part of it.
    void recordStep(const QString& text, const std::function<void()>& change);
    // Shows the table after an undo or redo, the focus on `focus`.
    void showStep(std::optional<KeyPosition> focus);
    std::optional<KeyPosition> currentPosition() const;
    // The history starts again: a table opened, made or reloaded.
    void startHistory();

    // The keyboard layout the header names (LayoutCommands.cpp). Reads it
    // when the line names another file than the one read last; true when
    // the layout to show changed.
    bool followLayoutLine();
    // Forgets the layout read last, so that the next table's is read afresh.
    void forgetLayout();
    // The layout the header names, when it could be read.
    const KeyLayout* tableLayout() const;
    // The layout in `path` with its keys outside the matrix told, or nullopt
    // after a message that names the file.
    std::optional<KeyLayout> readLayoutFile(const QString& path);
    void warnKeysOutsideMatrix(const KeyLayout& layout, const QString& name);
    // The file the header's line names, made absolute; empty when none.
    QString layoutFileOfTable() const;
    // How the header names `file`: relative to the table's folder, absolute
    // while the table has no folder of its own yet.
    QString layoutLineFor(const QString& file) const;
    // Before a save under `newPath`: the line names the same file from there.
    void moveLayoutLine(const QString& newPath);
    // Shows the layout view or the grid, as chosen, with the menus to match.
    void arrangeView();
    // Moves the focus to the key of `at` in the view that shows it, the
    // layout's first key where the layout shows none.
    void focusKey(KeyPosition at);
    void fitLayoutView();
    void fitGridAndLayoutView();
    void fitGridView();
    void setWindowWidth(int width);

    platform::MessageBoxReporter m_reporter;
    TableDocument m_document;
    int m_keysObserver = -1;
    int m_untitledCount = 1;
    int m_maxWindowHeight = mainWindowMaxHeight;
    // The height the window asked for last, and whether it is being fitted.
    int m_wantedHeight = mainWindowMaxHeight;
    bool m_fitting = false;
    // Connections to the application's signals, cut before the widgets go.
    QList<QMetaObject::Connection> m_appConnections;
    QSize m_frameSize;

    QSplitter* m_views = nullptr;
    QScrollArea* m_scroller = nullptr;
    LayoutView* m_layoutView = nullptr;
    QLabel* m_keyStatus = nullptr;
    QLabel* m_typingHint = nullptr;
    KeyGridWidget* m_grid = nullptr;

    QUndoStack* m_undoStack = nullptr;
    int m_stepDepth = 0;
    TableType m_shownType;
    int m_windowWidth = mainWindowWidth;

    // The layout file read last (absolute), and what it held; nullopt when
    // it could not be read. The file the header named when it was last
    // looked at, which undo and redo compare with. The choice of view is the
    // user's.
    QString m_layoutFile;
    QString m_followedFile;
    std::optional<KeyLayout> m_layout;
    std::vector<int> m_layoutOptions;
    // Which view the user chose; the grid alone where no layout can be shown.
    enum class ViewChoice { Grid, Layout, GridAndLayout };
    ViewChoice m_viewChoice = ViewChoice::Grid;
    bool m_layoutShown = false;
    bool m_gridShown = true;

    QMenu* menuFile = nullptr;
    QAction* actionNew = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionPreview = nullptr;
    QAction* actionExportKeyMap = nullptr;
    QAction* actionPrint = nullptr;
    QAction* actionExit = nullptr;
    QMenu* menuEdit = nullptr;
    QAction* actionUndo = nullptr;
    QAction* actionRedo = nullptr;
    QMenu* menuView = nullptr;
    QAction* actionGridView = nullptr;
    QAction* actionLayoutView = nullptr;
    QAction* actionGridAndLayoutView = nullptr;
    QAction* actionChooseLayout = nullptr;
    QMenu* menuLayoutOptions = nullptr;
    QMenu* menuKeys = nullptr;
    QAction* actionSetFn1 = nullptr;
    QAction* actionSetFn2 = nullptr;
    QAction* actionSelectionDialog = nullptr;
    QAction* actionSetMacro = nullptr;
    QAction* actionClear = nullptr;
    QAction* actionClearLevel = nullptr;
    QAction* actionClearAll = nullptr;
    QMenu* menuOptions = nullptr;
    QAction* actionChangeTableType = nullptr;
    QAction* actionChipVendor = nullptr;
    QMenu* menuDownload = nullptr;
    QMenu* menuRecent = nullptr;
    QMenu* menuHelp = nullptr;
    QAction* actionAbout = nullptr;
    RecentFiles m_recentFiles;
    FileWatch* m_fileWatch = nullptr;
    // A reload offered and refused is not offered again for the same file.
    bool m_reloadRefused = false;
    bool m_askingReload = false;
    QTimer* m_recoveryTimer = nullptr;
    platform::TerminationSignals* m_terminationSignals = nullptr;
    std::function<void()> m_leave;
    // Declared last: it refers to the reporter and the document, so it goes
    // first when the window is destroyed.
    std::unique_ptr<DeviceList> m_devices;
};

} // namespace tavrix
