/*
 * Answers open and save requests alike through Next, which takes both from the one queue, so paths
 * must be queued in the order the dialogs appear.
 */
#include "ScriptedFileDialogs.h"

namespace tavrix::Ui {

TScriptedFileDialogs::TScriptedFileDialogs() : Previous(SetFileDialogs(this)) {}

TScriptedFileDialogs::~TScriptedFileDialogs() {
    SetFileDialogs(Previous);
}

QString TScriptedFileDialogs::GetOpenFileName(QWidget*, const TFileDialogRequest& request) {
    return Next(false, request);
}

QString TScriptedFileDialogs::GetSaveFileName(QWidget*, const TFileDialogRequest& request) {
    return Next(true, request);
}

QString TScriptedFileDialogs::Next(bool save, const TFileDialogRequest& request) {
    // Recorded before the queue is looked at, so cancelled requests are listed too.
    Shown.push_back({save, request});
    if (Paths.empty())
        return {};
    QString path = Paths.front();
    Paths.pop_front();
    return path;
}

} // namespace tavrix::Ui
