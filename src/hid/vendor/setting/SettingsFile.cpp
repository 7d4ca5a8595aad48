#include "hid/vendor/setting/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace tavrix {

QString setAsideUnreadableSettings(const QString& organization, const QString& application) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& path : {folder + QLatin1Char('/') + organization + QLatin1Char('/') +
                                    application + QLatin1String(".conf"),
                                folder + QLatin1Char('/') + organization + QLatin1String(".conf")}) {
        // stat() follows a link to what it names, as QSettings would, and
        // does not block on a FIFO, as opening it would.
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        QString why;
        if (!S_ISREG(info.st_mode))
            why = QCoreApplication::translate("SettingsFile", "not a regular file");
        else if (info.st_size > maxSettingsFileSize)
            why = QCoreApplication::translate("SettingsFile", "larger than any settings file");
        else
            continue;
        // Lives as long as the process: the settings of this run go there.
        static QTemporaryDir aside;
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, aside.path());
        return QCoreApplication::translate(
                   "SettingsFile", "the settings file \"%1\" is not read (%2); this run starts "
                                   "with no settings and keeps none")
            .arg(path, why);
    }
    return {};
}

} // namespace tavrix
