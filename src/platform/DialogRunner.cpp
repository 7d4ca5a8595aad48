#include "DialogRunner.h"

#include "Seam.h"

#include <QDialog>

namespace tavrix::Ui {

namespace {
TSeam<TDialogRunner, TQtDialogRunner> Seam;
}

int TQtDialogRunner::Exec(QDialog& dialog) {
    return dialog.exec();
}

TDialogRunner& Dialogs() {
    return Seam.Get();
}

TDialogRunner* SetDialogs(TDialogRunner* runner) {
    return Seam.Set(runner);
}

} // namespace tavrix::Ui
