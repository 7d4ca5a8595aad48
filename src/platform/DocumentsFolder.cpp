#include "platform/DocumentsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tavrix::platform {

namespace {
// The folder setDocumentsFolder put in place of the system's; empty for none.
QString& folderSetInstead() {
    static QString folder;
    return folder;
}
} // namespace

QString documentsFolder() {
    if (!folderSetInstead().isEmpty())
        return folderSetInstead();
    // The system may name a documents folder that was never made; an untitled
    // table saved there would fail, so the home folder stands in for it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

void setDocumentsFolder(const QString& folder) {
    folderSetInstead() = folder;
}

QString untitledPath(int number) {
    // QDir::filePath adds no second separator to a folder that ends in one.
    //: The file name of a new table before its first save; keep the .asm
    const QString name =
        QCoreApplication::translate("DocumentsFolder", "Untitled%1.asm").arg(number);
    return QDir::toNativeSeparators(QDir(documentsFolder()).filePath(name));
}

} // namespace tavrix::platform
