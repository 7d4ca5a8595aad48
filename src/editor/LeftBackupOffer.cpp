/*
 * Finds the copies left beside a table file and asks about them one by one, in a message box that
 * names the file and the copy's time. The answer is carried out before the next copy is offered.
 */
#include "editor/LeftBackupOffer.h"

#include "platform/LocalPath.h"

#include "document/SaveBackups.h"
#include "editor/CopyTime.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <QFileInfo>

namespace tavrix {

void offerLeftBackups(QWidget* parent, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const LeftBackup& backup : findLeftBackups(platform::toLocalPath(path))) {
        const QString when = copyTime(QDateTime::fromSecsSinceEpoch(backup.modifiedSeconds));
        // The answer is the button's place in the list: 0 restores, 1 deletes, and 2 leaves the
        // copy on disk.
        const int choice = platform::messageBoxes().choose(
            parent, platform::applicationTitle(),
            QObject::tr("An interrupted save left a copy of \"%1\" as it was before, from %2. "
               "Restore it?")
                .arg(name, when),
            platform::Icon::Warning,
            {{QObject::tr("Restore"), platform::Choice::Role::Accept},
             {QObject::tr("Delete Copy"), platform::Choice::Role::Destroy},
             {QObject::tr("Open As Is"), platform::Choice::Role::Reject}},
            0);
        std::string error;
        // The restore runs inside the condition, so the error box shows only when it fails; after
        // a successful restore the second test is false too.
        if (choice == 0 && !restoreLeftBackup(platform::toLocalPath(path), backup, error))
            platform::messageBoxes().information(parent, platform::applicationTitle(),
                                                 platform::fromCoreText(error),
                                                 platform::Icon::Critical);
        else if (choice == 1)
            discardLeftBackup(backup);
    }
}

} // namespace tavrix
