#pragma once

// The open and save file dialogs, behind one interface so that tests can
// answer them from a queue (see ScriptedFileDialogs.h).

#include <QString>
#include <QStringList>

class QWidget;

namespace tavrix::Ui {

struct TFileDialogRequest {
    QString Title;         // empty: the platform's default title
    QStringList Filters;   // Qt name filters, the first is the default
    QString DefaultSuffix; // added to a typed name without one, e.g. "asm"
    QString Directory;     // initial folder
};

class TFileDialogs {
public:
    virtual ~TFileDialogs() = default;
    // The chosen existing file, or an empty string when cancelled.
    virtual QString GetOpenFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
    // The chosen path, or an empty string when cancelled. Choosing a file
    // that exists asks before it is replaced.
    virtual QString GetSaveFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
};

// Shows QFileDialogs.
class TQtFileDialogs final : public TFileDialogs {
public:
    QString GetOpenFileName(QWidget* parent, const TFileDialogRequest& request) override;
    QString GetSaveFileName(QWidget* parent, const TFileDialogRequest& request) override;
};

// The implementation in force. Without SetFileDialogs, the real dialogs.
TFileDialogs& FileDialogs();
// Installs `dialogs` (not owned; nullptr brings back the real ones) and
// returns the one it replaces.
TFileDialogs* SetFileDialogs(TFileDialogs* dialogs);

} // namespace tavrix::Ui
