#pragma once

// Dialogs for tests: each dialog shown is handed to the next handler of a
// queue, which may set its controls (or click its buttons) and returns the
// result. It installs itself while it lives and puts back the previous
// implementation when it goes.

#include "platform/DialogRunner.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace tavrix::platform {

class ScriptedDialogs final : public DialogRunner {
public:
    using Handler = std::function<int(QDialog&)>;
    struct Shown {
        QString className; // the dialog's C++ class, from its meta object
        QString objectName;
        QString title;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Handlers for the coming dialogs, first first. A dialog shown when the
    // queue is empty is rejected, as if closed with Cancel.
    std::deque<Handler> handlers;
    std::vector<Shown> shown;

    // A handler that accepts the dialog as it stands, or rejects it.
    static Handler accept();
    static Handler reject();

    int exec(QDialog& dialog) override;

private:
    DialogRunner* previous;
};

} // namespace tavrix::platform
