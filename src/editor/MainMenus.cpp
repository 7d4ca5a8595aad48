#include "editor/MainMenus.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QUndoStack>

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

void MainMenus::build(QMenuBar* bar, QUndoStack& undo, QObject* owner) {
    bar->setObjectName(QStringLiteral("menuBar"));

    menuFile = addMenu(bar, "menuFile", QObject::tr("File"), true);
    actionNew = addItem(menuFile, "actionNew", QObject::tr("New..."), true);
    actionOpen = addItem(menuFile, "actionOpen", QObject::tr("Open..."), true);
    actionSave = addItem(menuFile, "actionSave", QObject::tr("Save"), false);
    menuRecent = menuFile->addMenu(QObject::tr("Open Recent"));
    menuRecent->setObjectName(QStringLiteral("menuRecent"));
    menuRecent->menuAction()->setObjectName(QStringLiteral("menuRecent"));
    actionSaveAs = addItem(menuFile, "actionSaveAs", QObject::tr("Save As..."), false);
    menuFile->addSeparator();
    actionPreview = addItem(menuFile, "actionPreview", QObject::tr("Preview..."), false);
    actionExportKeyMap = addItem(menuFile, "actionExportKeyMap", QObject::tr("Export Key Map..."), false);
    actionPrint = addItem(menuFile, "actionPrint", QObject::tr("Print..."), false);
    menuFile->addSeparator();
    actionExit = addItem(menuFile, "actionExit", QObject::tr("Exit"), true);

    // Undo and Redo name the step they take back or repeat: "Undo Clear All".
    menuEdit = addMenu(bar, "menuEdit", QObject::tr("Edit"), true);
    actionUndo = undo.createUndoAction(owner, QObject::tr("Undo"));
    actionUndo->setObjectName(QStringLiteral("actionUndo"));
    actionUndo->setShortcut(QKeySequence::Undo);
    menuEdit->addAction(actionUndo);
    actionRedo = undo.createRedoAction(owner, QObject::tr("Redo"));
    actionRedo->setObjectName(QStringLiteral("actionRedo"));
    actionRedo->setShortcut(QKeySequence::Redo);
    menuEdit->addAction(actionRedo);

    // The view comes after Edit, where desktop programs keep it.
    menuView = addMenu(bar, "menuView", QObject::tr("View"), false);
    auto* views = new QActionGroup(owner);
    actionGridView = addItem(menuView, "actionGridView", QObject::tr("Matrix grid"), true);
    actionLayoutView = addItem(menuView, "actionLayoutView", QObject::tr("Keyboard layout"), false);
    actionGridAndLayoutView =
        addItem(menuView, "actionGridAndLayoutView", QObject::tr("Grid and layout"), false);
    for (QAction* view : {actionGridView, actionLayoutView, actionGridAndLayoutView}) {
        view->setCheckable(true);
        views->addAction(view);
    }
    actionGridView->setChecked(true);
    menuView->addSeparator();
    actionChooseLayout = addItem(menuView, "actionChooseLayout", QObject::tr("Choose layout..."), true);
    menuLayoutOptions = menuView->addMenu(QObject::tr("Layout options"));
    menuLayoutOptions->setObjectName(QStringLiteral("menuLayoutOptions"));
    menuLayoutOptions->menuAction()->setObjectName(QStringLiteral("menuLayoutOptions"));
    menuLayoutOptions->menuAction()->setEnabled(false);

    menuKeys = addMenu(bar, "menuKeys", QObject::tr("Keys"), false);
    actionSetFn1 = addItem(menuKeys, "actionSetFn1", QObject::tr("Set FN1"), false);
    actionSetFn2 = addItem(menuKeys, "actionSetFn2", QObject::tr("Set FN2"), false);
    actionSelectionDialog =
        addItem(menuKeys, "actionSelectionDialog", QObject::tr("Selection dialog..."), true);
    actionSetMacro = addItem(menuKeys, "actionSetMacro", QObject::tr("Set Macro..."), false);
    menuKeys->addSeparator();
    actionClear = addItem(menuKeys, "actionClear", QObject::tr("Clear"), true);
    actionClearLevel = addItem(menuKeys, "actionClearLevel", QObject::tr("Clear Level"), true);
    actionClearAll = addItem(menuKeys, "actionClearAll", QObject::tr("Clear All"), true);

    // Open before any table: the chips' vendor ID matters to the Download
    // menu, which lists chips without one.
    menuOptions = addMenu(bar, "menuOptions", QObject::tr("Options"), true);
    actionChangeTableType =
        addItem(menuOptions, "actionChangeTableType", QObject::tr("Change table type..."), false);
    actionChipVendor = addItem(menuOptions, "actionChipVendor", QObject::tr("Chip vendor ID..."), true);

    menuDownload = addMenu(bar, "menuDownload", QObject::tr("Download"), false);

    menuHelp = addMenu(bar, "menuHelp", QObject::tr("Help"), true);
    actionUserGuide = addItem(menuHelp, "actionUserGuide", QObject::tr("User Guide"), true);
    actionKeyboardShortcuts =
        addItem(menuHelp, "actionKeyboardShortcuts", QObject::tr("Keyboard Shortcuts"), true);
    actionAbout = addItem(menuHelp, "actionAbout", QObject::tr("About Tavrix Table Editor"), true);
}

} // namespace tavrix
