#pragma once

// The open table's file: read in, written back, followed while another
// program may change it, and its unsaved changes kept in a recovery copy;
// the list of recent files. Where to read or write is the window's to ask;
// the questions and messages on the way appear over it.

#include "document/KeyPosition.h"
#include "document/TableTypes.h"
#include "editor/OutsideChanges.h"
#include "editor/RecentFiles.h"
#include "editor/RecoveryKeeper.h"
#include "editor/WriteWithConsent.h"
#include "platform/MessageBoxReporter.h"
#include "templates/TableTemplate.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace tavrix {

class TableEditor;
struct RecoveryCopy;

class TableFiles : public QObject {
    Q_OBJECT

public:
    TableFiles(TableEditor& editor, QWidget* window);

    // The document's file name as the user reads it.
    QString fileName() const;
    // The number the next untitled table may take.
    int untitledCount() const { return m_untitledCount; }
    RecentFiles& recentFiles() { return m_recentFiles; }
    OutsideChanges& outsideChanges() const { return *m_outsideChanges; }
    RecoveryKeeper& recovery() const { return *m_recovery; }

    // Each of these makes or reads a table and, when it did, starts it
    // afresh in the editor (a new history, its layout read anew) and emits
    // tableStarted.
    // A template's table shows its layout at once; the layout file is
    // written beside the table when it is first saved.
    void newTable(TableType type, const std::optional<TableTemplate>& start = std::nullopt);
    // `chooseType` answers for a header that names no type.
    void open(const QString& path, const std::function<std::optional<TableType>()>& chooseType);
    // The table read again from its own file, as the type it has now where
    // the header names none.
    void reload();
    // The table with the copy's text as its unsaved changes.
    bool recover(const RecoveryCopy& copy);

    // Writes the table over its own file, asking first where another program
    // changed it. True when written; a failure is said.
    bool save();
    // Writes it as `path`, the layout line following it there.
    bool saveAs(const QString& path);

    // Reads `path` as the table to compare the open one with, its messages
    // in one box that names the file; a header that names no type is read
    // as the open table's type. Null when it holds no table.
    std::unique_ptr<TableDocument> readComparedTable(const QString& path);

signals:
    void tableStarted();

private:
    // Runs `read`, the document's reading of `path`, with its messages in
    // one box that names the file; true when it read a table.
    // `becomesOpenTable` is false for a table read beside the open one.
    bool read(const QString& path,
              const std::function<TableDocument::OpenResult(std::string&)>& read,
              bool becomesOpenTable = true);
    // `beforeShown` runs once the table is new to the editor, before the
    // window shows it.
    void start(const std::function<void()>& beforeShown = {});
    // Before the first save of a template's table as `tablePath`: writes its
    // layout beside it and names that file in the header. False after a
    // message when it cannot be written; `written` names a file written.
    bool writeTemplateLayout(const QString& tablePath, QString& written);
    // Leads a message about a byte of the table just read to the key that
    // holds it, once the table is shown.
    platform::KeyFinder keyFinder();
    // Runs `write`, the save into `path`, as writeWithConsent does. True
    // when the file was written; a failure is shown, the user's No is not.
    bool write(const QString& path, const TableWrite& write);
    void showError(const std::string& error);

    TableEditor& m_editor;
    QWidget* m_window;
    RecentFiles m_recentFiles;
    int m_untitledCount = 1;
    OutsideChanges* m_outsideChanges = nullptr;
    RecoveryKeeper* m_recovery = nullptr;
    std::optional<KeyPosition> m_keyToShow; // chosen in the reader's message box
    // The layout of a template's table that is not written yet: the file the
    // header names meanwhile, and its bytes.
    struct PendingLayout {
        QString file;
        std::string bytes;
    };
    std::optional<PendingLayout> m_pendingLayout;
};

} // namespace tavrix
