#pragma once

// The main window around the table editor: the File, Edit, View, Keys,
// Options and Download menus, the file dialogs, the status bar and the
// window's size and place. The table, its history, its views and the key
// commands are the editor's; the window forwards to it.

#include "document/TableDocument.h"
#include "editor/MainMenus.h"
#include "editor/TableEditor.h"
#include "editor/TableFiles.h"
#include "hid/HidController.h"
#include "layout/KeyLayout.h"

#include <QList>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace tavrix {

class ComparisonDock;
class EditorDock;
class FoundKeys;
class KeyTester;

class DeviceList;
class EditorStatusBar;
class KeyButton;
class KeyGridWidget;
class KeyMapDrawing;
class LayoutView;
class WindowPlace;

inline constexpr int mainWindowWidth = 575;
inline constexpr int mainWindowMinHeight = 250;
inline constexpr int mainWindowMaxHeight = 952;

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

    TableEditor& editor() const { return *m_editor; }
    TableDocument& document() { return m_editor->document(); }
    const TableDocument& document() const { return m_editor->document(); }
    KeyGridWidget& grid() const { return m_editor->grid(); }
    // The document's file name as the user reads it.
    QString fileName() const { return m_files->fileName(); }
    bool modified() const { return m_editor->modified(); }
    int untitledCount() const { return m_files->untitledCount(); }
    // The Download menu, filled by the device list.
    QMenu* downloadMenu() const { return m_menus.menuDownload; }
    // The keyboard layout the window shows the table in, nullptr while the
    // grid shows it; and the option chosen for each of its groups.
    const KeyLayout* shownLayout() const { return m_editor->shownLayout(); }
    std::vector<int> layoutOptions() const { return m_editor->layoutOptions(); }
    LayoutView& layoutView() const { return m_editor->layoutView(); }
    // The key that has the focus in either view, or none.
    KeyButton* currentButton() const { return m_editor->currentButton(); }

    // Opens `path` as File, Open does once its dialog has answered; for the
    // file named on the command line.
    void openFile(const QString& path);
    // Caption, menus, views and Download menu for the document's table, just
    // created, opened or converted.
    void showLoadedTable();
    // The desktop session is ending: true when it may, after the unsaved-
    // changes question where the session manager lets the program ask.
    bool allowSessionEnd(bool mayAsk);

    // Recovery copies of unsaved changes. Writes the copy now, as the timer
    // does some time after a change; false when there are no unsaved changes
    // or the copy could not be written.
    bool keepRecoveryCopy() { return m_files->recovery().keepCopy(); }
    // Whether a change waits for the timer to be kept.
    bool recoveryCopyDue() const { return m_files->recovery().copyDue(); }
    // Offers each copy an editor that has ended left: Recover, Discard, or
    // Not now, which keeps it for the next start.
    void offerRecoveryCopies();
    // From now on SIGTERM and SIGHUP keep the unsaved changes in a recovery
    // copy and then call `leave`; without one, the event loop ends.
    void catchTerminationSignals(std::function<void()> leave = {}) {
        m_files->recovery().catchTerminationSignals(std::move(leave));
    }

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
    // File menu.
    void newTable();
    void open();
    // Returns false when nothing was written (no table, a refused
    // replacement or a failed write).
    bool save();
    bool saveAs();
    void preview();
    // File menu: the keys that differ from another file, or from the saved one.
    void compareWith();
    void compareWithSaved();
    // File menu: the key map as PDF, SVG or PNG, and printed.
    void exportKeyMap();
    void printKeyMap();
    void fillRecentMenu();
    void openRecent(const QString& path);
    // Help menu.
    void about();
    // Options menu.
    void changeTableType();
    void chooseChipVendor();
    // Edit menu: asks for a key and marks where the table holds it.
    void findKey();
    // View menu: the key tester started, or ended.
    void testKeys(bool on);
    // View menu.
    void chooseLayout();
    void fillLayoutOptionsMenu();

private:
    void createMenus();
    // The editor's views changed: the window takes the size they need.
    void fitToViews();
    // The status bar's note of layout keys the table's matrix lacks.
    void showOutsideMatrix();
    // The menus and caption follow the table the editor shows.
    void followTable();
    // Hands the chip vendor ID in force to the Download menu.
    void applyChipVendor();
    // The screen's free area.
    QRect availableArea() const;
    void openPath(const QString& path);
    // True when the caller may drop the current table; asks first when it has
    // unsaved changes.
    bool askSaveChanges();
    // The title, marked while there are unsaved changes, and the recovery
    // copy that follows them.
    void updateCaption();
    // The status bar's word on the current key.
    void updateStatus();
    // Every action's enabled state, from the state of the table, the test,
    // the layout, the keys found and the comparison.
    void updateActions();
    QString describe() const;
    // The table's key map as the window shows it: in the layout in sight
    // with its options, else as the grid.
    KeyMapDrawing keyMapDrawing() const;

    // Reads `path` and compares the open table with it, calling it `name`.
    void compareWithFile(const QString& path, const QString& name);
    // The list of differences and the menu follow the comparison.
    void followComparison();
    // Shows one of the panels under the views by `show`, in front of the
    // other where both are docked together.
    void showPanel(EditorDock& panel, const std::function<void()>& show);

    void fitLayoutView();
    void fitGridAndLayoutView();
    void fitGridView();

    TableEditor* m_editor = nullptr;
    // Connections to the application's signals, cut before the widgets go.
    QList<QMetaObject::Connection> m_appConnections;

    EditorStatusBar* m_status = nullptr;
    std::unique_ptr<WindowPlace> m_place;

    MainMenus m_menus;
    TableFiles* m_files = nullptr;
    ComparisonDock* m_comparison = nullptr;
    FoundKeys* m_foundKeys = nullptr;
    KeyTester* m_tester = nullptr;
    DeviceList* m_devices = nullptr;
};

} // namespace tavrix
