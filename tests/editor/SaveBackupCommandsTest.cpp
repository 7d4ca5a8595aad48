// The copies an interrupted save left, and a save that can make none.

#include "EditorFixture.h"

#include "editor/WriteWithConsent.h"

#include <QFileInfo>
#include <QLocale>

namespace tavrix::test {
namespace {

using platform::Answer;

// The same steps run three times in one fixture, each time writing the torn file and its copy
// anew. The answer comes from a script, and then the file on disk, the copy and the code the
// window shows are compared.
TEST_F(EditorTest, AnInterruptedSavesCopyIsOfferedBeforeTheFileIsRead) {
    // The two texts differ only in the last byte, 4 against 5, so both the file and the button
    // tell which of them was opened.
    const std::string before = "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 4\r\n";
    const std::string torn = "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 5\r\n";
    // choice counts the box's buttons from 0, in the order checked below. file refers to one of
    // the two strings above, so they have to outlive the array.
    const struct {
        const char* name;
        int choice;
        const std::string& file;
        bool copyStays;
    } cases[] = {
        {"Restore", 0, before, false},
        {"Delete Copy", 1, torn, false},
        {"Open As Is", 2, torn, true},
    };
    const QString table = pathIn(QStringLiteral("keypad.asm"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded boxes outlast a case. Without this the second case would find two boxes
        // where one is expected.
        boxes.shown.clear();
        writeFile(table, torn);
        const QString copy = pathIn(QStringLiteral(".keypad.asm.backup-%1-0").arg(endedProcess()));
        writeFile(copy, before);
        // Taken before the open, because Restore and Delete Copy leave no file to ask for its
        // time.
        const QDateTime made = QFileInfo(copy).lastModified();

        boxes.choices = {c.choice};
        files.paths = {table};
        trigger("actionOpen");

        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("An interrupted save left a copy of \"keypad.asm\" as it was "
                                 "before, from %1. Restore it?")
                      .arg(QLocale().toString(made.time(), QLocale::ShortFormat)));
        EXPECT_EQ(boxes.shown[0].buttons,
                  (QStringList{QStringLiteral("Restore"), QStringLiteral("Delete Copy"),
                               QStringLiteral("Open As Is")}));
        EXPECT_EQ(readFile(table), c.file);
        EXPECT_EQ(QFile::exists(copy), c.copyStays);
        // The file opens as it is now.
        EXPECT_EQ(window->document().fileName(), table.toStdString());
        EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), c.file == before ? 0x04 : 0x05);
        EXPECT_FALSE(window->modified());
        // Needed after Open As Is, which keeps the copy; in the other cases nothing is left to
        // remove.
        QFile::remove(copy);
    }
}

TEST(WriteWithConsentTest, AskedBeforeAWriteWithoutBackup) {
    // The words in the last parentheses are the reason. The question below is expected to repeat
    // only them, not the rest of the message.
    const std::string noBackup = "Cannot write \"/tables/keypad.asm\": it can only be written in "
                                 "place, and no backup copy of its old text can be made "
                                 "(Read-only file system)";
    const struct {
        const char* name;
        WriteStatus first;
        Answer answer;
        WriteStatus result;
        std::vector<bool> writes; // withoutBackup of each write
    } cases[] = {
        {"written at once", WriteStatus::Written, Answer::Yes, WriteStatus::Written, {false}},
        {"failed at once", WriteStatus::Failed, Answer::Yes, WriteStatus::Failed, {false}},
        {"without backup, agreed",
         WriteStatus::NoBackup,
         Answer::Yes,
         WriteStatus::Written,
         {false, true}},
        {"without backup, refused",
         WriteStatus::NoBackup,
         Answer::Cancel,
         WriteStatus::NoBackup,
         {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedMessageBoxes boxes;
        boxes.answers = {c.answer};
        std::vector<bool> writes;
        // Stands in for the real write and touches no file. The first attempt reports the case's
        // status with an error text; an attempt with withoutBackup set succeeds. Agreement
        // therefore logs {false, true} and ends as Written, while refusal logs {false} and keeps
        // NoBackup.
        const TableWrite write = [&](const WriteOptions& options, std::string& error) {
            writes.push_back(options.withoutBackup);
            if (options.withoutBackup)
                return WriteStatus::Written;
            error = c.first == WriteStatus::NoBackup ? noBackup : "Cannot write";
            return c.first;
        };
        std::string error;
        EXPECT_EQ(writeWithConsent(nullptr, QStringLiteral("/tables/keypad.asm"), write, error),
                  c.result);
        EXPECT_EQ(writes, c.writes);
        // Any other status has to come back without a question, so the prepared answer stays
        // unused.
        if (c.first != WriteStatus::NoBackup) {
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("No backup copy of \"keypad.asm\" can be made (Read-only file "
                                 "system). Save into the file without a backup?"));
        EXPECT_EQ(boxes.shown[0].action, QStringLiteral("Save"));
        EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
    }
}

} // namespace
} // namespace tavrix::test
