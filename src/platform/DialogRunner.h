#pragma once

// Every modal dialog the program opens (new table, table type, key selection,
// macro dialogs, preview) is shown through platform::dialogs().exec(dialog), so a
// test can set the dialog's controls and close it without a modal loop
// (see tests/support/ScriptedDialogs.h).

class QDialog;

namespace tavrix::platform {

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Shows `dialog` modally and returns its result (QDialog::Accepted or
    // QDialog::Rejected).
    virtual int exec(QDialog& dialog) = 0;
};

// The implementation in force. Without setDialogs, the real modal loop.
DialogRunner& dialogs();
// Installs `runner` (not owned; nullptr brings back the real one) and
// returns the one it replaces.
DialogRunner* setDialogs(DialogRunner* runner);

} // namespace tavrix::platform
