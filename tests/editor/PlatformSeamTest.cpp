/*
 * Checks where untitled tables are saved and how core texts reach message boxes. The folder tests
 * act on process-wide state, a folder set by hand and two environment variables, so each undoes
 * its change before it ends. The reporter test reads what the scripted boxes recorded.
 */
#include "ScriptedMessageBoxes.h"
#include "platform/DocumentsFolder.h"
#include "platform/MessageBoxReporter.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrix::test {
namespace {

TEST(DocumentsFolderTest, UntitledPathJoinsWithOneSeparator) {
    platform::setDocumentsFolder(QStringLiteral("/home/user/Documents"));
    EXPECT_EQ(platform::untitledPath(3).toStdString(), "/home/user/Documents/Untitled3.asm");
    platform::setDocumentsFolder(QStringLiteral("/"));
    EXPECT_EQ(platform::untitledPath(1).toStdString(), "/Untitled1.asm");
    // An empty folder drops the one set by hand; if "/" stayed, the next test would not see the
    // folder follow HOME.
    platform::setDocumentsFolder(QString());
    EXPECT_FALSE(platform::documentsFolder().isEmpty());
}

// A documents folder the system names but nobody made would fail every save
// of an untitled table.
TEST(DocumentsFolderTest, MissingDocumentsFolderFallsBackToHome) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    // Qt then looks for the user's folder settings under the temporary HOME, finds none and takes
    // Documents there.
    qunsetenv("XDG_CONFIG_HOME");
    const QString without = platform::documentsFolder();
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    const QString with = platform::documentsFolder();
    qputenv("HOME", oldHome);
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);

    EXPECT_EQ(without, home.path());
    EXPECT_EQ(with, home.filePath(QStringLiteral("Documents")));
}

TEST(MessageBoxReporterTest, ShowsCoreTextsUnderTheApplicationTitle) {
    platform::ScriptedMessageBoxes boxes;
    platform::MessageBoxReporter reporter;
    // A lone e4 before a blank is not valid UTF-8 and is read as Latin-1; c3 a4 decodes to the
    // same letter.
    reporter.showMessage("ERROR: unknown Size at 1:1 [\xe4 db 1]");          // a Latin-1 line
    reporter.showMessage("Cannot read \"/tmp/\xc3\xa4.asm\": No such file"); // a UTF-8 name
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].caption.toStdString(), "Tavrix Table Editor");
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("ERROR: unknown Size at 1:1 [\u00e4 db 1]"));
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Cannot read \"/tmp/\u00e4.asm\": No such file"));
}

} // namespace
} // namespace tavrix::test
