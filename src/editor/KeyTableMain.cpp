/*
 * Builds the main window and guards its table against being dropped unsaved. The constructor makes
 * the menus first, because the device list is handed the Download menu, then the device list and
 * the page stack, and last sizes and places the window. Keyboard input is switched to US English
 * for as long as the window lives, and the destructor puts the saved layout back. The menu actions
 * lead to the click methods, and closing the window goes through AskSaveChanges, which may save
 * through Save1Click.
 */
#include "KeyTableMain.h"

#include "DeviceList.h"
#include "HidapiController.h"
#include "KeyboardLayout.h"
#include "MessageBoxes.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

namespace tavrix {

namespace {

// The object name is a fixed Latin-1 identifier, separate from the caption, which goes through
// tr() and may differ by language. The menu owns the action.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, bool enabled) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(enabled);
    return item;
}

void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// What the menu bar shows is the menu's action, so enabling or disabling goes to that action; it
// carries the same object name as the menu itself.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption, bool enabled) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setEnabled(enabled);
    return menu;
}

} // namespace

// Reporter is declared before Document_ in the class and so is built first; the document's
// constructor takes it, and swapping the two declarations would hand over an object not yet built.
TKeyMain::TKeyMain(const TClock& clock, QWidget* parent, std::unique_ptr<THidController> hidCtl)
    : QMainWindow(parent), Reporter(this), Document_(Reporter, clock),
      SaveFolder(QStringLiteral(".")) {
    setObjectName(QStringLiteral("KeyMain"));
    setWindowTitle(Ui::ApplicationTitle());
    // System menu and minimise only: the width is fixed and the height has a
    // ceiling, so there is nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(MainWindowWidth, MainWindowMinHeight);
    setMaximumSize(MainWindowWidth, MainWindowMaxHeight);

    CreateMenus();
    // A controller passed in is used as it is; the HID one is made only when the caller gave none.
    if (!hidCtl)
        hidCtl = std::make_unique<THidapiController>();
    // The table is fetched through a function at each use, so the device list works on the table
    // open at that moment and not on the one present now.
    Devices_ = new TDeviceList(
        Download1, std::move(hidCtl), [this]() -> const TKeyTable& { return Document_.Table(); },
        Reporter, this);
    connect(this, &TKeyMain::TableShown, Devices_, &TDeviceList::DeviceChange);
    CreatePages();

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a desktop of 1280 by 1024 is assumed, so that size and place can
    // still be worked out.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // On a screen with 728 usable pixels the window becomes 728 high; on one with 1040 it stops at
    // 952.
    resize(MainWindowWidth, std::min(MaxWindowHeight, available.height()));
    // This must follow resize, since rect() has to hold the final size for the window to land in
    // the middle of the usable area.
    move(available.center() - rect().center());

    // Saving comes first: after the switch the current layout would be US English, and the
    // destructor would restore that instead of the user's own.
    Ui::KeyboardLayout().SaveCurrent();
    Ui::KeyboardLayout().ActivateUsEnglish();
}

TKeyMain::~TKeyMain() {
    Ui::KeyboardLayout().RestoreSaved();
}

// The menus start in the state for no table: Keys, Options and Download are disabled as a whole,
// so entries inside them that are enabled here still cannot be reached. Download gets no entries
// here, as the device list fills it.
void TKeyMain::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    File1 = AddMenu(bar, "File1", tr("File"), true);
    New1 = AddItem(File1, "New1", tr("New..."), true);
    Open1 = AddItem(File1, "Open1", tr("Open..."), true);
    Save1 = AddItem(File1, "Save1", tr("Save"), false);
    SaveAs1 = AddItem(File1, "SaveAs1", tr("Save As..."), false);
    AddSeparator(File1, "N3");
    Preview1 = AddItem(File1, "Preview1", tr("Preview..."), false);
    AddSeparator(File1, "N1");
    Exit1 = AddItem(File1, "Exit1", tr("Exit"), true);

    Keys1 = AddMenu(bar, "Keys1", tr("Keys"), false);
    SetFN11 = AddItem(Keys1, "SetFN11", tr("Set FN1"), false);
    SetFN21 = AddItem(Keys1, "SetFN21", tr("Set FN2"), false);
    Selectiondialog1 = AddItem(Keys1, "Selectiondialog1", tr("Selection dialog..."), true);
    SetMacro1 = AddItem(Keys1, "SetMacro1", tr("Set Macro..."), false);
    AddSeparator(Keys1, "N2");
    Clear1 = AddItem(Keys1, "Clear1", tr("Clear"), true);
    ClearLevel1 = AddItem(Keys1, "ClearLevel1", tr("Clear Level"), true);
    ClearAll1 = AddItem(Keys1, "ClearAll1", tr("Clear All"), true);

    Options1 = AddMenu(bar, "Options1", tr("Options"), false);
    ChangeTableType1 = AddItem(Options1, "ChangeTableType1", tr("Change table type..."), true);

    Download1 = AddMenu(bar, "Download1", tr("Download"), false);

    connect(New1, &QAction::triggered, this, &TKeyMain::New1Click);
    connect(Open1, &QAction::triggered, this, &TKeyMain::Open1Click);
    // The result of Save1Click is dropped here; AskSaveChanges is the caller that needs it.
    connect(Save1, &QAction::triggered, this, &TKeyMain::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TKeyMain::SaveAs1Click);
    connect(Preview1, &QAction::triggered, this, &TKeyMain::Preview1Click);
    connect(Exit1, &QAction::triggered, this, &TKeyMain::Exit1Click);
    connect(SetFN11, &QAction::triggered, this, &TKeyMain::SetFN11Click);
    connect(SetFN21, &QAction::triggered, this, &TKeyMain::SetFN21Click);
    connect(Selectiondialog1, &QAction::triggered, this, &TKeyMain::Selectiondialog1Click);
    connect(SetMacro1, &QAction::triggered, this, &TKeyMain::SetMacro1Click);
    connect(Clear1, &QAction::triggered, this, &TKeyMain::Clear1Click);
    connect(ClearLevel1, &QAction::triggered, this, &TKeyMain::ClearLevel1Click);
    connect(ClearAll1, &QAction::triggered, this, &TKeyMain::ClearAll1Click);
    connect(ChangeTableType1, &QAction::triggered, this, &TKeyMain::ChangeTableType1Click);
}

// The chip pages never show a tab: the caption names the chip. The Empty page
// stands in while no table is loaded and while the window is resized. The
// chip pages are made with their grid, the first time the chip is shown.
void TKeyMain::CreatePages() {
    EditorPages_ = new QStackedWidget;
    EditorPages_->setObjectName(QStringLiteral("EditorPages"));
    Empty = new QWidget;
    Empty->setObjectName(QStringLiteral("Empty"));
    EditorPages_->addWidget(Empty);
    EditorPages_->setCurrentWidget(Empty);

    // When the user makes the window lower than the table, the pages keep
    // their height and can be scrolled; the width never changes.
    Scroller = new QScrollArea;
    Scroller->setFrameShape(QFrame::NoFrame);
    Scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area stretches the pages to its own size and scrolls once their minimum height no
    // longer fits.
    Scroller->setWidgetResizable(true);
    // The scroll area takes ownership of the page stack, and the window in turn that of the scroll
    // area, so neither is deleted by hand.
    Scroller->setWidget(EditorPages_);
    setCentralWidget(Scroller);
}

// An unmodified table may go without a question. Otherwise the answer decides, and a true result
// after Yes means that the save took place.
bool TKeyMain::AskSaveChanges() {
    if (!Document_.Modified())
        return true;
    const QString text = QStringLiteral("\"%1\" has not been saved yet.\r\nSave?").arg(FileName());
    switch (Ui::MessageBoxes().YesNoCancel(this, tr("Warning"), text, Ui::TIcon::Warning,
                                           Ui::TAnswer::Yes)) {
    case Ui::TAnswer::Yes:
        // A save that did not happen keeps the table, so the action must not go on.
        return Save1Click();
    case Ui::TAnswer::No:
        return true;
    // Any other answer, Cancel among them, keeps the table and stops the action that asked.
    default:
        return false;
    }
}

// An ignored close event leaves the window open, so a cancelled question or a failed save does not
// lose the table.
void TKeyMain::closeEvent(QCloseEvent* event) {
    if (AskSaveChanges())
        event->accept();
    else
        event->ignore();
}

} // namespace tavrix
