#pragma once

// The main window: the one open table, the grid of key buttons that shows it
// (one page per chip and level), and the File, Keys, Options and Download
// menus that work on it.

#include "HidController.h"
#include "KeyGrid.h"
#include "MessageBoxReporter.h"
#include "TableDocument.h"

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

class TDeviceList;
class TTavrixButton;

// The fifteen level pages are numbered 1 to 15: Bevra Normal, Bevra FN1,
// Bevra FN2, Sylvo Normal ... Mirsk FN2. A key button's Tag is its page.
inline constexpr int LevelPageCount = ChipCount * MaxLevels;
constexpr int PageNumber(TTavrixChip chip, int level) {
    return MaxLevels * chip + level + 1;
}
constexpr int PageLevel(int page) {
    return (page - 1) % MaxLevels;
}
constexpr TTavrixChip PageChip(int page) {
    return static_cast<TTavrixChip>((page - 1) / MaxLevels);
}

inline constexpr int KeyPitch = 42; // a key button and the gap to its neighbour
inline constexpr int GridTop = 20;
inline constexpr int MirskGap = 8; // Mirsk rows 7 and 8 stand this much lower
inline constexpr int MainWindowWidth = 575;
inline constexpr int MainWindowMinHeight = 250;
inline constexpr int MainWindowMaxHeight = 952;

// The window height for a table of `type`: tall enough for its rows, no
// taller than the screen, and 8 more for the gap of a Mirsk table.
int TableViewHeight(TTableType type, int maxWindowHeight, int screenHeight);

class TKeyMain : public QMainWindow, public TKeyGridView {
    Q_OBJECT

public:
    // Without `hidCtl` the Download menu lists the system's HID devices.
    explicit TKeyMain(const TClock& clock = SystemClock(), QWidget* parent = nullptr,
                      std::unique_ptr<THidController> hidCtl = nullptr);
    ~TKeyMain() override;

    TTableDocument& Document() { return Document_; }
    const TTableDocument& Document() const { return Document_; }
    // FileName as the user reads it.
    QString FileName() const;
    bool Modified() const { return Document_.Modified(); }
    int UntitledCount() const { return UntitledCount_; }

    // File menu.
    void New1Click();
    void Open1Click();
    // Returns false when nothing was written (no table, a refused
    // replacement or a failed write).
    bool Save1Click();
    void SaveAs1Click();
    void Preview1Click();
    void Exit1Click();
    // Opens `path` as File, Open does once its dialog has answered; for the
    // file named on the command line.
    void OpenFile(const QString& path);

    // Options menu.
    void ChangeTableType1Click();

    // Keys menu and the grid's click event (KeyCommands.cpp).
    void SetFN11Click();
    void SetFN21Click();
    void Selectiondialog1Click();
    void SetMacro1Click();
    void Clear1Click();
    void ClearLevel1Click();
    void ClearAll1Click();
    void KeyButtonClick(TTavrixButton* sender);

    // True when the caller may drop the current table; asks first when it has
    // unsaved changes.
    bool AskSaveChanges();
    // Caption, menus, grid and Download menu for the table just created,
    // opened or converted.
    void ShowLoadedTable();

    // The grid.
    void LayOutTableView();
    void ImageToGrid();
    void GridToImage();
    void ClearKeyButton(TTavrixButton& button);
    void SheetMouseDown();
    // The key button at row 1-20, column 1-12 of page 1-15. A chip's pages and
    // buttons are made the first time one of them is asked for or shown.
    TTavrixButton* KeyButton(int row, int column, int page);
    // Whether the pages and buttons of `chip` exist yet; a chip never shown
    // has empty buttons only, so commands that sweep every page may skip it.
    bool ChipGridBuilt(TTavrixChip chip) const { return GridBuilt[chip]; }
    QWidget* LevelSheet(int page);
    QLabel* ColumnLabel(int column, int page);
    QLabel* RowLabel(int row, int page);
    QTabWidget* ChipPage(TTavrixChip chip);
    QStackedWidget* EditorPages() const { return EditorPages_; }
    // The key button that has the focus in this window, or none.
    TTavrixButton* CurrentKeyButton() const;

    // The Download menu, filled by the device list.
    QMenu* DownloadMenu() const { return Download1; }
    // The chips behind the Download menu and their controller.
    TDeviceList* Devices() const { return Devices_; }

    // TKeyGridView: the current chip's buttons.
    TKeySlot& Slot(int level, int row, int column) override;

signals:
    // Emitted last by ShowLoadedTable: the place where the attached devices
    // are enumerated again and the Download menu is rebuilt.
    void TableShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void CreatePages();
    void BuildChipGrid(TTavrixChip chip);
    void CreateChipPages(TTavrixChip chip);
    void CentreColumns(int page);
    void UpdateCaption();
    void OpenPath(const QString& path);
    void ShowFileError(const std::string& error);
    QString Describe() const;
    int PageOf(const QObject* sheet) const;

    Ui::TMessageBoxReporter Reporter;
    TTableDocument Document_;
    int UntitledCount_ = 1;
    int MaxWindowHeight = MainWindowMaxHeight;
    // Where Save As opens: "." at first, then the folder of the table.
    QString SaveFolder;

    QScrollArea* Scroller = nullptr;
    QStackedWidget* EditorPages_ = nullptr;
    QWidget* Empty = nullptr;
    std::array<QTabWidget*, ChipCount> ChipPages{};
    std::array<QWidget*, LevelPageCount + 1> LevelSheets{};
    std::array<bool, ChipCount> GridBuilt{};
    TTavrixButton* KeyButtons[MaxRows + 1][MaxColumns + 1][LevelPageCount + 1]{};
    QLabel* ColumnLabels[MaxColumns + 1][LevelPageCount + 1]{};
    QLabel* RowLabels[MaxRows + 1][LevelPageCount + 1]{};

    QMenu* File1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Preview1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Keys1 = nullptr;
    QAction* SetFN11 = nullptr;
    QAction* SetFN21 = nullptr;
    QAction* Selectiondialog1 = nullptr;
    QAction* SetMacro1 = nullptr;
    QAction* Clear1 = nullptr;
    QAction* ClearLevel1 = nullptr;
    QAction* ClearAll1 = nullptr;
    QMenu* Options1 = nullptr;
    QAction* ChangeTableType1 = nullptr;
    QMenu* Download1 = nullptr;
    TDeviceList* Devices_ = nullptr;
};

} // namespace tavrix
