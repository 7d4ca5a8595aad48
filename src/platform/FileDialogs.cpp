/*
 * Answers open and save requests with a QFileDialog built afresh for each call. Both methods of
 * the Qt implementation go through run() and differ only in the accept mode they pass. The seam
 * object holds the implementation that fileDialogs() gives out.
 */
#include "platform/FileDialogs.h"

#include "platform/Seam.h"

#include <QFileDialog>

namespace tavrix::platform {

namespace {

// Shows QFileDialogs.
class QtFileDialogs final : public FileDialogs {
public:
    QString getOpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString getSaveFileName(QWidget* parent, const FileDialogRequest& request) override;
};

Seam<FileDialogs, QtFileDialogs> seam;

QString run(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title, request.directory);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving must also take a name that is not on disk yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A cancelled dialog gives an empty string. The list is checked too, because constFirst()
    // needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtFileDialogs::getOpenFileName(QWidget* parent, const FileDialogRequest& request) {
    return run(parent, request, QFileDialog::AcceptOpen);
}

QString QtFileDialogs::getSaveFileName(QWidget* parent, const FileDialogRequest& request) {
    // A save dialog asks before an existing file is replaced unless told not to.
    return run(parent, request, QFileDialog::AcceptSave);
}

FileDialogs& fileDialogs() {
    return seam.get();
}

FileDialogs* setFileDialogs(FileDialogs* dialogs) {
    return seam.set(dialogs);
}

} // namespace tavrix::platform
