#pragma once

// The tables opened or saved last, newest first, kept in the user's settings
// so that File, Open Recent offers them in the next run too.

#include <QStringList>

namespace tavrix {

class RecentFiles {
public:
    static constexpr int maxCount = 8;

    QStringList paths() const;
    // Puts `path` first; the oldest beyond maxCount is dropped.
    void add(const QString& path);
    void remove(const QString& path);
};

} // namespace tavrix
