#include "editor/FileWatch.h"

#include <QFileInfo>

namespace tavrix {

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::noticeChange);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::noticeChange);
}

void FileWatch::watch(const QString& path) {
    m_path = path;
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    m_watcher.addPath(file.absolutePath());
    if (file.exists())
        m_watcher.addPath(file.absoluteFilePath());
}

void FileWatch::noticeChange() {
    // A file renamed over the watched one is a new file: watch that one.
    if (!m_path.isEmpty() && !m_watcher.files().contains(QFileInfo(m_path).absoluteFilePath()) &&
        QFileInfo::exists(m_path))
        m_watcher.addPath(QFileInfo(m_path).absoluteFilePath());
    emit mayHaveChanged();
}

} // namespace tavrix
