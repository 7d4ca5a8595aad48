#pragma once

// Dialogs for tests: each dialog shown is handed to the next handler of a
// queue, which may set its controls (or click its buttons) and returns the
// result. It installs itself while it lives and puts back the previous
// implementation when it goes.

#include "DialogRunner.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace tavrix::Ui {

class TScriptedDialogs final : public TDialogRunner {
public:
    using THandler = std::function<int(QDialog&)>;
    struct TShown {
        QString ClassName; // the dialog's C++ class, from its meta object
        QString ObjectName;
        QString Title;
    };

    TScriptedDialogs();
    ~TScriptedDialogs() override;
    TScriptedDialogs(const TScriptedDialogs&) = delete;
    TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

    // Handlers for the coming dialogs, first first. A dialog shown when the
    // queue is empty is rejected, as if closed with Cancel.
    std::deque<THandler> Handlers;
    std::vector<TShown> Shown;

    // A handler that accepts the dialog as it stands, or rejects it.
    static THandler Accept();
    static THandler Reject();

    int Exec(QDialog& dialog) override;

private:
    TDialogRunner* Previous;
};

} // namespace tavrix::Ui
