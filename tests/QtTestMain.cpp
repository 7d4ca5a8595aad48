#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Qt tests run headless and locale-free, whatever the machine has, and keep
// their settings in a folder of their own that goes when they end.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    const QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    // Nor do the machine's and the user's chip vendor IDs reach them.
    qunsetenv("TAVRIX_VENDOR_ID");
    qputenv("TAVRIX_CONFIG", QFile::encodeName(settings.filePath(QStringLiteral("tavrix.conf"))));
    // Nor do they leave recovery copies or backups among the user's, or
    // find those.
    qputenv("XDG_STATE_HOME", QFile::encodeName(settings.filePath(QStringLiteral("state"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(settings.filePath(QStringLiteral("cache"))));
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Tavrix");
    QApplication::setApplicationName("Tavrix Table Editor");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
