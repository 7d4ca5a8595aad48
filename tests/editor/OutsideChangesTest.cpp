// Another program changes, replaces or removes the open table's file.

#include "EditorFixture.h"

#include <QFile>
#include <QSignalSpy>

namespace tavrix::test {
namespace {

using platform::Answer;
using Kind = platform::ScriptedMessageBoxes::Kind;

class OutsideChanges : public EditorTest {
protected:
    // A Bevra 8x8 table saved as keys.asm and opened from there.
    void openSavedTable() {
        newTable({Chip::Bevra, Matrix::M8x8, false});
        files.paths = {path};
        trigger("actionSave");
        ASSERT_TRUE(QFile::exists(path));
        boxes.shown.clear();
    }
    // Appends a line the way a text editor saves: a new file renamed over the old.
    void editOutside(const std::string& line) {
        const std::string text = readFile(path) + line + "\r\n";
        writeFile(path + QStringLiteral(".new"), text);
        QFile::remove(path);
        QFile::rename(path + QStringLiteral(".new"), path);
    }
    // What the file watcher reports once the system has seen the change.
    void reportChange() {
        auto* watch = window->findChild<FileWatch*>();
        ASSERT_NE(watch, nullptr);
        emit watch->mayHaveChanged();
    }

    QString path = pathIn(QStringLiteral("keys.asm"));
};

TEST_F(OutsideChanges, SaveAsksBeforeItOverwritesAnotherProgramsEdit) {
    openSavedTable();
    focus({0, 1, 1});
    typeKeys({evdevA});
    editOutside("; added by another program");
    const std::string outside = readFile(path);

    trigger("actionSave"); // no answer: the default, Cancel, as Escape gives
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Confirm);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("\"keys.asm\" was changed by another program "
                                                  "since you opened it. Overwrite it?"));
    EXPECT_EQ(boxes.shown[0].action, QStringLiteral("Overwrite"));
    EXPECT_EQ(readFile(path), outside);
    EXPECT_TRUE(window->modified());

    boxes.answers = {Answer::Yes};
    trigger("actionSave");
    EXPECT_FALSE(window->modified());
    EXPECT_NE(readFile(path), outside);
    EXPECT_EQ(readFile(path).find("added by another program"), std::string::npos);

    // Saved over: the next save has nothing to ask.
    boxes.shown.clear();
    trigger("actionSave");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OutsideChanges, AFileMovedAwayIsSavedAgainWhereItWas) {
    openSavedTable();
    QFile::rename(path, pathIn(QStringLiteral("moved.asm")));
    focus({0, 1, 1});
    typeKeys({evdevA});
    trigger("actionSave");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Information);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("deleted or moved away")));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(window->modified());
}

TEST_F(OutsideChanges, AChangeOnDiskOffersToReloadAnUnchangedTable) {
    openSavedTable();
    // The watch follows the file across its replacement.
    editOutside("; one");
    reportChange();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::YesNo);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("\"keys.asm\" was changed by another program. Reload it?"));
    EXPECT_EQ(window->document().sourceLines().back(), "; one");
    EXPECT_TRUE(window->findChild<FileWatch*>()->watcher().files().contains(path));

    // Refused: the table stays, and the same change is not offered again.
    boxes.shown.clear();
    boxes.answers = {Answer::No};
    editOutside("; two");
    reportChange();
    reportChange();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(window->document().sourceLines().back(), "; one");
}

TEST_F(OutsideChanges, WithUnsavedChangesTheQuestionWaitsForSave) {
    openSavedTable();
    focus({0, 1, 1});
    typeKeys({evdevA});
    editOutside("; outside");
    reportChange();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(window->modified());
    // Our own save is no outside change.
    boxes.answers = {Answer::Yes};
    trigger("actionSave");
    boxes.shown.clear();
    reportChange();
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace tavrix::test
