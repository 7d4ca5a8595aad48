#include "editor/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace tavrix {
namespace {

const QString recentKey = QStringLiteral("recentFiles");

QStringList pathsIn(const QSettings& settings) {
    return settings.value(recentKey).toStringList().mid(0, RecentFiles::maxCount);
}

} // namespace

QStringList RecentFiles::paths() const {
    return pathsIn(QSettings());
}

void RecentFiles::add(const QString& path, QSettings& settings) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = pathsIn(settings);
    list.removeAll(absolute);
    list.prepend(absolute);
    settings.setValue(recentKey, list.mid(0, maxCount));
}

void RecentFiles::remove(const QString& path) {
    QSettings settings;
    QStringList list = pathsIn(settings);
    list.removeAll(path);
    settings.setValue(recentKey, list);
}

} // namespace tavrix
