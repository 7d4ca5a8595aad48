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
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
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
