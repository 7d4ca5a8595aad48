#pragma once

// The table's file changed on disk by another program, or moved away: a
// table without unsaved changes is offered to be read again, and a save over
// the file asks first.

#include "document/TableDocument.h"
#include "editor/FileWatch.h"

#include <QObject>
#include <QString>

class QUndoStack;
class QWidget;

namespace tavrix {

class OutsideChanges : public QObject {
    Q_OBJECT

public:
    // Questions are asked over `parent`; `history` tells whether the table
    // holds unsaved changes.
    OutsideChanges(const TableDocument& document, const QUndoStack& history, QWidget* parent);

    // Watches the table's file, none for a table never saved; a reload
    // refused before is offered again.
    void watch();
    // Before a save over the table's own file: asks before it overwrites
    // another program's changes, and says so when the file has gone. False
    // when the user keeps the file as it is.
    bool mayWriteOverFile();

signals:
    // The user wants the table read again from its file.
    void reloadWanted();

private:
    // The file may have changed: without unsaved changes, asks to reload.
    void check();
    QString fileName() const;

    const TableDocument& m_document;
    const QUndoStack& m_history;
    QWidget* m_parent;
    FileWatch* m_watch = nullptr;
    // A reload offered and refused is not offered again for the same file.
    bool m_reloadRefused = false;
    bool m_askingReload = false;
};

} // namespace tavrix
