#pragma once

// The tables opened or saved last, newest first, kept in the user's settings
// so that File, Open Recent offers them in the next run too.

#include <QStringList>

class QSettings;

namespace tavrix {

class RecentFiles {
public:
    static constexpr int maxCount = 8;

    QStringList paths() const;
    // Puts `path` first; the oldest beyond maxCount is dropped. Written to
    // `settings`, which the caller may write more to before they are saved.
    void add(const QString& path, QSettings& settings);
    void remove(const QString& path);
};

} // namespace tavrix
