/*
 * Runs dialogs without an event loop of its own: exec() notes the dialog and lets one queued
 * handler decide the result. Nested instances must end in reverse order, since each puts back the
 * runner it found.
 */
#include "ScriptedDialogs.h"

#include <QDialog>
#include <QMetaObject>

namespace tavrix::platform {

ScriptedDialogs::ScriptedDialogs() : previous(setDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    setDialogs(previous);
}

ScriptedDialogs::Handler ScriptedDialogs::accept() {
    return [](QDialog& dialog) {
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    };
}

ScriptedDialogs::Handler ScriptedDialogs::reject() {
    return [](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    };
}

int ScriptedDialogs::exec(QDialog& dialog) {
    shown.push_back({QString::fromLatin1(dialog.metaObject()->className()), dialog.objectName(),
                     dialog.windowTitle()});
    if (handlers.empty()) {
        dialog.reject();
        return QDialog::Rejected;
    }
    // Taken off the queue before the call, so a handler that opens another dialog gets the next
    // entry.
    Handler handler = std::move(handlers.front());
    handlers.pop_front();
    return handler(dialog);
}

} // namespace tavrix::platform
