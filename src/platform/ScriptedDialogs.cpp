/*
 * Records a dialog before settling it, so Shown also lists those rejected for want of a handler.
 */
#include "ScriptedDialogs.h"

#include <QDialog>
#include <QMetaObject>

namespace tavrix::Ui {

TScriptedDialogs::TScriptedDialogs() : Previous(SetDialogs(this)) {}

TScriptedDialogs::~TScriptedDialogs() {
    // Instances must go in reverse order of creation, since this puts back what the constructor
    // found.
    SetDialogs(Previous);
}

TScriptedDialogs::THandler TScriptedDialogs::Accept() {
    return [](QDialog& dialog) {
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    };
}

TScriptedDialogs::THandler TScriptedDialogs::Reject() {
    return [](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    };
}

int TScriptedDialogs::Exec(QDialog& dialog) {
    Shown.push_back({QString::fromLatin1(dialog.metaObject()->className()), dialog.objectName(),
                     dialog.windowTitle()});
    if (Handlers.empty()) {
        dialog.reject();
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so a dialog opened from inside the handler gets the next
    // one.
    THandler handler = std::move(Handlers.front());
    Handlers.pop_front();
    return handler(dialog);
}

} // namespace tavrix::Ui
