#include "EditorFixture.h"

#include "platform/DocumentsFolder.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QUrl>

namespace tavrix::test {
namespace {

using platform::Answer;

// Spells one line of a saved table: {0x04, 0} gives a tab, then "db   $04, $00" and CRLF. The
// buffer holds one item at a time, at most five characters such as ", $04" for a byte value.
std::string dataLine(const std::vector<int>& bytes) {
    std::string line = "\tdb   ";
    char text[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(text, sizeof text, "%s$%02x", i ? ", " : "", bytes[i]);
        line += text;
    }
    return line + "\r\n";
}

// Each line holds eight zero bytes, which is one row of an 8x8 table with one byte per key.
std::string zeroLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += dataLine({0, 0, 0, 0, 0, 0, 0, 0});
    return lines;
}

// What the window shows of its table, to prove a failed command left it whole.
struct Snapshot {
    std::string fileName;
    KeyTable table;
    std::vector<std::string> lines;
    bool modified;
    QString caption;
    // Read from the grid's button and not from the document, so a view that no longer follows its
    // table shows up too.
    int firstKey;

    static Snapshot of(MainWindow& window) {
        const TableDocument& document = window.document();
        KeyButton* first = window.grid().button(document.table().tableType.chip, {0, 1, 1});
        return {document.fileName(), document.table(),     document.sourceLines(),
                window.modified(),   window.windowTitle(), test::codeAt(*first, 0)};
    }
    void expectSame(const Snapshot& other) const {
        EXPECT_EQ(fileName, other.fileName);
        EXPECT_EQ(table.tableType, other.tableType());
        EXPECT_EQ(table.length, other.table.length);
        EXPECT_TRUE(table.bytes == other.table.bytes);
        EXPECT_EQ(lines, other.lines);
        EXPECT_EQ(modified, other.modified);
        EXPECT_EQ(caption, other.caption);
        EXPECT_EQ(firstKey, other.firstKey);
    }
    TableType tableType() const { return table.tableType; }
};

// Follows a table from New to its file: the title gains its star with the first key and loses it
// with the save.
TEST_F(EditorTest, NewTypedAndSavedGivesTheExpectedFile) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    EXPECT_EQ(shownTitle(), "Untitled1.asm — Tavrix Table Editor");
    EXPECT_FALSE(QFile::exists(pathIn("Untitled1.asm"))); // New writes nothing
    typeKeys({evdevA, evdevB});
    EXPECT_EQ(shownTitle(), "Untitled1.asm* — Tavrix Table Editor");
    // The first Save asks for a name, the untitled one offered.
    files.paths = {pathIn("Untitled1.asm")};
    item("actionSave")->trigger();

    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_TRUE(files.shown[0].save);
    // The request's directory carries the full file name offered, not just a folder.
    EXPECT_EQ(files.shown[0].request.directory, window->fileName());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(window->modified());
    EXPECT_EQ(shownTitle(), "Untitled1.asm — Tavrix Table Editor");
    // Eight bytes make a row, and A and B start the first two lines: after A the focus went down
    // to row 2, column 1. Three levels of eight rows are 24 lines, so 22 lines of zeros follow.
    const std::string expected = headerText("; Tavrix Bevra", "; 8x8 Matrix") +
                                 dataLine({0x04, 0, 0, 0, 0, 0, 0, 0}) +
                                 dataLine({0x05, 0, 0, 0, 0, 0, 0, 0}) + zeroLines(22);
    EXPECT_EQ(readFile(pathIn("Untitled1.asm")), expected);
}

TEST_F(EditorTest, NewCountsUntitledTablesAndCancelChangesNothing) {
    // Nothing is queued, so the dialog is cancelled. No number is used up by that: the two tables
    // made below become Untitled1 and Untitled2.
    trigger("actionNew"); // the type dialog is cancelled
    EXPECT_EQ(window->document().table().length, 0);
    EXPECT_EQ(window->untitledCount(), 1);

    newTable({Chip::Sylvo, Matrix::M16x8, true});
    newTable({Chip::Mirsk, Matrix::M8x8, false});
    EXPECT_TRUE(boxes.shown.empty()); // nothing changed, nothing asked
    EXPECT_EQ(window->fileName(), platform::untitledPath(2));
    EXPECT_EQ(shownTitle(), "Untitled2.asm — Tavrix Table Editor");
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].title.toStdString(), "New Table");

    // With changes, the question comes after the type dialog; Cancel keeps all.
    typeKeys({evdevA});
    const Snapshot before = Snapshot::of(*window);
    // The type dialog is accepted this time, so only the answer to the question can stop the new
    // table.
    boxes.answers = {Answer::Cancel};
    newTable({Chip::Bevra, Matrix::M8x8, false});
    EXPECT_EQ(boxes.shown.size(), 1u);
    before.expectSame(Snapshot::of(*window));
}

TEST_F(EditorTest, OpenShowsTheFileAndItsType) {
    const QString path = pathIn("keys.asm");
    // The data line carries a label and a trailing comment; neither may disturb the two bytes,
    // which belong to columns 1 and 2 of the first row.
    writeFile(path, "; Tavrix Pentra\r\n; 20x12 Matrix\r\nkeys:\tdb 4, 5 ; first two\r\n");
    files.paths = {path};
    item("actionOpen")->trigger();

    ASSERT_EQ(files.shown.size(), 1u);
    const platform::FileDialogRequest& request = files.shown[0].request;
    EXPECT_EQ(request.title.toStdString(), "Open Key Table");
    EXPECT_EQ(request.defaultSuffix.toStdString(), "asm");
    EXPECT_EQ(request.filters.value(0).toStdString(), "Key Table Files (*.asm)");
    EXPECT_EQ(window->document().table().tableType,
              (TableType{Chip::Pentra, Matrix::M20x12, false}));
    EXPECT_EQ(shownTitle(), "keys.asm — Tavrix Table Editor");
    // The type stands in the status bar.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("tableType"))->text(),
              QStringLiteral("Tavrix Pentra 20x12 Matrix"));
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);
    EXPECT_EQ(test::codeAt(*button({0, 1, 2}), 0), 0x05);
    EXPECT_FALSE(window->modified());
    EXPECT_TRUE(item("actionSetMacro")->isEnabled());
}

// The same file is opened twice. Cancelling the type dialog must leave no table behind, and
// choosing a type must load the byte with the chosen layout.
TEST_F(EditorTest, OpenOfAFileWithoutTypeAsksForOne) {
    const QString path = pathIn("bare.asm");
    writeFile(path, "\tdb $04\r\n");

    files.paths = {path};
    item("actionOpen")->trigger(); // the type dialog is cancelled
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Assign a Table Type");
    EXPECT_EQ(window->document().table().length, 0);
    EXPECT_FALSE(item("actionSave")->isEnabled());

    // The first Open used up the queued path, so it is queued again.
    files.paths = {path};
    dialogs.handlers.push_back(chooseType({Chip::Sylvo, Matrix::M8x8, false}));
    item("actionOpen")->trigger();
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Sylvo, Matrix::M8x8, false}));
    // Three levels of 64 positions with eight bytes each: 3 * 64 * 8 = 1536.
    EXPECT_EQ(window->document().table().length, 1536);
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);
    // The header stands in the lines; the file gets it with the next save.
    const std::vector<std::string>& lines = window->document().sourceLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "; Tavrix Sylvo");
    // Assigning a type changes only the lines in memory.
    EXPECT_EQ(readFile(path), "\tdb $04\r\n");
}

TEST_F(EditorTest, RejectedFileLeavesThePreviousTableWhole) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    typeKeys({evdevA});
    const Snapshot before = Snapshot::of(*window);

    const QString path = pathIn("bad.asm");
    // The type lines and the first data line are good, and the fault comes last. A load that wrote
    // straight into the shown table would already have changed its type and first byte by then.
    writeFile(path, "; Tavrix Sylvo\r\n; 16x8 Matrix\r\n\tdb 7\r\nstart db 1\r\n");
    files.paths = {path};
    boxes.answers = {Answer::No}; // drop the changes
    item("actionOpen")->trigger();

    // Box 0 is the question about unsaved changes, box 1 the error. Dropping the changes is only a
    // permission: as the new file fails to load, the old table keeps them.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("unknown Size")));
    EXPECT_EQ(boxes.shown[1].caption.toStdString(), "Tavrix Table Editor - bad.asm");
    before.expectSame(Snapshot::of(*window));
    EXPECT_TRUE(window->grid().chipPage(Chip::Bevra)->isVisibleTo(window.get()));
}

TEST_F(EditorTest, OpenCancelledByTheQuestionKeepsTheTable) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    typeKeys({evdevA});
    const Snapshot before = Snapshot::of(*window);
    const QString path = pathIn("other.asm");
    // The file itself is valid, so nothing but the Cancel can keep it from opening.
    writeFile(path, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 9\r\n");
    files.paths = {path};
    boxes.answers = {Answer::Cancel};
    item("actionOpen")->trigger();
    before.expectSame(Snapshot::of(*window));
}

// Opens a full table and then one with a single byte. Whatever the second file does not give must
// read as zero and not as the 4 left by the first.
TEST_F(EditorTest, ShortFileShowsNoKeysOfTheTableBefore) {
    const QString full = pathIn("full.asm");
    std::string text = "; Tavrix Bevra\r\n; 8x8 Matrix\r\n";
    // 24 lines of eight bytes fill the 192 positions of the three 8x8 levels.
    for (int i = 0; i < 24; ++i)
        text += "\tdb 4,4,4,4,4,4,4,4\r\n";
    writeFile(full, text);
    const QString shortFile = pathIn("short.asm");
    writeFile(shortFile, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 5\r\n");

    // Each Open takes one path from the front of the queue.
    files.paths = {full, shortFile};
    item("actionOpen")->trigger();
    // The last position, byte (2 * 8 + 7) * 8 + 7 = 191, shows that the full table really was on
    // display; otherwise the zeros below would prove nothing.
    ASSERT_EQ(test::codeAt(*button({2, 8, 8}), 0), 0x04);
    item("actionOpen")->trigger();

    const KeyTable& table = window->document().table();
    EXPECT_EQ(table.bytes[0], 0x05);
    for (int offset = 1; offset < table.length; ++offset)
        ASSERT_EQ(table.bytes[offset], 0) << offset;
    EXPECT_EQ(button({0, 1, 2})->keyCount(), 0);
    EXPECT_EQ(button({2, 8, 8})->keyCount(), 0);
}

TEST_F(EditorTest, UnreadableFileShowsTheSystemsErrorText) {
    // The folder is fresh for each test, so this file cannot exist.
    files.paths = {pathIn("missing.asm")};
    item("actionOpen")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("No such file")));
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Critical);
    EXPECT_EQ(window->document().table().length, 0);
}

// The first Save of a new table asks for a name; cancelled, nothing is
// written. An untitled name skips the numbers whose files exist.
TEST_F(EditorTest, FirstSaveOfANewTableAsksForAName) {
    // Takes the first untitled name, so New has to offer number 2, and no later save may touch
    // this file.
    writeFile(pathIn("Untitled1.asm"), "earlier table\r\n");
    newTable({Chip::Bevra, Matrix::M8x8, false});
    EXPECT_EQ(window->fileName(), platform::untitledPath(2));
    typeKeys({evdevA});

    trigger("actionSave"); // cancelled
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_EQ(files.shown[0].request.directory, platform::untitledPath(2));
    EXPECT_FALSE(QFile::exists(pathIn("Untitled2.asm")));
    EXPECT_TRUE(window->modified());

    // Closing: Yes to save, then the save dialog cancelled: the window stays.
    boxes.answers = {Answer::Yes};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(files.shown.size(), 2u);

    files.paths = {pathIn("keys.asm")};
    trigger("actionSave");
    EXPECT_FALSE(window->modified());
    EXPECT_NE(readFile(pathIn("keys.asm")).find("\tdb   $04"), std::string::npos);
    EXPECT_EQ(readFile(pathIn("Untitled1.asm")), "earlier table\r\n");
    // Named now: the next Save writes without asking.
    typeKeys({evdevB});
    trigger("actionSave");
    EXPECT_FALSE(window->modified());
    // The three dialogs are the cancelled save, the cancelled save on closing and the one that
    // gave the name. The last save added none.
    EXPECT_EQ(files.shown.size(), 3u);
}

TEST_F(EditorTest, FailedSaveKeepsModifiedAndTheFile) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    typeKeys({evdevA});
    // The folder "gone" is never created, so the file cannot be opened for writing.
    files.paths = {pathIn("gone/keys.asm")};
    trigger("actionSave");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("No such file")));
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(window->modified());

    // The question on closing: Yes, but the save fails, so the window stays.
    boxes.answers = {Answer::Yes};
    // The failed save did not give the table its name, so saving asks again and needs another
    // path.
    files.paths = {pathIn("gone/keys.asm")};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->modified());
}

// Save As is tried three times: cancelled, failing and succeeding. The document may take the new
// name and lose its modified mark only after the third, or a later Save would go to a file that
// was never written.
TEST_F(EditorTest, SaveAsRenamesOnlyOnceTheFileIsWritten) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    typeKeys({evdevA});
    const Snapshot before = Snapshot::of(*window);

    item("actionSaveAs")->trigger(); // cancelled
    before.expectSame(Snapshot::of(*window));
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_TRUE(files.shown[0].save);
    EXPECT_EQ(files.shown[0].request.directory, window->fileName()); // the name offered

    files.paths = {pathIn("gone/keys.asm")};
    item("actionSaveAs")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    // After the failure the old name and title still hold.
    EXPECT_EQ(window->fileName(), QString::fromStdString(before.fileName));
    EXPECT_EQ(window->windowTitle(), before.caption);
    EXPECT_TRUE(window->modified());

    const QString path = pathIn("keys.asm");
    files.paths = {path};
    item("actionSaveAs")->trigger();
    EXPECT_EQ(window->fileName(), path);
    EXPECT_EQ(shownTitle(), "keys.asm — Tavrix Table Editor");
    EXPECT_FALSE(window->modified());
    EXPECT_NE(readFile(path).find("\tdb   $04"), std::string::npos);
}

TEST_F(EditorTest, PreviewShowsWhatSaveWritesAndChangesNothing) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    typeKeys({evdevA});
    const std::vector<std::string> lines = window->document().sourceLines();

    QString shown;
    QString title;
    // The handler captures locals by reference, which holds because it runs inside the trigger
    // below. It returns Rejected, as closing the preview decides nothing.
    dialogs.handlers.push_back([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("previewText"))->toPlainText();
        title = dialog.windowTitle();
        EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("previewText"))->isReadOnly());
        return static_cast<int>(QDialog::Rejected);
    });
    item("actionPreview")->trigger();
    EXPECT_EQ(title.toStdString(), "Preview — Tavrix Bevra 8x8 Matrix - Untitled1.asm");
    // The preview must not put the text it builds into the document, nor count as a save.
    EXPECT_EQ(window->document().sourceLines(), lines);
    EXPECT_TRUE(window->modified());

    files.paths = {pathIn("Untitled1.asm")};
    item("actionSave")->trigger();
    std::string saved = readFile(pathIn("Untitled1.asm"));
    std::string previewed = shown.toStdString();
    std::size_t at = 0;
    // The text widget separates lines with LF, the file with CRLF. Stepping by 2 passes the pair
    // just written, so the same LF is not found again: "a\nb" is changed at 1 and the search goes
    // on at 3.
    while ((at = previewed.find('\n', at)) != std::string::npos) {
        previewed.replace(at, 1, "\r\n");
        at += 2;
    }
    // The preview has no line end after its last line, while the file has one.
    EXPECT_EQ(previewed + "\r\n", saved);
}

// File, Open Recent: newest first, at most eight, kept for the next run; a
// table that is gone is taken off the list with a word.
TEST_F(EditorTest, OpenRecentListsTheTablesOpenedLast) {
    QStringList written;
    // One table more than the list holds: t9 stands first and t1 has dropped off. `written` is
    // built by prepending, so it has the menu's order.
    for (int i = 1; i <= 9; ++i) {
        const QString path = pathIn(QStringLiteral("t%1.asm").arg(i));
        writeFile(path, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 9\r\n");
        window->openFile(path);
        written.prepend(path);
    }
    QMenu* recent = window->findChild<QMenu*>(QStringLiteral("menuRecent"));
    ASSERT_NE(recent, nullptr);
    // The signal is sent by hand so that the menu is brought up to date before its items are read.
    // `recent` is captured by reference, so the lambda follows it when it is pointed at the next
    // window's menu.
    const auto shown = [&] {
        emit recent->aboutToShow();
        QStringList texts;
        for (QAction* item : recent->actions())
            texts << item->text();
        return texts;
    };
    EXPECT_EQ(shown(), written.mid(0, 8));

    window = std::make_unique<MainWindow>(clock); // the next run
    // The old menu went with its window, so the pointer must be fetched again.
    recent = window->findChild<QMenu*>(QStringLiteral("menuRecent"));
    EXPECT_EQ(shown(), written.mid(0, 8));

    // Removed behind the window's back: the entry is still listed and fails only when chosen.
    QFile::remove(written[1]);
    emit recent->aboutToShow();
    recent->actions().at(1)->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("no longer there")));
    EXPECT_EQ(window->document().table().length, 0); // nothing opened
    // Seven entries remain: the newest, then the six from index 2 on. The ninth table, dropped
    // earlier, does not come back.
    EXPECT_EQ(shown(), (QStringList{written[0]} + written.mid(2, 6)));

    recent->actions().at(0)->trigger();
    EXPECT_EQ(window->fileName(), written[0]);
}

// A table file dropped on the window opens as File, Open would, after the
// unsaved-changes question.
TEST_F(EditorTest, DroppedFileOpens) {
    const QString path = pathIn("dropped.asm");
    writeFile(path, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 9\r\n");
    newTable({Chip::Sylvo, Matrix::M8x8, false});
    typeKeys({evdevA});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // sendEvent delivers the drop whatever became of the drag, so the accepted enter event is
    // checked on its own; a real drag needs it before it can drop. Both events only point to
    // `data`, which outlives them.
    const auto drop = [&] {
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &dropped);
    };
    // The same drop is made twice, so only the answer decides whether the file opens.
    boxes.answers = {Answer::Cancel};
    drop();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(window->document().table().tableType.chip, Chip::Sylvo);
    boxes.answers = {Answer::No};
    drop();
    EXPECT_EQ(window->fileName(), path);
    EXPECT_EQ(window->document().table().bytes[0], 9);
}

TEST_F(EditorTest, AboutNamesTheVersionAndQt) {
    trigger("actionAbout");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("About Tavrix Table Editor"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Tavrix Table Editor 0.")));
    // qVersion() is the version of the Qt library in use at run time, which may differ from the
    // one compiled against.
    EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromLatin1(qVersion())));
}

TEST_F(EditorTest, PreviewShowsBytesAsLatin1) {
    const QString path = pathIn("latin.asm");
    // The bytes fc and df are u-umlaut and sharp s in Latin-1 but no valid UTF-8. The literal is
    // split before "e" because a hex escape takes in every hex digit after it, and "\xdfe" would
    // be read as one number.
    writeFile(path, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n; Gr\xfc\xdf"
                    "e\r\n\tdb 4\r\n");
    files.paths = {path};
    item("actionOpen")->trigger();
    QString shown;
    dialogs.handlers.push_back([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("previewText"))->toPlainText();
        return static_cast<int>(QDialog::Rejected);
    });
    item("actionPreview")->trigger();
    EXPECT_TRUE(shown.contains(QStringLiteral("; Gr\u00fc\u00dfe")));
}

// Calls openFile directly, as there is no menu item to trigger, and no file dialog may appear.
TEST_F(EditorTest, CommandLineFileOpensLikeOpen) {
    const QString path = pathIn("cli.asm");
    writeFile(path, "; Tavrix Quesk\r\n; 16x8 Matrix\r\n\tdb 6\r\n");
    window->openFile(path);
    EXPECT_TRUE(files.shown.empty());
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Quesk, Matrix::M16x8, false}));
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x06);
}

// Neither a cancelled dialog nor choosing the chip the table already has may touch the table. Only
// another chip converts it, and the key typed before must come through.
TEST_F(EditorTest, ChangeTableTypeConvertsOnlyOnARealChange) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    typeKeys({evdevA});
    item("actionSave")->trigger();
    const Snapshot saved = Snapshot::of(*window);

    item("actionChangeTableType")->trigger(); // cancelled
    dialogs.handlers.push_back(chooseChip(Chip::Bevra));
    item("actionChangeTableType")->trigger();
    saved.expectSame(Snapshot::of(*window));
    // One dialog from New and two from the type command: choosing the same chip still showed the
    // dialog.
    ASSERT_EQ(dialogs.shown.size(), 3u);

    dialogs.handlers.push_back([](QDialog& dialog) {
        // The list opens on the table's chip.
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("TavrixSelection"))->currentIndex(),
                  Chip::Bevra);
        // After its check the handler hands the dialog on to the usual one, which picks the chip
        // and clicks OK.
        return chooseChip(Chip::Sylvo)(dialog);
    });
    item("actionChangeTableType")->trigger();
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Sylvo, Matrix::M8x8, false}));
    EXPECT_TRUE(window->modified());
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);
    EXPECT_TRUE(window->grid().chipPage(Chip::Sylvo)->isVisibleTo(window.get()));
    EXPECT_EQ(shownTitle(), "Untitled1.asm* — Tavrix Table Editor");
}

// A conversion that loses something asks first; Cancel, the default, leaves
// the table, its type and its modified state as they were.
TEST_F(EditorTest, ConversionThatLosesSomethingAsksFirst) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    typeKeys({evdevA});
    files.paths = {pathIn("Untitled1.asm")};
    item("actionSave")->trigger();
    const Snapshot saved = Snapshot::of(*window);

    dialogs.handlers.push_back(chooseChip(Chip::Quesk));
    item("actionChangeTableType")->trigger(); // no answer queued: the default
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Refers to an entry of boxes.shown, so it is read only before the next box is added.
    const platform::ScriptedMessageBoxes::Shown& asked = boxes.shown[0];
    EXPECT_EQ(asked.kind, platform::ScriptedMessageBoxes::Kind::Confirm);
    EXPECT_EQ(asked.action.toStdString(), "Convert");
    EXPECT_EQ(asked.defaultAnswer, Answer::Cancel);
    EXPECT_EQ(asked.text.toStdString(), "This table does not carry over to Tavrix Quesk "
                                        "unchanged:\r\n\r\nThe matrix changes from 8x8 to 16x8.");
    saved.expectSame(Snapshot::of(*window));

    dialogs.handlers.push_back(chooseChip(Chip::Quesk));
    boxes.answers.push_back(Answer::Yes);
    item("actionChangeTableType")->trigger();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Quesk, Matrix::M16x8, false}));
    EXPECT_TRUE(window->modified());
    // The key keeps its row and column although the matrix around it grew.
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);
}

// A new matrix chosen in the dialog: the keys keep their places, and the
// conversion is one step that Undo takes back whole.
TEST_F(EditorTest, ChangeTableTypeToANewMatrixIsOneUndoStep) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    typeKeys({evdevA});
    const Snapshot before = Snapshot::of(*window);
    dialogs.handlers.push_back([](QDialog& dialog) {
        // This picks a matrix and leaves the chip alone. As in chooseType, activated has to be
        // emitted by hand, and the combo's index is the Matrix value itself.
        auto* matrices = dialog.findChild<QComboBox*>(QStringLiteral("MatrixSelection"));
        matrices->setCurrentIndex(Matrix::M20x12);
        emit matrices->activated(Matrix::M20x12);
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    });
    boxes.answers.push_back(Answer::Yes);
    item("actionChangeTableType")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.toStdString(),
              "This table does not carry over to Tavrix Bevra unchanged:\r\n\r\n"
              "The matrix changes from 8x8 to 20x12.");
    // The one loss fits into the question, so there are no details.
    EXPECT_TRUE(boxes.shown[0].detail.isEmpty());
    EXPECT_EQ(window->document().table().tableType,
              (TableType{Chip::Bevra, Matrix::M20x12, false}));
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);
    EXPECT_EQ(item("actionUndo")->text().toStdString(), "&Undo Change Table Type");

    item("actionUndo")->trigger();
    // The snapshot was taken with the typed key unsaved, so one Undo must bring back the old size,
    // the key and the modified mark, not a saved state.
    before.expectSame(Snapshot::of(*window));
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Bevra, Matrix::M8x8, false}));
}

// A Combo table may become 20x12: the matrix is offered, and the question
// names Combo among the losses.
TEST_F(EditorTest, AComboTableConvertsTo20x12WithoutCombo) {
    newTable({Chip::Bevra, Matrix::M8x8, true});
    typeKeys({evdevA});
    dialogs.handlers.push_back([](QDialog& dialog) {
        auto* chips = dialog.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
        chips->setCurrentIndex(Chip::Sylvo);
        emit chips->activated(Chip::Sylvo);
        auto* matrices = dialog.findChild<QComboBox*>(QStringLiteral("MatrixSelection"));
        const auto* items = qobject_cast<const QStandardItemModel*>(matrices->model());
        EXPECT_TRUE(items->item(Matrix::M20x12)->isEnabled());
        matrices->setCurrentIndex(Matrix::M20x12);
        emit matrices->activated(Matrix::M20x12);
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    });
    boxes.answers.push_back(Answer::Yes);
    item("actionChangeTableType")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.toStdString(),
              "This table does not carry over to Tavrix Sylvo unchanged:\r\n\r\n"
              "The matrix changes from 8x8 to 20x12.\r\n"
              "Combo is dropped: Tavrix Sylvo 20x12 tables have no mouse buttons.");
    EXPECT_EQ(window->document().table().tableType,
              (TableType{Chip::Sylvo, Matrix::M20x12, false}));
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);
}

// A long loss list is cut short in the question and told whole in its
// details.
TEST_F(EditorTest, ALongLossListIsWholeInTheDetails) {
    newTable({Chip::Bevra, Matrix::M16x8, false});
    // Rows 9 to 16 in two columns are 8 * 2 = 16 positions, all of which an 8x8 matrix lacks. give
    // sends the codes without moving the focus.
    for (int row = 9; row <= 16; ++row) // sixteen positions past an 8x8 matrix
        for (int column = 1; column <= 2; ++column)
            give(button({0, row, column}), {0x04});
    dialogs.handlers.push_back([](QDialog& dialog) {
        auto* matrices = dialog.findChild<QComboBox*>(QStringLiteral("MatrixSelection"));
        matrices->setCurrentIndex(Matrix::M8x8);
        emit matrices->activated(Matrix::M8x8);
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    });
    item("actionChangeTableType")->trigger(); // Cancel
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString text = boxes.shown[0].text;
    const QString detail = boxes.shown[0].detail;
    // The question ends in a count of the positions it leaves out. The details must name them one
    // by one, so that phrase may not appear there.
    EXPECT_TRUE(text.contains(QStringLiteral("more positions lose their keys.")))
        << text.toStdString();
    EXPECT_FALSE(detail.contains(QStringLiteral("more positions"))) << detail.toStdString();
    EXPECT_GT(detail.count(QStringLiteral("loses its key.")), 10);
    EXPECT_EQ(window->document().table().tableType, (TableType{Chip::Bevra, Matrix::M16x8, false}));
}

// Mirsk takes only 8x8 tables. The single box states the refusal, so no question about losses came
// before it.
TEST_F(EditorTest, RefusedConversionChangesNothing) {
    newTable({Chip::Bevra, Matrix::M16x8, false});
    const Snapshot before = Snapshot::of(*window);
    dialogs.handlers.push_back(chooseChip(Chip::Mirsk));
    item("actionChangeTableType")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.toStdString(),
              "Conversion from non-8x8 table to Mirsk not possible");
    before.expectSame(Snapshot::of(*window));
}

TEST_F(EditorTest, TableShownIsSignalledForEveryTable) {
    int shown = 0;
    // Connected once the window stands, so only the two commands below are counted.
    QObject::connect(window.get(), &MainWindow::tableShown, [&] { ++shown; });
    newTable({Chip::Bevra, Matrix::M8x8, false});
    dialogs.handlers.push_back(chooseChip(Chip::Sylvo));
    item("actionChangeTableType")->trigger();
    // Once for the new table and once for the converted one. A second signal for either would fail
    // here as well as a missing one.
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace tavrix::test
