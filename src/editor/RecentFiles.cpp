#include "editor/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace tavrix {
namespace {

const QString recentKey = QStringLiteral("recentFiles");

void store(const QStringList& paths) {
    QSettings().setValue(recentKey, paths);
}

} // namespace

QStringList RecentFiles::paths() const {
    return QSettings().value(recentKey).toStringList().mid(0, maxCount);
}

void RecentFiles::add(const QString& path, QSettings& settings) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = settings.value(recentKey).toStringList().mid(0, maxCount);
    list.removeAll(absolute);
    list.prepend(absolute);
    settings.setValue(recentKey, list.mid(0, maxCount));
}

void RecentFiles::remove(const QString& path) {
    QStringList list = paths();
    list.removeAll(path);
    store(list);
}

} // namespace tavrix
