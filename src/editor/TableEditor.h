#pragma once

// The open table at work: the document, its undo history, the views that
// show it (the matrix grid, the keyboard layout, or both) and the commands
// that change its keys. The window around it keeps the menus, the file
// dialogs and its own size; it forwards the commands here.

#include "document/KeyPosition.h"
#include "document/TableDiff.h"
#include "document/TableDocument.h"
#include "document/TableKeys.h"
#include "editor/LayoutChoice.h"
#include "platform/MessageBoxReporter.h"

#include <QColor>
#include <QPointer>
#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;
class QSplitter;

namespace tavrix {

class KeyButton;
class KeyGridWidget;
class LayoutView;

class TableEditor : public QWidget {
    Q_OBJECT

public:
    // Which views the user chose; the grid alone where no layout can be shown.
    enum class ViewChoice { Grid, Layout, GridAndLayout };

    explicit TableEditor(const Clock& clock, QWidget* parent = nullptr);
    ~TableEditor() override;

    // Takes `observer`, an object that refers to this editor or its
    // document (the found keys, the key tester, the device list, the file
    // commands), and keeps it until the editor goes: such objects go first,
    // the last taken first, while all they refer to is still whole.
    template <typename Observer> Observer* keep(Observer* observer) {
        m_observers.emplace_back(observer);
        return observer;
    }

    TableDocument& document() { return m_document; }
    const TableDocument& document() const { return m_document; }
    // Where the document's messages go: boxes over the editor's window.
    platform::MessageBoxReporter& reporter() { return m_reporter; }
    QUndoStack& undoStack() const { return *m_undoStack; }
    // Whether the table holds changes not saved: the history has left the
    // state last opened or saved, or never had it (a recovered table).
    bool modified() const { return !m_undoStack->isClean(); }
    KeyGridWidget& grid() const { return *m_grid; }
    LayoutView& layoutView() const { return *m_layoutView; }

    // The key that has the focus in either view, or none, and its position.
    KeyButton* currentButton() const;
    std::optional<KeyPosition> currentPosition() const;
    // Moves the focus to the key of `at` in the view that shows it, the
    // layout's first key where the layout shows none.
    void focusKey(KeyPosition at);
    // Marks the keys of `positions` in every view with `colour`, and no
    // other key; an empty list takes every mark away. The marks stay on the
    // positions when the views are made again.
    void markKeys(const std::vector<KeyPosition>& positions, const QColor& colour);
    // The current key records no more: a menu or a command took over. It
    // records again once the user clicks it.
    void stopRecording();

    // Shows the document's table afresh, just created, opened, recovered or
    // converted: the grid for its type, its keys, and the layout its header
    // names. The history is the caller's to start again.
    void showTable();
    // The history starts again: a table opened, made or reloaded.
    void startHistory();
    // Runs `change` as one step of the undo history named `text`, an edit
    // scope on the document; a step inside another is part of it.
    void recordStep(const QString& text, const std::function<void()>& change);

    // The views. The window sizes itself to what they need and hands each
    // its height.
    ViewChoice viewChoice() const { return m_viewChoice; }
    void setViewChoice(ViewChoice choice);
    bool layoutShown() const { return m_layoutShown; }
    bool gridShown() const { return m_gridShown; }
    // The size that shows the whole layout without scrolling.
    QSize layoutWholeSize() const;
    int viewGap() const;
    // The layout stands `layoutHeight` high above the grid; the grid's
    // pages keep at least `gridHeight`, and scroll in a lower window.
    void setViewHeights(int layoutHeight, int gridHeight);

    // The keyboard layout the header names, when it could be read; the one
    // in sight (nullptr while the grid alone shows the table); the option
    // chosen for each of its groups.
    const KeyLayout* tableLayout() const { return m_layouts.layout(); }
    const KeyLayout* shownLayout() const { return m_layoutShown ? tableLayout() : nullptr; }
    // The keys the layout view draws outside the table's matrix, under the
    // options chosen.
    std::vector<const LayoutKey*> keysOutsideMatrix() const;
    // The options chosen in the layout's alternatives, as the table's
    // layout line keeps them.
    std::vector<int> layoutOptions() const { return m_document.layoutOptions(); }
    void chooseLayoutOption(std::size_t group, int option);
    // The layout file read last, absolute; empty before any.
    QString layoutFile() const { return m_layouts.file(); }
    // The table shows the layout in `file` from now on, its header naming
    // it, as one step. False after a message when the file cannot be used.
    bool useLayoutFile(const QString& file);
    // Before a save under `newPath`: the header's line names the same
    // layout file from there.
    void moveLayoutLine(const QString& newPath) { m_layouts.moveLine(m_document, newPath); }
    // Forgets the layout read last, so that the next table's is read afresh.
    void forgetLayout();
    // Shows `layout` as the one in `file` once the header names that file,
    // whether or not the file is there yet (a template's, before its save).
    void useLayout(const QString& file, KeyLayout layout) { m_layouts.use(file, std::move(layout)); }

    // A comparison with another table, `compared`, called `name`: both views
    // mark the keys that differ from it, and keep the marks true through
    // every edit, until the comparison is closed.
    void compareWith(std::unique_ptr<TableDocument> compared, const QString& name);
    void closeComparison();
    // From the compared table to the open one; nullptr while none is compared.
    const TableDiff* comparison() const { return m_compared ? &m_differences : nullptr; }
    const QString& comparedName() const { return m_comparedName; }

    // The Keys menu and the keys' own entries: each one step.
    void setFn1();
    void setFn2();
    void openKeySelection();
    // The macro dialog of the current key; nothing without one, or on a
    // chip that has none.
    void editCurrentKeySequence();
    void setMacro();
    void clearKey();
    void clearLevel();
    void clearAll();
    // What a key button of either view took from the user while it
    // recorded: a key typed, a mouse button pressed. The document applies
    // the rules, one step each; the views show what it made of it.
    // True when the key landed.
    bool typeKey(KeyPosition at, std::uint16_t usage);
    void pressMouseButton(KeyPosition at, Qt::MouseButton button);
    // The macro dialog of the key at `at` (`key` the view's button it opens
    // beside): the keys it closes with are one step.
    void editKeySequence(KeyButton& key);

signals:
    // Another key, or none, is current, the current key's keys changed, or
    // it started or stopped recording.
    void currentKeyChanged();
    // The views shown changed: the window fits its size to them.
    void viewsChanged();
    // The table was saved, or undo reached the state last saved, or left it.
    void modifiedChanged();
    // An undo or redo was shown; `typeChanged` when it took the table to
    // another type, which the window shows as a table opened.
    void stepShown(bool typeChanged);
    // A comparison began or closed, or an edit changed what differs.
    void comparisonChanged();

private:
    // The key buttons of `positions` show what the table holds there; all of
    // them without positions.
    void showKeys(const std::vector<KeyPosition>& positions);
    void showAllKeys();
    // The table takes `keys` at `at`; says so when the macros ran out.
    void enterKeys(KeyPosition at, const std::vector<std::uint16_t>& keys,
                   std::optional<bool> stable = std::nullopt);
    // The message for a typed key that found every macro in use; true when
    // the key landed (the table changed, or may have).
    bool tellTyped(TableDocument::Typed typed);
    // A key typed on a view's key: typing goes on at the next key.
    void keyTypedOn(KeyPosition at, std::uint16_t usage);
    // The view's button at `at` that has the focus; nullptr when none.
    KeyButton* focusedButton(KeyPosition at) const;
    // Puts the FN key `code` on all three levels of the current key's matrix
    // position; asks first when another level there holds a key.
    void assignFnKey(std::uint16_t code);
    // Shows the table after an undo or redo, the focus on `focus`.
    void showStep(std::optional<KeyPosition> focus);
    // Reads the layout the header names when it changed; true when the
    // layout to show changed.
    bool followLayoutLine();
    // Shows the layout view or the grid, as chosen.
    void arrangeView();
    // Compares again and marks the keys of both views that differ; takes
    // every mark away while nothing is compared.
    void markDifferences();
    // Gives every key button of both views its mark.
    void showMarks();

    platform::MessageBoxReporter m_reporter;
    TableDocument m_document;
    int m_keysObserver = -1;
    QUndoStack* m_undoStack = nullptr;
    int m_stepDepth = 0;
    TableType m_shownType;

    QSplitter* m_views = nullptr;
    QScrollArea* m_scroller = nullptr;
    KeyGridWidget* m_grid = nullptr;
    LayoutView* m_layoutView = nullptr;
    LayoutChoice m_layouts;
    ViewChoice m_viewChoice = ViewChoice::Grid;
    std::vector<int> m_shownOptions; // the layout options the view shows
    bool m_layoutShown = false;
    bool m_gridShown = true;
    std::vector<KeyPosition> m_marked;
    QColor m_markColour;
    // Connections to the application's signals, cut before the widgets go.
    QMetaObject::Connection m_focusConnection;

    std::unique_ptr<TableDocument> m_compared;
    QString m_comparedName;
    TableDiff m_differences;
    // Whoever else parents them may have taken them down already.
    std::vector<QPointer<QObject>> m_observers;
};

} // namespace tavrix
