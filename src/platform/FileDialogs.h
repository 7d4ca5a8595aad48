#pragma once

// The open and save file dialogs, behind one interface so that tests can
// answer them from a queue (see tests/support/ScriptedFileDialogs.h).

#include <QString>
#include <QStringList>

class QWidget;

namespace tavrix::platform {

struct FileDialogRequest {
    QString title;         // empty: the platform's default title
    QStringList filters;   // Qt name filters, the first is the default
    QString defaultSuffix; // added to a typed name without one, e.g. "asm"
    QString directory;     // initial folder, or a file in it to offer as the name
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen existing file, or an empty string when cancelled.
    virtual QString getOpenFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // The chosen path, or an empty string when cancelled. Choosing a file
    // that exists asks before it is replaced.
    virtual QString getSaveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
};

// The implementation in force. Without setFileDialogs, the real dialogs.
FileDialogs& fileDialogs();
// Installs `dialogs` (not owned; nullptr brings back the real ones) and
// returns the one it replaces.
FileDialogs* setFileDialogs(FileDialogs* dialogs);

} // namespace tavrix::platform
