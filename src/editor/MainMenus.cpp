#include "editor/MainMenus.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenuBar>
#include <QUndoStack>

namespace tavrix {

namespace {

// An item with its access key (the "&" in its text), its shortcut where the
// desktop has a standard one, and the status tip the status bar shows while
// the item is under the pointer.
QAction* addItem(QMenu* menu, const char* name, const QString& caption, bool enabled,
                 const QString& tip, const QKeySequence& shortcut = {}) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(enabled);
    item->setStatusTip(tip);
    // An empty sequence, the default, leaves the item without a shortcut; so does a standard key
    // the platform does not define.
    item->setShortcut(shortcut);
    return item;
}

// Adds a menu to the bar. Unlike a submenu it takes no status tip, but it can start disabled.
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption, bool enabled) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    // The menu and the action that stands for it in the bar are two objects, so both get the name
    // and either can be found by it.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    // The title in the bar is this action: disabling it greys the title and keeps the menu shut,
    // whatever state the items inside have.
    menu->menuAction()->setEnabled(enabled);
    return menu;
}

// A submenu starts enabled; a caller that wants it otherwise disables its menuAction afterwards.
QMenu* addSubmenu(QMenu* menu, const char* name, const QString& caption, const QString& tip) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    // The tip belongs on the action, which is the entry the pointer rests on in the parent menu.
    sub->menuAction()->setStatusTip(tip);
    return sub;
}

} // namespace

// Menu items in title case with an access key each, as desktop programs
// have them; an ellipsis where the item asks for more before it acts.
void MainMenus::build(QMenuBar* bar, QUndoStack& undo, QObject* owner) {
    // MainMenus is no QObject: the catalogue holds these texts under the
    // context lupdate gives the struct's own tr() calls.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("tavrix::MainMenus", text);
    };
    bar->setObjectName(QStringLiteral("menuBar"));

    menuFile = addMenu(bar, "menuFile", tr("&File"), true);
    actionNew = addItem(menuFile, "actionNew", tr("&New..."), true,
                        tr("Make a new, empty table for a chip"), QKeySequence::New);
    actionOpen = addItem(menuFile, "actionOpen", tr("&Open..."), true,
                         tr("Open a table source file"), QKeySequence::Open);
    menuRecent = addSubmenu(menuFile, "menuRecent", tr("Open &Recent"),
                            tr("Open one of the tables opened or saved last"));
    actionSave = addItem(menuFile, "actionSave", tr("&Save"), false,
                         tr("Write the table back into its file"), QKeySequence::Save);
    actionSaveAs = addItem(menuFile, "actionSaveAs", tr("Save &As..."), false,
                           tr("Write the table into another file"));
    // Not every desktop gives Save As a standard key: Ctrl+Shift+S where none.
    actionSaveAs->setShortcuts(
        QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty()
            ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}
            : QKeySequence::keyBindings(QKeySequence::SaveAs));
    menuFile->addSeparator();
    actionPreview = addItem(menuFile, "actionPreview", tr("Pre&view..."), false,
                            tr("Show the text a save would write"));
    actionCompareWith = addItem(menuFile, "actionCompareWith", tr("&Compare With..."), false,
                                tr("Mark the keys that differ from another table file"));
    actionCompareWithSaved =
        addItem(menuFile, "actionCompareWithSaved", tr("Compare &With Saved"), false,
                tr("Mark the keys that differ from the table's file on disk"));
    actionCloseComparison = addItem(menuFile, "actionCloseComparison", tr("C&lose Comparison"),
                                    false, tr("Take the marks of the comparison away"));
    actionExportKeyMap = addItem(menuFile, "actionExportKeyMap", tr("&Export Key Map..."), false,
                                 tr("Write the key map as PDF, SVG or PNG"));
    actionPrint = addItem(menuFile, "actionPrint", tr("&Print..."), false,
                          tr("Print the key map, a page per level"), QKeySequence::Print);
    actionKeyMapAllLevels =
        addItem(menuFile, "actionKeyMapAllLevels", tr("All Levels on Each &Key"), true,
                tr("Export and print the key map as one page, every level on each key"));
    actionKeyMapAllLevels->setCheckable(true);
    menuFile->addSeparator();
    actionExit = addItem(menuFile, "actionExit", tr("&Quit"), true, tr("Quit the editor"),
                         QKeySequence::Quit);

    // Undo and Redo name the step they take back or repeat: "Undo Clear All".
    menuEdit = addMenu(bar, "menuEdit", tr("&Edit"), true);
    actionUndo = undo.createUndoAction(owner, tr("&Undo"));
    actionUndo->setObjectName(QStringLiteral("actionUndo"));
    actionUndo->setShortcut(QKeySequence::Undo);
    actionUndo->setStatusTip(tr("Take back the last change"));
    menuEdit->addAction(actionUndo);
    actionRedo = undo.createRedoAction(owner, tr("&Redo"));
    actionRedo->setObjectName(QStringLiteral("actionRedo"));
    actionRedo->setShortcuts(QKeySequence::Redo);
    actionRedo->setStatusTip(tr("Make the change taken back again"));
    menuEdit->addAction(actionRedo);
    menuEdit->addSeparator();
    actionFindKey = addItem(menuEdit, "actionFindKey", tr("&Find Key..."), false,
                            tr("Mark and list every position that holds a key"),
                            QKeySequence::Find);
    actionFindNext = addItem(menuEdit, "actionFindNext", tr("Find &Next"), false,
                             tr("Go to the next position found"), QKeySequence::FindNext);
    actionFindPrevious = addItem(menuEdit, "actionFindPrevious", tr("Find Pre&vious"), false,
                                 tr("Go to the position found before"),
                                 QKeySequence::FindPrevious);

    // The view comes after Edit, where desktop programs keep it.
    menuView = addMenu(bar, "menuView", tr("&View"), false);
    auto* views = new QActionGroup(owner);
    actionGridView = addItem(menuView, "actionGridView", tr("&Matrix Grid"), true,
                             tr("Show the table as the grid of matrix positions"));
    actionLayoutView = addItem(menuView, "actionLayoutView", tr("&Keyboard Layout"), false,
                               tr("Show the table on the keyboard layout its header names"));
    actionGridAndLayoutView = addItem(menuView, "actionGridAndLayoutView", tr("&Grid and Layout"),
                                      false, tr("Show the keyboard layout above the grid"));
    for (QAction* view : {actionGridView, actionLayoutView, actionGridAndLayoutView}) {
        view->setCheckable(true);
        views->addAction(view);
    }
    actionGridView->setChecked(true);
    menuView->addSeparator();
    actionChooseLayout = addItem(menuView, "actionChooseLayout", tr("&Choose Layout..."), true,
                                 tr("Choose the keyboard layout file the table is shown on"));
    actionEditLayout =
        addItem(menuView, "actionEditLayout", tr("&Edit Layout..."), true,
                tr("Draw the keyboard layout: add, move, resize, turn and wire keys"));
    menuLayoutOptions = addSubmenu(menuView, "menuLayoutOptions", tr("Layout &Options"),
                                   tr("Choose among the layout's alternative keys"));
    menuLayoutOptions->menuAction()->setEnabled(false);
    menuView->addSeparator();
    actionTestKeys = addItem(menuView, "actionTestKeys", tr("&Test Keys"), true,
                             tr("Press the keys of the built keyboard and see which work "
                                "(Esc twice ends)"));
    actionTestKeys->setCheckable(true);

    menuKeys = addMenu(bar, "menuKeys", tr("&Keys"), false);
    actionSetFn1 = addItem(menuKeys, "actionSetFn1", tr("Set FN&1"), false,
                           tr("Make the current key FN1 on every level"));
    actionSetFn2 = addItem(menuKeys, "actionSetFn2", tr("Set FN&2"), false,
                           tr("Make the current key FN2 on every level"));
    actionSelectionDialog =
        addItem(menuKeys, "actionSelectionDialog", tr("&Selection Dialog..."), true,
                tr("Pick a key for the current key from all the chip knows"));
    // The way to a key's sequence or macro without the mouse, on every chip
    // that has one.
    actionEditKeySequence =
        addItem(menuKeys, "actionEditKeySequence", tr("Edit Key Se&quence..."), false,
                tr("Type the current key's sequence or macro, key by key"),
                QKeySequence(Qt::CTRL | Qt::Key_E));
    actionSetMacro = addItem(menuKeys, "actionSetMacro", tr("Set &Macro..."), false,
                             tr("Make the current key call a macro"));
    menuKeys->addSeparator();
    actionClear = addItem(menuKeys, "actionClear", tr("&Clear"), true, tr("Empty the current key"));
    actionClearLevel = addItem(menuKeys, "actionClearLevel", tr("Clear &Level"), true,
                               tr("Empty every key of the level in sight"));
    actionClearAll =
        addItem(menuKeys, "actionClearAll", tr("Clear &All"), true, tr("Empty the whole table"));
    menuKeys->addSeparator();
    actionFindWiring =
        addItem(menuKeys, "actionFindWiring", tr("Find &Wiring..."), true,
                tr("Press the keys of the panel and see which matrix position each is wired to"));

    // Open before any table: the chips' vendor ID matters to the Download
    // menu, which lists chips without one.
    menuOptions = addMenu(bar, "menuOptions", tr("&Options"), true);
    actionChangeTableType =
        addItem(menuOptions, "actionChangeTableType", tr("Change Table &Type..."), false,
                tr("Convert the table to another chip"));
    actionChipVendor = addItem(menuOptions, "actionChipVendor", tr("Chip &Vendor ID..."), true,
                               tr("Set the USB vendor ID your chips report"));
    actionKeyLegends =
        addItem(menuOptions, "actionKeyLegends", tr("Key &Legends..."), true,
                tr("Name the keys as your keyboard layout prints them, or by their US names"));

    menuDownload = addMenu(bar, "menuDownload", tr("&Download"), false);

    menuHelp = addMenu(bar, "menuHelp", tr("&Help"), true);
    actionUserGuide = addItem(menuHelp, "actionUserGuide", tr("&User Guide"), true,
                              tr("Read how to work with the editor"), QKeySequence::HelpContents);
    actionKeyboardShortcuts =
        addItem(menuHelp, "actionKeyboardShortcuts", tr("&Keyboard Shortcuts"), true,
                tr("List the editor's keyboard shortcuts"));
    menuHelp->addSeparator();
    actionAbout = addItem(menuHelp, "actionAbout", tr("&About Tavrix Table Editor"), true,
                          tr("Show the editor's version and licence"));
}

void MainMenus::addPanels(std::initializer_list<QAction*> panels) {
    menuView->addSeparator();
    for (QAction* panel : panels) {
        // Named after the panel itself, as the desktop's tools find it.
        panel->setObjectName(QStringLiteral("show_") + panel->parent()->objectName());
        menuView->addAction(panel);
    }
}

} // namespace tavrix
