#include "DocumentsFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace tavrix::Ui {

namespace {
QString& Override() {
    static QString folder;
    return folder;
}
} // namespace

QString DocumentsFolder() {
    if (!Override().isEmpty())
        return Override();
    // The system may name a documents folder that was never made; an untitled
    // table saved there would fail, so the home folder stands in for it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

void SetDocumentsFolder(const QString& folder) {
    Override() = folder;
}

QString UntitledPath(int number) {
    // QDir::filePath adds no second separator to a folder that ends in one.
    const QString name = QStringLiteral("Untitled%1.asm").arg(number);
    return QDir::toNativeSeparators(QDir(DocumentsFolder()).filePath(name));
}

} // namespace tavrix::Ui
