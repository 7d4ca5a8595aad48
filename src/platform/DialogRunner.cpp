/*
 * Keeps the dialog runner in force in one seam object, which dialogs() reads and setDialogs()
 * changes; the Qt runner simply calls the dialog's own exec().
 */
#include "platform/DialogRunner.h"

#include "platform/Seam.h"

#include <QDialog>

namespace tavrix::platform {

namespace {

// Runs QDialog::exec().
class QtDialogRunner final : public DialogRunner {
public:
    int exec(QDialog& dialog) override;
};

Seam<DialogRunner, QtDialogRunner> seam;
} // namespace

int QtDialogRunner::exec(QDialog& dialog) {
    return dialog.exec();
}

DialogRunner& dialogs() {
    return seam.get();
}

DialogRunner* setDialogs(DialogRunner* runner) {
    return seam.set(runner);
}

} // namespace tavrix::platform
