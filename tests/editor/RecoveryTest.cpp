// Unsaved changes kept in a recovery copy, and the copies of ended editors
// offered back.

#include "EditorFixture.h"

#include "editor/LayoutView.h"
#include "editor/RecoveryCopy.h"
#include "platform/ProcessStamp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrix::test {
namespace {

using platform::Answer;

int modeOf(const QString& path) {
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : -1;
}

class RecoveryTest : public EditorTest {
protected:
    RecoveryTest() : savedState(qgetenv("XDG_STATE_HOME")) {
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        writeFile(table, tableText);
    }
    ~RecoveryTest() override { qputenv("XDG_STATE_HOME", savedState); }

    QString copyFolder() const { return state.filePath(QStringLiteral("tavrix")); }
    QStringList copies() const {
        return QDir(copyFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // A fresh window, as the next start of the editor has.
    void restart() {
        window = std::make_unique<MainWindow>(clock);
        window->show();
        QApplication::processEvents();
    }
    void openTable() {
        files.paths = {table};
        trigger("actionOpen");
    }
    // Opens the table and types A into its first key.
    void change() {
        openTable();
        typeKey(focus({0, 1, 1}), evdevA);
        ASSERT_TRUE(window->modified());
    }
    // This process's copy, renamed as one of a process that has ended.
    QString leaveAsEnded() {
        const QStringList left = copies();
        EXPECT_EQ(left.size(), 1);
        const QString ended = QStringLiteral("%1.recovery").arg(endedProcess());
        EXPECT_TRUE(QDir(copyFolder()).rename(left.value(0), ended));
        return copyFolder() + QLatin1Char('/') + ended;
    }

    QTemporaryDir state;
    QByteArray savedState;
    const QString table = pathIn(QStringLiteral("keypad.asm"));
    const std::string tableText = "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 0\r\n";
};

TEST_F(RecoveryTest, CopyHoldsWhatASaveWouldWriteAndGoesWithTheChanges) {
    enum class End { Save, Discard, Undo };
    const struct {
        const char* name;
        End end;
    } cases[] = {{"Save", End::Save}, {"Discard on closing", End::Discard}, {"Undo", End::Undo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        writeFile(table, tableText);
        change();
        EXPECT_TRUE(window->recoveryCopyDue());
        ASSERT_TRUE(window->keepRecoveryCopy());
        EXPECT_FALSE(window->recoveryCopyDue());

        ASSERT_EQ(copies().size(), 1);
        const QString file = copyFolder() + QLatin1Char('/') + copies()[0];
        EXPECT_EQ(modeOf(copyFolder()), 0700);
        EXPECT_EQ(modeOf(file), 0600);
        EXPECT_TRUE(copies()[0].startsWith(QString::number(::getpid())));
        const std::optional<RecoveryCopy> copy = readRecoveryCopy(file);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->tablePath, table.toStdString());
        EXPECT_FALSE(copy->untitled);
        EXPECT_EQ(copy->type, (TableType{Chip::Bevra, Matrix::M8x8, false}));
        EXPECT_EQ(copy->identity, window->document().fileIdentity());
        EXPECT_EQ(readFile(table), tableText); // the file itself is left alone

        switch (c.end) {
        case End::Save:
            trigger("actionSave");
            EXPECT_EQ(readFile(table), copy->text);
            break;
        case End::Discard:
            boxes.answers = {Answer::No};
            EXPECT_TRUE(window->close());
            break;
        case End::Undo:
            trigger("actionUndo");
            EXPECT_FALSE(window->modified());
            break;
        }
        EXPECT_TRUE(copies().isEmpty());
        EXPECT_FALSE(window->recoveryCopyDue());
    }
}

TEST_F(RecoveryTest, NextStartRecoversTheChangesIntoTheFile) {
    change();
    ASSERT_TRUE(window->keepRecoveryCopy());
    const std::string saved = readRecoveryCopy(copyFolder() + QLatin1Char('/') + copies()[0])->text;
    window.reset(); // ended without a word, as a signal would end it
    const QString ended = leaveAsEnded();
    const QDateTime written = QFileInfo(ended).lastModified();

    restart();
    boxes.choices = {0};
    window->offerRecoveryCopies();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ScriptedMessageBoxes::Kind::Choose);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Recover unsaved changes to keypad.asm from %1? Save writes them "
                             "to \"%2\".")
                  .arg(QLocale().toString(written.time(), QLocale::ShortFormat), table));
    EXPECT_EQ(boxes.shown[0].buttons,
              (QStringList{QStringLiteral("Recover"), QStringLiteral("Discard"),
                           QStringLiteral("Not now")}));
    EXPECT_EQ(window->document().fileName(), table.toStdString());
    EXPECT_TRUE(window->modified());
    EXPECT_EQ(shownTitle(), "keypad.asm* — Tavrix Table Editor");
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);
    EXPECT_EQ(readFile(table), tableText);
    // The ended editor's copy is this one's now.
    EXPECT_FALSE(QFile::exists(ended));
    ASSERT_EQ(copies().size(), 1);
    EXPECT_TRUE(copies()[0].startsWith(QString::number(::getpid())));

    // Undo has nothing to take back to a saved state, and Save writes the
    // changes into the file without a question.
    EXPECT_FALSE(item("actionUndo")->isEnabled());
    trigger("actionSave");
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(window->modified());
    EXPECT_EQ(readFile(table), saved);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryTest, ANewTableRecoversAsNewAndAsksForANameOnSave) {
    newTable({Chip::Sylvo, Matrix::M16x8, true});
    typeKey(focus({0, 1, 1}), evdevA);
    ASSERT_TRUE(window->keepRecoveryCopy());
    const std::string untitled = window->document().fileName();
    window.reset();
    leaveAsEnded();

    restart();
    window->offerRecoveryCopies();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        QStringLiteral("Recover unsaved changes to Untitled1.asm from ")));
    EXPECT_TRUE(window->document().untitled());
    EXPECT_EQ(window->document().fileName(), untitled);
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Sylvo, Matrix::M16x8, true}));
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);

    files.paths = {pathIn(QStringLiteral("named.asm"))};
    trigger("actionSave");
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_TRUE(files.shown[0].save);
    EXPECT_FALSE(window->modified());
    EXPECT_TRUE(copies().isEmpty());
}

// A template's table never saved shows a layout written nowhere yet: the
// copy keeps it, and the save after the recovery writes it beside the table.
TEST_F(RecoveryTest, ATemplatesTableRecoversWithItsLayout) {
    dialogs.handlers.push_back([](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("TemplateList"));
        list->setCurrentItem(
            list->findItems(QStringLiteral("numpad-17"), Qt::MatchExactly).value(0));
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    });
    trigger("actionNew");
    ASSERT_NE(window->shownLayout(), nullptr);
    typeKey(focus({0, 1, 1}), evdevA);
    ASSERT_TRUE(window->keepRecoveryCopy());
    window.reset();
    leaveAsEnded();

    restart();
    boxes.choices = {0};
    window->offerRecoveryCopies();
    ASSERT_TRUE(window->document().untitled());
    ASSERT_NE(window->shownLayout(), nullptr);
    EXPECT_EQ(window->layoutView().keys(0).size(), 17u);
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);

    files.paths = {pathIn(QStringLiteral("pad.asm"))};
    trigger("actionSave");
    EXPECT_EQ(
        readFile(pathIn(QStringLiteral("pad.json"))),
        readFile(QStringLiteral(TAVRIX_TEST_DATA "/../../resources/templates/numpad-17.json")));
    EXPECT_NE(readFile(pathIn(QStringLiteral("pad.asm"))).find("\r\n; Layout: pad.json\r\n"),
              std::string::npos);
}

// A copy of a running editor is not offered, nor taken from it; an ID that
// now names another process leaves the copy to be offered.
TEST_F(RecoveryTest, OnlyCopiesOfEndedEditorsAreOfferedAndNotNowKeepsThem) {
    change();
    ASSERT_TRUE(window->keepRecoveryCopy());
    const QString own = copyFolder() + QLatin1Char('/') + copies()[0];
    const std::string bytes = readFile(own);
    const std::string ownStampLine = "stamp " + platform::processStamp(::getpid()).toStdString();
    ASSERT_NE(bytes.find(ownStampLine), std::string::npos);
    auto placeCopy = [&](long long pid, const QByteArray& stamp) {
        std::string text = bytes;
        text.replace(text.find(ownStampLine), ownStampLine.size(), "stamp " + stamp.toStdString());
        const QString path = copyFolder() + QStringLiteral("/%1.recovery").arg(pid);
        writeFile(path, text);
        ::chmod(QFile::encodeName(path).constData(), 0600);
        return path;
    };
    const QString running = placeCopy(::getppid(), platform::processStamp(::getppid()));
    const QString reused = placeCopy(::getpid(), "another-boot/1");

    // Another window of this process: the first window's copy is this
    // process's own, and the parent process still runs; the copy under this
    // process's ID from another boot is offered, and Not now keeps it for
    // the next start.
    restart();
    boxes.choices = {2};
    window->offerRecoveryCopies();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(QFile::exists(reused));
    EXPECT_FALSE(window->document().loaded());

    boxes.choices = {1};
    window->offerRecoveryCopies();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(QFile::exists(reused));
    EXPECT_TRUE(QFile::exists(own));
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_FALSE(window->document().loaded());

    window->offerRecoveryCopies();
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(RecoveryTest, TerminationSignalKeepsTheChangesAndEndsTheEventLoop) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        restart();
        change();
        int left = 0;
        window->catchTerminationSignals([&left] { ++left; });
        ASSERT_EQ(::raise(signal), 0);
        for (int turn = 0; turn < 100 && left == 0; ++turn)
            QApplication::processEvents();

        EXPECT_EQ(left, 1);
        ASSERT_EQ(copies().size(), 1);
        const std::optional<RecoveryCopy> copy =
            readRecoveryCopy(copyFolder() + QLatin1Char('/') + copies()[0]);
        ASSERT_TRUE(copy);
        EXPECT_NE(copy->text.find("\tdb 4\r\n"), std::string::npos);
        EXPECT_TRUE(boxes.shown.empty()); // nothing asked on the way out
        QFile::remove(copyFolder() + QLatin1Char('/') + copies()[0]);
    }
    // A session that ends without leave to ask keeps the changes too.
    EXPECT_TRUE(window->allowSessionEnd(false));
    EXPECT_EQ(copies().size(), 1);
}

// A copy names the file a save will write: one that someone else could
// have put there, or read, is not offered.
TEST_F(RecoveryTest, CopiesOthersCouldHaveWrittenAreNotOffered) {
    change();
    ASSERT_TRUE(window->keepRecoveryCopy());
    window.reset();
    const QByteArray copy = QFile::encodeName(leaveAsEnded());
    const QByteArray folder = QFile::encodeName(copyFolder());
    const struct {
        const char* name;
        std::function<bool()> plant, undo;
        bool needsRoot;
    } cases[] = {
        {"a folder anyone may write", [&] { return ::chmod(folder, 0777) == 0; },
         [&] { return ::chmod(folder, 0700) == 0; }, false},
        {"a copy others may read", [&] { return ::chmod(copy, 0644) == 0; },
         [&] { return ::chmod(copy, 0600) == 0; }, false},
        {"another user's copy", [&] { return ::chown(copy, 65534, 65534) == 0; },
         [&] { return ::chown(copy, ::geteuid(), ::getegid()) == 0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        ASSERT_TRUE(c.plant());
        restart();
        window->offerRecoveryCopies();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(window->document().loaded());
        ASSERT_TRUE(c.undo());
    }
    restart();
    boxes.choices = {2};
    window->offerRecoveryCopies();
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// An editor killed while its parent never takes note stays a zombie: it
// answers to its process ID, but keeps no copy any more.
TEST_F(RecoveryTest, ACopyOfAnEditorLeftAsAZombieIsOffered) {
    change();
    ASSERT_TRUE(window->keepRecoveryCopy());
    window.reset();
    const QString ended = leaveAsEnded();
    const pid_t zombie = ::fork();
    if (zombie == 0)
        ::_exit(0);
    // Its stat reads "PID (name) Z ..." once it has exited unreaped.
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &info, WEXITED | WNOWAIT), 0);
    std::string text = readFile(ended);
    const std::size_t stamp = text.find("stamp ");
    text.replace(stamp, text.find('\n', stamp) - stamp,
                 "stamp " + platform::processStamp(zombie).toStdString());
    const QString copy = copyFolder() + QStringLiteral("/%1.recovery").arg(zombie);
    writeFile(copy, text);
    ::chmod(QFile::encodeName(copy).constData(), 0600);
    QFile::remove(ended);

    restart();
    boxes.choices = {2};
    window->offerRecoveryCopies();
    EXPECT_EQ(boxes.shown.size(), 1u);
    ::waitpid(zombie, nullptr, 0);
}

// With nowhere to keep the changes, ending would lose them: the editor
// stays open, says why, and ends as ever once a copy can be kept.
TEST_F(RecoveryTest, TerminationWithNowhereToKeepTheChangesLeavesTheEditorOpen) {
    change();
    const QString blocked = pathIn(QStringLiteral("not-a-folder"));
    writeFile(blocked, "");
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(blocked));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(blocked));
    int left = 0;
    window->catchTerminationSignals([&left] { ++left; });
    ASSERT_EQ(::raise(SIGTERM), 0);
    for (int turn = 0; turn < 100 && boxes.shown.empty(); ++turn)
        QApplication::processEvents();
    qputenv("XDG_CACHE_HOME", savedCache);
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));

    EXPECT_EQ(left, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(
        boxes.shown[0].text,
        QStringLiteral("The editor was asked to end, but the unsaved changes could not be "
                       "kept in a recovery copy (%1). It stays open so that you can save "
                       "them.")
            .arg(QStringLiteral("no private folder can be made at \"%1/tavrix\"").arg(blocked)));
    EXPECT_TRUE(window->modified());

    ASSERT_EQ(::raise(SIGTERM), 0);
    for (int turn = 0; turn < 100 && left == 0; ++turn)
        QApplication::processEvents();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(copies().size(), 1);
}

} // namespace
} // namespace tavrix::test
