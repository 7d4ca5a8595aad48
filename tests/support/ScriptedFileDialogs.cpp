/*
 * Sends open and save requests through next(), which logs each with a flag for its kind and
 * answers both from one queue, so paths must be queued in the order the dialogs appear.
 */
#include "ScriptedFileDialogs.h"

namespace tavrix::platform {

ScriptedFileDialogs::ScriptedFileDialogs() : previous(setFileDialogs(this)) {}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    setFileDialogs(previous);
}

QString ScriptedFileDialogs::getOpenFileName(QWidget*, const FileDialogRequest& request) {
    return next(false, request);
}

QString ScriptedFileDialogs::getSaveFileName(QWidget*, const FileDialogRequest& request) {
    return next(true, request);
}

QString ScriptedFileDialogs::next(bool save, const FileDialogRequest& request) {
    shown.push_back({save, request});
    if (paths.empty())
        return {};
    QString path = paths.front();
    paths.pop_front();
    return path;
}

} // namespace tavrix::platform
