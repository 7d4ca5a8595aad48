#pragma once

// File names as the system takes them and as Qt shows them. The core and
// the system calls take a name as bytes in the locale's encoding; a name
// that is no valid text there still names its file, so the round trip goes
// through Qt's own file-name codec and never through UTF-8.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace tavrix::platform {

inline std::string toLocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

inline QString fromLocalPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace tavrix::platform
