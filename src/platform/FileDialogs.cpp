#include "FileDialogs.h"

#include "Seam.h"

#include <QFileDialog>

namespace tavrix::Ui {

namespace {

TSeam<TFileDialogs, TQtFileDialogs> Seam;

QString Run(QWidget* parent, const TFileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.Title, request.Directory);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(request.Filters);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString TQtFileDialogs::GetOpenFileName(QWidget* parent, const TFileDialogRequest& request) {
    return Run(parent, request, QFileDialog::AcceptOpen);
}

QString TQtFileDialogs::GetSaveFileName(QWidget* parent, const TFileDialogRequest& request) {
    // A save dialog asks before an existing file is replaced unless told not to.
    return Run(parent, request, QFileDialog::AcceptSave);
}

TFileDialogs& FileDialogs() {
    return Seam.Get();
}

TFileDialogs* SetFileDialogs(TFileDialogs* dialogs) {
    return Seam.Set(dialogs);
}

} // namespace tavrix::Ui
