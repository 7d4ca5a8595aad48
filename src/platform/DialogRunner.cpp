#include "platform/DialogRunner.h"

#include "platform/Seam.h"

#include <QDialog>

namespace tavrix::platform {

namespace {
Seam<DialogRunner, QtDialogRunner> seam;
}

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
