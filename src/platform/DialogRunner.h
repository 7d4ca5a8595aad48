#pragma once

// Every modal dialog the program opens (new table, table type, key selection,
// macro dialogs, preview) is shown through Ui::Dialogs().Exec(dialog), so a
// test can set the dialog's controls and close it without a modal loop
// (see ScriptedDialogs.h).

class QDialog;

namespace tavrix::Ui {

class TDialogRunner {
public:
    virtual ~TDialogRunner() = default;
    // Shows `dialog` modally and returns its result (QDialog::Accepted or
    // QDialog::Rejected).
    virtual int Exec(QDialog& dialog) = 0;
};

// Runs QDialog::exec().
class TQtDialogRunner final : public TDialogRunner {
public:
    int Exec(QDialog& dialog) override;
};

// The implementation in force. Without SetDialogs, the real modal loop.
TDialogRunner& Dialogs();
// Installs `runner` (not owned; nullptr brings back the real one) and
// returns the one it replaces.
TDialogRunner* SetDialogs(TDialogRunner* runner);

} // namespace tavrix::Ui
