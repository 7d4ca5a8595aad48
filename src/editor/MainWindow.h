#pragma once

// The main window: the one open table, the grid of key buttons that shows it
// (one page per chip and level), and the File, Keys, Options and Download
// menus that work on it.

#include "platform/HidController.h"
#include "document/KeyGrid.h"
#include "platform/MessageBoxReporter.h"
#include "document/TableDocument.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QTabWidget;

namespace tavrix {

class DeviceList;
class KeyButton;

// The fifteen level pages are numbered 1 to 15: Bevra Normal, Bevra FN1,
// Bevra FN2, Sylvo Normal ... Mirsk FN2. A key button's Tag is its page.
inline constexpr int levelPageCount = chipCount * maxLevels;
constexpr int pageNumber(Chip chip, int level) {
    return maxLevels * chip + level + 1;
}
constexpr int pageLevel(int page) {
    return (page - 1) % maxLevels;
}
constexpr Chip pageChip(int page) {
    return static_cast<Chip>((page - 1) / maxLevels);
}

inline constexpr int keyPitch = 42; // a key button and the gap to its neighbour
inline constexpr int gridTop = 20;
inline constexpr int mirskGap = 8; // Mirsk rows 7 and 8 stand this much lower
inline constexpr int mainWindowWidth = 575;
inline constexpr int mainWindowMinHeight = 250;
inline constexpr int mainWindowMaxHeight = 952;

// The window height for a table of `type`: tall enough for its rows, no
// taller than the screen, and 8 more for the gap of a Mirsk table.
int tableViewHeight(TableType type, int maxWindowHeight, int screenHeight);

class MainWindow : public QMainWindow, public KeyGridView {
    Q_OBJECT

public:
    // Without `hidCtl` the Download menu lists the system's HID devices.
    explicit MainWindow(const Clock& clock = systemClock(), QWidget* parent = nullptr,
                      std::unique_ptr<HidController> hidCtl = nullptr);
    ~MainWindow() override;

    TableDocument& document() { return m_document; }
    const TableDocument& document() const { return m_document; }
    // fileName as the user reads it.
    QString fileName() const;
    bool modified() const { return m_document.modified(); }
    int untitledCount() const { return m_untitledCount; }

    // File menu.
    void newTable();
    void open();
    // Returns false when nothing was written (no table, a refused
    // replacement or a failed write).
    bool save();
    void saveAs();
    void preview();
    // Opens `path` as File, Open does once its dialog has answered; for the
    // file named on the command line.
    void openFile(const QString& path);

    // Options menu.
    void changeTableType();

    // Keys menu and the grid's click event (keyCommands.cpp).
    void setFn1();
    void setFn2();
    void openKeySelection();
    void setMacro();
    void clearKey();
    void clearLevel();
    void clearAll();
    void commitKey(KeyButton* sender);

    // True when the caller may drop the current table; asks first when it has
    // unsaved changes.
    bool askSaveChanges();
    // Caption, menus, grid and Download menu for the table just created,
    // opened or converted.
    void showLoadedTable();

    // The grid.
    void layOutTableView();
    void imageToGrid();
    void gridToImage();
    void clearKeyButton(KeyButton& button);
    void clearCurrentKey();
    // The key button at row 1-20, column 1-12 of page 1-15. A chip's pages and
    // buttons are made the first time one of them is asked for or shown.
    KeyButton* keyButton(int row, int column, int page);
    // Whether the pages and buttons of `chip` exist yet; a chip never shown
    // has empty buttons only, so commands that sweep every page may skip it.
    bool chipGridBuilt(Chip chip) const { return gridBuilt[chip]; }
    QWidget* levelSheet(int page);
    QLabel* columnLabel(int column, int page);
    QLabel* rowLabel(int row, int page);
    QTabWidget* chipPage(Chip chip);
    QStackedWidget* editorPages() const { return m_editorPages; }
    // The key button that has the focus in this window, or none.
    KeyButton* currentKeyButton() const;

    // The Download menu, filled by the device list.
    QMenu* downloadMenu() const { return menuDownload; }
    // The chips behind the Download menu and their controller.
    DeviceList* devices() const { return m_devices; }

    // KeyGridView: the current chip's buttons.
    KeySlot& slot(int level, int row, int column) override;

signals:
    // Emitted last by showLoadedTable: the place where the attached devices
    // are enumerated again and the Download menu is rebuilt.
    void tableShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void createPages();
    void buildChipGrid(Chip chip);
    void createChipPages(Chip chip);
    void centreColumns(int page);
    void updateCaption();
    void openPath(const QString& path);
    void showFileError(const std::string& error);
    QString describe() const;
    int pageOf(const QObject* sheet) const;

    platform::MessageBoxReporter reporter;
    TableDocument m_document;
    int m_untitledCount = 1;
    int maxWindowHeight = mainWindowMaxHeight;
    // Where Save As opens: "." at first, then the folder of the table.
    QString saveFolder;

    QScrollArea* scroller = nullptr;
    QStackedWidget* m_editorPages = nullptr;
    QWidget* empty = nullptr;
    std::array<QTabWidget*, chipCount> chipPages{};
    std::array<QWidget*, levelPageCount + 1> levelSheets{};
    std::array<bool, chipCount> gridBuilt{};
    KeyButton* keyButtons[maxRows + 1][maxColumns + 1][levelPageCount + 1]{};
    QLabel* columnLabels[maxColumns + 1][levelPageCount + 1]{};
    QLabel* rowLabels[maxRows + 1][levelPageCount + 1]{};

    QMenu* menuFile = nullptr;
    QAction* actionNew = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionPreview = nullptr;
    QAction* actionExit = nullptr;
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
    QMenu* menuDownload = nullptr;
    DeviceList* m_devices = nullptr;
};

} // namespace tavrix
