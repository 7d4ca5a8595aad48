#include "DialogRunner.h"

#include <QDialog>

namespace tavrix::Ui {

namespace {
TDialogRunner* Installed = nullptr;
}

int TQtDialogRunner::Exec(QDialog& dialog) {
    return dialog.exec();
}

TDialogRunner& Dialogs() {
    static TQtDialogRunner real;
    return Installed ? *Installed : real;
}

TDialogRunner* SetDialogs(TDialogRunner* runner) {
    TDialogRunner* previous = Installed;
    Installed = runner;
    return previous;
}

} // namespace tavrix::Ui
