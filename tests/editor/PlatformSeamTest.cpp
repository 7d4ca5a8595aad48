#include "DocumentsFolder.h"
#include "MessageBoxReporter.h"
#include "ScriptedMessageBoxes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrix::test {
namespace {

TEST(DocumentsFolderTest, UntitledPathJoinsWithOneSeparator) {
    Ui::SetDocumentsFolder(QStringLiteral("/home/user/Documents"));
    EXPECT_EQ(Ui::UntitledPath(3).toStdString(), "/home/user/Documents/Untitled3.asm");
    Ui::SetDocumentsFolder(QStringLiteral("/"));
    EXPECT_EQ(Ui::UntitledPath(1).toStdString(), "/Untitled1.asm");
    Ui::SetDocumentsFolder(QString());
    EXPECT_FALSE(Ui::DocumentsFolder().isEmpty());
}

// A documents folder the system names but nobody made would fail every save
// of an untitled table.
TEST(DocumentsFolderTest, MissingDocumentsFolderFallsBackToHome) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    const QString without = Ui::DocumentsFolder();
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    const QString with = Ui::DocumentsFolder();
    qputenv("HOME", oldHome);
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);

    EXPECT_EQ(without, home.path());
    EXPECT_EQ(with, home.filePath(QStringLiteral("Documents")));
}

TEST(MessageBoxReporterTest, ShowsCoreTextsUnderTheApplicationTitle) {
    Ui::TScriptedMessageBoxes boxes;
    Ui::TMessageBoxReporter reporter;
    reporter.ShowMessage("ERROR: unknown Size at 1:1 [\xe4 db 1]");          // a Latin-1 line
    reporter.ShowMessage("Cannot read \"/tmp/\xc3\xa4.asm\": No such file"); // a UTF-8 name
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Caption.toStdString(), "Tavrix Table Editor");
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("ERROR: unknown Size at 1:1 [\u00e4 db 1]"));
    EXPECT_EQ(boxes.Shown[1].Text, QStringLiteral("Cannot read \"/tmp/\u00e4.asm\": No such file"));
}

TEST(ScriptedMessageBoxesTest, AnswersFromTheQueueThenWithTheDefault) {
    Ui::TScriptedMessageBoxes boxes;
    boxes.Answers = {Ui::TAnswer::No};
    EXPECT_EQ(Ui::MessageBoxes().YesNoCancel(nullptr, {}, {}, Ui::TIcon::Warning, Ui::TAnswer::Yes),
              Ui::TAnswer::No);
    EXPECT_EQ(Ui::MessageBoxes().YesNo(nullptr, {}, {}, Ui::TIcon::Warning, Ui::TAnswer::No),
              Ui::TAnswer::No);
    {
        Ui::TScriptedMessageBoxes inner;
        Ui::MessageBoxes().Information(nullptr, {}, QStringLiteral("inner"), Ui::TIcon::None);
        EXPECT_EQ(inner.Shown.size(), 1u);
    }
    EXPECT_EQ(&Ui::MessageBoxes(), &boxes);
    EXPECT_EQ(boxes.Shown.size(), 2u);
}

} // namespace
} // namespace tavrix::test
