#pragma once

// View, Edit Layout for the main window: opens the layout editor on the
// layout the table shows (or on a new one), lets a click on a key of the
// table's grid (or of its layout view) give the key being edited its matrix
// position, and, once the layout is saved, has the table's header name the
// file and the layout view show it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class QWidget;

namespace tavrix {

class LayoutEditorDialog;
class TableEditor;

class LayoutEditing : public QObject {
    Q_OBJECT

public:
    LayoutEditing(TableEditor& editor, QWidget* window);

    // Opens the editor, or brings it forward when it is open already.
    void open();
    // The editor while it is open, else nullptr.
    LayoutEditorDialog* dialog() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saved(const QString& file);

    TableEditor& m_editor;
    QWidget* m_window;
    QPointer<LayoutEditorDialog> m_dialog;
    // The table the editor was opened for: a layout saved after another
    // table was opened is not named in that one's header.
    std::string m_table;
    // A press picked a position: its release goes nowhere either.
    bool m_swallowRelease = false;
};

} // namespace tavrix
