#pragma once

// The main window's menu bar: File, Edit, View, Keys, Options, Download and
// Help, each item named (its object name) so that tests and the desktop's
// accessibility find it. The window connects the items to what they do.

#include <initializer_list>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QUndoStack;

namespace tavrix {

struct MainMenus {
    // Fills `bar`; Undo and Redo follow `undo`, naming the step they take
    // back or repeat. The items that need a table start disabled.
    void build(QMenuBar* bar, QUndoStack& undo, QObject* owner);
    // The View menu's items that show or close the window's panels, each
    // checked while its panel shows.
    void addPanels(std::initializer_list<QAction*> panels);

    QMenu* menuFile = nullptr;
    QAction* actionNew = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionSave = nullptr;
    QMenu* menuRecent = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionPreview = nullptr;
    QAction* actionCompareWith = nullptr;
    QAction* actionCompareWithSaved = nullptr;
    QAction* actionCloseComparison = nullptr;
    QAction* actionExportKeyMap = nullptr;
    QAction* actionPrint = nullptr;
    QAction* actionKeyMapAllLevels = nullptr; // checkable: the key map's style
    QAction* actionExit = nullptr;
    QMenu* menuEdit = nullptr;
    QAction* actionUndo = nullptr;
    QAction* actionRedo = nullptr;
    QAction* actionFindKey = nullptr;
    QAction* actionFindNext = nullptr;
    QAction* actionFindPrevious = nullptr;
    QMenu* menuView = nullptr;
    QAction* actionGridView = nullptr;
    QAction* actionLayoutView = nullptr;
    QAction* actionGridAndLayoutView = nullptr;
    QAction* actionChooseLayout = nullptr;
    QAction* actionEditLayout = nullptr;
    QMenu* menuLayoutOptions = nullptr;
    QAction* actionTestKeys = nullptr;
    QMenu* menuKeys = nullptr;
    QAction* actionSetFn1 = nullptr;
    QAction* actionSetFn2 = nullptr;
    QAction* actionSelectionDialog = nullptr;
    QAction* actionEditKeySequence = nullptr;
    QAction* actionSetMacro = nullptr;
    QAction* actionClear = nullptr;
    QAction* actionClearLevel = nullptr;
    QAction* actionClearAll = nullptr;
    QAction* actionFindWiring = nullptr;
    QMenu* menuOptions = nullptr;
    QAction* actionChangeTableType = nullptr;
    QAction* actionChipVendor = nullptr;
    QAction* actionKeyLegends = nullptr;
    QMenu* menuDownload = nullptr;
    QMenu* menuHelp = nullptr;
    QAction* actionUserGuide = nullptr;
    QAction* actionKeyboardShortcuts = nullptr;
    QAction* actionAbout = nullptr;
};

} // namespace tavrix
