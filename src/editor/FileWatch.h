#pragma once

// Tells when the file of the open table may have changed on disk. Other
// editors often save by writing a new file and renaming it over the old one,
// which ends a watch on the file itself: the folder is watched too, and the
// file is watched again after every change.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace tavrix {

class FileWatch : public QObject {
    Q_OBJECT

public:
    explicit FileWatch(QObject* parent = nullptr);

    // Watches `path` from now on; an empty path watches nothing.
    void watch(const QString& path);
    QString watched() const { return m_path; }
    // The watcher underneath, for tests that stand in for the system.
    QFileSystemWatcher& watcher() { return m_watcher; }

signals:
    // Something changed at the file or in its folder; whether the file's
    // text changed is for the receiver to tell.
    void mayHaveChanged();

private slots:
    void noticeChange();

private:
    QFileSystemWatcher m_watcher;
    QString m_path;
};

} // namespace tavrix
