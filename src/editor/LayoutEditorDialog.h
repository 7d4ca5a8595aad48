#pragma once

// View, Edit Layout: a window beside the main one in which the keys of a
// keyboard layout are added, moved, resized, turned, captioned, wired to
// matrix positions (typed, or picked on the grid) and deleted, with an undo
// history of its own, and saved as a layout file.

#include "layout/LayoutEditModel.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <optional>
#include <utility>

class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace tavrix {

class LayoutCanvas;

class LayoutEditorDialog : public QDialog {
    Q_OBJECT

public:
    // `layout` as read from `file` (empty for a new layout), and the file's
    // text then, so that saving over it keeps what the editor does not edit.
    // A new layout is offered a name beside `suggestedFile`.
    LayoutEditorDialog(KeyLayout layout, const QString& file, const QByteArray& fileText,
                       const QString& suggestedFile, QWidget* parent = nullptr);
    ~LayoutEditorDialog() override;

    LayoutEditModel& model() { return m_model; }
    LayoutCanvas& canvas() const { return *m_canvas; }
    QString file() const { return m_file; }
    int currentKey() const;
    void setCurrentKey(int index);

    // Wires the key at `keyIndex` to a matrix position (from 0): for the
    // grid, and for whatever else finds out how keys are wired.
    bool setPosition(int keyIndex, int row, int column);
    // Whether the next position picked on the grid goes to the current key.
    bool picking() const;
    // A position picked on the grid (row, column from 0): the current key's
    // while picking, ignored otherwise. Picking ends with it.
    void pickPosition(int row, int column);

    // Writes the layout to its file, or asks for one; false when it was not
    // written (cancelled, or refused with a message that says why).
    bool save();
    bool saveAs();
    // True when the editor may go: nothing unsaved, or the user saved it or
    // let it go when asked (Save, Discard, Cancel).
    bool closeAllowed();

public slots:
    // Esc and the window's close button: asks first when there are unsaved
    // edits (Save, Discard, Cancel).
    void reject() override;

signals:
    // The layout was written to `file`.
    void saved(const QString& file);
    void pickingChanged(bool picking);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool writeTo(const QString& path);
    void showCurrent();
    void fillKeyList();
    void commitLabel();
    void commitPosition();
    void updateTitle();

    LayoutEditModel m_model;
    QString m_file;
    QByteArray m_fileText;
    QString m_suggestedFile;
    bool m_closing = false;
    bool m_placed = false;
    LayoutCanvas* m_canvas = nullptr;
    QScrollArea* m_scroller = nullptr;
    QListWidget* m_keyList = nullptr;
    QLineEdit* m_label = nullptr;
    QLineEdit* m_position = nullptr;
    QPushButton* m_pick = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_rotateLeft = nullptr;
    QPushButton* m_rotateRight = nullptr;
};

// "row,col" as typed into the position field: two whole numbers; empty
// for none (-1, -1); nullopt for anything else.
std::optional<std::pair<int, int>> typedPosition(const QString& text);

} // namespace tavrix
