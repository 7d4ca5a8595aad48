// The backup copies behind an in-place save: the ones an interrupted save
// left of a table, and a save that can make none.

#include "editor/MainWindow.h"

#include "platform/LocalPath.h"

#include "document/SaveBackups.h"
#include "editor/CopyTime.h"
#include "editor/WriteWithConsent.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <QFileInfo>

namespace tavrix {

void MainWindow::offerLeftBackups(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const LeftBackup& backup : findLeftBackups(platform::toLocalPath(path))) {
        const QString when = copyTime(QDateTime::fromSecsSinceEpoch(backup.modifiedSeconds));
        const int choice = platform::messageBoxes().choose(
            this, platform::applicationTitle(),
            tr("An interrupted save left a copy of \"%1\" as it was before, from %2. "
               "Restore it?")
                .arg(name, when),
            platform::Icon::Warning,
            {{tr("Restore"), platform::Choice::Role::Accept},
             {tr("Delete Copy"), platform::Choice::Role::Destroy},
             {tr("Open As Is"), platform::Choice::Role::Reject}},
            0);
        std::string error;
        if (choice == 0 && !restoreLeftBackup(platform::toLocalPath(path), backup, error))
            showFileError(error);
        else if (choice == 1)
            discardLeftBackup(backup);
    }
}

bool MainWindow::writeTable(const QString& path, const TableWrite& write) {
    std::string error;
    switch (writeWithConsent(this, path, write, error)) {
    case WriteStatus::Written:
        return true;
    case WriteStatus::Failed:
        showFileError(error);
        break;
    case WriteStatus::NoBackup:
        // The user kept the file as it is.
        break;
    }
    return false;
}

} // namespace tavrix
