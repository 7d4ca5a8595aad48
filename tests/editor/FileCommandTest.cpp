#include "EditorFixture.h"

#include "DocumentsFolder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace tavrix::test {
namespace {

using Ui::TAnswer;

std::string DataLine(const std::vector<int>& bytes) {
    std::string line = "\tdb   ";
    char text[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(text, sizeof text, "%s$%02x", i ? ", " : "", bytes[i]);
        line += text;
    }
    return line + "\r\n";
}

std::string ZeroLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += DataLine({0, 0, 0, 0, 0, 0, 0, 0});
    return lines;
}

// What the window shows of its table, to prove a failed command left it whole.
struct TSnapshot {
    std::string FileName;
    TKeyTable Table;
    std::vector<std::string> Lines;
    bool Modified;
    QString Caption;
    int FirstKey;

    static TSnapshot Of(TKeyMain& window) {
        const TTableDocument& document = window.Document();
        TTavrixButton* first =
            window.KeyButton(1, 1, PageNumber(document.Table().TableType.Chip, 0));
        return {document.FileName(), document.Table(),     document.SourceLines(),
                document.Modified(), window.windowTitle(), first->GetKey(0).Usage};
    }
    void ExpectSame(const TSnapshot& other) const {
        EXPECT_EQ(FileName, other.FileName);
        EXPECT_EQ(Table.TableType, other.TableType());
        EXPECT_EQ(Table.Length, other.Table.Length);
        EXPECT_TRUE(Table.Bytes == other.Table.Bytes);
        EXPECT_EQ(Lines, other.Lines);
        EXPECT_EQ(Modified, other.Modified);
        EXPECT_EQ(Caption, other.Caption);
        EXPECT_EQ(FirstKey, other.FirstKey);
    }
    TTableType TableType() const { return Table.TableType; }
};

TEST_F(EditorTest, NewTypedAndSavedGivesTheExpectedFile) {
    NewTable({txcBevra, txm8x8, false});
    EXPECT_EQ(Window->windowTitle().toStdString(),
              "Table Editor - Tavrix Bevra 8x8 Matrix - Untitled1.asm");
    EXPECT_FALSE(QFile::exists(PathIn("Untitled1.asm"))); // New writes nothing
    TypeKeys({EvdevA, EvdevB});
    Item("Save1")->trigger();

    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_FALSE(Window->Modified());
    const std::string expected = HeaderText("; Tavrix Bevra", "; 8x8 Matrix") +
                                 DataLine({0x04, 0, 0, 0, 0, 0, 0, 0}) +
                                 DataLine({0x05, 0, 0, 0, 0, 0, 0, 0}) + ZeroLines(22);
    EXPECT_EQ(ReadFile(PathIn("Untitled1.asm")), expected);
}

TEST_F(EditorTest, NewCountsUntitledTablesAndCancelChangesNothing) {
    Window->New1Click(); // the type dialog is cancelled
    EXPECT_EQ(Window->Document().Table().Length, 0);
    EXPECT_EQ(Window->UntitledCount(), 1);

    NewTable({txcSylvo, txm16x8, true});
    NewTable({txcMirsk, txm8x8, false});
    EXPECT_TRUE(Boxes.Shown.empty()); // nothing changed, nothing asked
    EXPECT_EQ(Window->FileName(), Ui::UntitledPath(2));
    EXPECT_EQ(Window->windowTitle().toStdString(),
              "Table Editor - Tavrix Mirsk 8x8 Matrix - Untitled2.asm");
    ASSERT_EQ(Dialogs.Shown.size(), 3u);
    EXPECT_EQ(Dialogs.Shown[1].Title.toStdString(), "New Tavrix Table...");

    // With changes, the question comes after the type dialog; Cancel keeps all.
    TypeKeys({EvdevA});
    const TSnapshot before = TSnapshot::Of(*Window);
    Boxes.Answers = {TAnswer::Cancel};
    NewTable({txcBevra, txm8x8, false});
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    before.ExpectSame(TSnapshot::Of(*Window));
}

TEST_F(EditorTest, OpenShowsTheFileAndItsType) {
    const QString path = PathIn("keys.asm");
    WriteFile(path, "; Tavrix Pentra\r\n; 20x12 Matrix\r\nkeys:\tdb 4, 5 ; first two\r\n");
    Files.Paths = {path};
    Item("Open1")->trigger();

    ASSERT_EQ(Files.Shown.size(), 1u);
    const Ui::TFileDialogRequest& request = Files.Shown[0].Request;
    EXPECT_EQ(request.Title.toStdString(), "Open Key Table...");
    EXPECT_EQ(request.DefaultSuffix.toStdString(), "asm");
    EXPECT_EQ(request.Filters.value(0).toStdString(), "Key Table Files (*.asm)");
    EXPECT_EQ(Window->Document().Table().TableType, (TTableType{txcPentra, txm20x12, false}));
    EXPECT_EQ(Window->windowTitle().toStdString(),
              "Table Editor - Tavrix Pentra 20x12 Matrix - keys.asm");
    EXPECT_EQ(Button(1, 1, 0)->GetKey(0).Usage, 0x04);
    EXPECT_EQ(Button(1, 2, 0)->GetKey(0).Usage, 0x05);
    EXPECT_FALSE(Window->Modified());
    EXPECT_TRUE(Item("SetMacro1")->isEnabled());
}

TEST_F(EditorTest, OpenOfAFileWithoutTypeAsksForOne) {
    const QString path = PathIn("bare.asm");
    WriteFile(path, "\tdb $04\r\n");

    Files.Paths = {path};
    Item("Open1")->trigger(); // the type dialog is cancelled
    ASSERT_EQ(Dialogs.Shown.size(), 1u);
    EXPECT_EQ(Dialogs.Shown[0].Title.toStdString(), "Assign a Tavrix Table type...");
    EXPECT_EQ(Window->Document().Table().Length, 0);
    EXPECT_FALSE(Item("Save1")->isEnabled());

    Files.Paths = {path};
    Dialogs.Handlers.push_back(ChooseType({txcSylvo, txm8x8, false}));
    Item("Open1")->trigger();
    EXPECT_EQ(Window->Document().Table().TableType, (TTableType{txcSylvo, txm8x8, false}));
    EXPECT_EQ(Window->Document().Table().Length, 1536);
    EXPECT_EQ(Button(1, 1, 0)->GetKey(0).Usage, 0x04);
    // The header stands in the lines; the file gets it with the next save.
    const std::vector<std::string>& lines = Window->Document().SourceLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "; Tavrix Sylvo");
    EXPECT_EQ(ReadFile(path), "\tdb $04\r\n");
}

TEST_F(EditorTest, RejectedFileLeavesThePreviousTableWhole) {
    NewTable({txcBevra, txm8x8, false});
    TypeKeys({EvdevA});
    const TSnapshot before = TSnapshot::Of(*Window);

    const QString path = PathIn("bad.asm");
    WriteFile(path, "; Tavrix Sylvo\r\n; 16x8 Matrix\r\n\tdb 7\r\nstart db 1\r\n");
    Files.Paths = {path};
    Boxes.Answers = {TAnswer::No}; // drop the changes
    Item("Open1")->trigger();

    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_TRUE(Boxes.Shown[1].Text.contains(QStringLiteral("unknown Size")));
    EXPECT_EQ(Boxes.Shown[1].Caption.toStdString(), "Tavrix Table Editor");
    before.ExpectSame(TSnapshot::Of(*Window));
    EXPECT_TRUE(Window->ChipPage(txcBevra)->isVisibleTo(Window.get()));
}

TEST_F(EditorTest, OpenCancelledByTheQuestionKeepsTheTable) {
    NewTable({txcBevra, txm8x8, false});
    TypeKeys({EvdevA});
    const TSnapshot before = TSnapshot::Of(*Window);
    const QString path = PathIn("other.asm");
    WriteFile(path, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 9\r\n");
    Files.Paths = {path};
    Boxes.Answers = {TAnswer::Cancel};
    Item("Open1")->trigger();
    before.ExpectSame(TSnapshot::Of(*Window));
}

TEST_F(EditorTest, ShortFileShowsNoKeysOfTheTableBefore) {
    const QString full = PathIn("full.asm");
    std::string text = "; Tavrix Bevra\r\n; 8x8 Matrix\r\n";
    for (int i = 0; i < 24; ++i)
        text += "\tdb 4,4,4,4,4,4,4,4\r\n";
    WriteFile(full, text);
    const QString shortFile = PathIn("short.asm");
    WriteFile(shortFile, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 5\r\n");

    Files.Paths = {full, shortFile};
    Item("Open1")->trigger();
    ASSERT_EQ(Button(8, 8, 2)->GetKey(0).Usage, 0x04);
    Item("Open1")->trigger();

    const TKeyTable& table = Window->Document().Table();
    EXPECT_EQ(table.Bytes[0], 0x05);
    for (int offset = 1; offset < table.Length; ++offset)
        ASSERT_EQ(table.Bytes[offset], 0) << offset;
    EXPECT_EQ(Button(1, 2, 0)->KeyCount(), 0);
    EXPECT_EQ(Button(8, 8, 2)->KeyCount(), 0);
}

TEST_F(EditorTest, UnreadableFileShowsTheSystemsErrorText) {
    Files.Paths = {PathIn("missing.asm")};
    Item("Open1")->trigger();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_TRUE(Boxes.Shown[0].Text.contains(QStringLiteral("No such file")));
    EXPECT_EQ(Boxes.Shown[0].Icon, Ui::TIcon::Critical);
    EXPECT_EQ(Window->Document().Table().Length, 0);
}

// The untitled name comes round again in every run: a file already there is
// replaced only when the user says so, and asked about only once.
TEST_F(EditorTest, SaveAsksBeforeReplacingAnEarlierUntitledFile) {
    const QString path = PathIn("Untitled1.asm");
    WriteFile(path, "earlier table\r\n");
    NewTable({txcBevra, txm8x8, false});
    TypeKeys({EvdevA});

    Boxes.Answers = {TAnswer::No};
    EXPECT_FALSE(Window->Save1Click());
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Kind, Ui::TScriptedMessageBoxes::TKind::YesNo);
    EXPECT_EQ(Boxes.Shown[0].Default, TAnswer::No);
    EXPECT_TRUE(Boxes.Shown[0].Text.contains(Window->FileName()));
    EXPECT_EQ(ReadFile(path), "earlier table\r\n");
    EXPECT_TRUE(Window->Modified());

    // Closing: Yes to save, No to replacing: the window stays.
    Boxes.Answers = {TAnswer::Yes, TAnswer::No};
    EXPECT_FALSE(Window->close());
    EXPECT_EQ(ReadFile(path), "earlier table\r\n");

    Boxes.Answers = {TAnswer::Yes};
    EXPECT_TRUE(Window->Save1Click());
    EXPECT_NE(ReadFile(path).find("\tdb   $04"), std::string::npos);
    const std::size_t asked = Boxes.Shown.size();
    TypeKeys({EvdevB});
    EXPECT_TRUE(Window->Save1Click());
    EXPECT_EQ(Boxes.Shown.size(), asked);
}

TEST_F(EditorTest, FailedSaveKeepsModifiedAndTheFile) {
    Ui::SetDocumentsFolder(PathIn("gone"));
    NewTable({txcBevra, txm8x8, false});
    TypeKeys({EvdevA});
    EXPECT_FALSE(Window->Save1Click());
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_TRUE(Boxes.Shown[0].Text.contains(QStringLiteral("No such file")));
    EXPECT_EQ(Boxes.Shown[0].Icon, Ui::TIcon::Critical);
    EXPECT_TRUE(Window->Modified());

    // The question on closing: Yes, but the save fails, so the window stays.
    Boxes.Answers = {TAnswer::Yes};
    EXPECT_FALSE(Window->close());
    EXPECT_TRUE(Window->Modified());
}

TEST_F(EditorTest, SaveAsRenamesOnlyOnceTheFileIsWritten) {
    NewTable({txcBevra, txm8x8, false});
    TypeKeys({EvdevA});
    const TSnapshot before = TSnapshot::Of(*Window);

    Item("SaveAs1")->trigger(); // cancelled
    before.ExpectSame(TSnapshot::Of(*Window));
    ASSERT_EQ(Files.Shown.size(), 1u);
    EXPECT_TRUE(Files.Shown[0].Save);
    EXPECT_EQ(QFileInfo(Files.Shown[0].Request.Directory).canonicalFilePath(),
              QFileInfo(Folder.path()).canonicalFilePath());

    Files.Paths = {PathIn("gone/keys.asm")};
    Item("SaveAs1")->trigger();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Window->FileName(), QString::fromStdString(before.FileName));
    EXPECT_EQ(Window->windowTitle(), before.Caption);
    EXPECT_TRUE(Window->Modified());

    const QString path = PathIn("keys.asm");
    Files.Paths = {path};
    Item("SaveAs1")->trigger();
    EXPECT_EQ(Window->FileName(), path);
    EXPECT_EQ(Window->windowTitle().toStdString(),
              "Table Editor - Tavrix Bevra 8x8 Matrix - keys.asm");
    EXPECT_FALSE(Window->Modified());
    EXPECT_NE(ReadFile(path).find("\tdb   $04"), std::string::npos);
}

TEST_F(EditorTest, PreviewShowsWhatSaveWritesAndChangesNothing) {
    NewTable({txcBevra, txm8x8, false});
    TypeKeys({EvdevA});
    const std::vector<std::string> lines = Window->Document().SourceLines();

    QString shown;
    QString title;
    Dialogs.Handlers.push_back([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        title = dialog.windowTitle();
        EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->isReadOnly());
        return static_cast<int>(QDialog::Rejected);
    });
    Item("Preview1")->trigger();
    EXPECT_EQ(title.toStdString(), "Preview - Tavrix Bevra 8x8 Matrix - Untitled1.asm");
    EXPECT_EQ(Window->Document().SourceLines(), lines);
    EXPECT_TRUE(Window->Modified());

    Item("Save1")->trigger();
    std::string saved = ReadFile(PathIn("Untitled1.asm"));
    std::string previewed = shown.toStdString();
    std::size_t at = 0;
    while ((at = previewed.find('\n', at)) != std::string::npos) {
        previewed.replace(at, 1, "\r\n");
        at += 2;
    }
    EXPECT_EQ(previewed + "\r\n", saved);
}

TEST_F(EditorTest, PreviewShowsBytesAsLatin1) {
    const QString path = PathIn("latin.asm");
    WriteFile(path, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n; Gr\xfc\xdf"
                    "e\r\n\tdb 4\r\n");
    Files.Paths = {path};
    Item("Open1")->trigger();
    QString shown;
    Dialogs.Handlers.push_back([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        return static_cast<int>(QDialog::Rejected);
    });
    Item("Preview1")->trigger();
    EXPECT_TRUE(shown.contains(QStringLiteral("; Gr\u00fc\u00dfe")));
}

TEST_F(EditorTest, CommandLineFileOpensLikeOpen) {
    const QString path = PathIn("cli.asm");
    WriteFile(path, "; Tavrix Quesk\r\n; 16x8 Matrix\r\n\tdb 6\r\n");
    Window->OpenFile(path);
    EXPECT_TRUE(Files.Shown.empty());
    EXPECT_EQ(Window->Document().Table().TableType, (TTableType{txcQuesk, txm16x8, false}));
    EXPECT_EQ(Button(1, 1, 0)->GetKey(0).Usage, 0x06);
}

TEST_F(EditorTest, ChangeTableTypeConvertsOnlyOnARealChange) {
    NewTable({txcBevra, txm8x8, false});
    TypeKeys({EvdevA});
    Item("Save1")->trigger();
    const TSnapshot saved = TSnapshot::Of(*Window);

    Item("ChangeTableType1")->trigger(); // cancelled
    Dialogs.Handlers.push_back(ChooseChip(txcBevra));
    Item("ChangeTableType1")->trigger();
    saved.ExpectSame(TSnapshot::Of(*Window));
    ASSERT_EQ(Dialogs.Shown.size(), 3u);

    Dialogs.Handlers.push_back([](QDialog& dialog) {
        // The list opens on the table's chip.
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("TavrixSelection"))->currentIndex(),
                  txcBevra);
        return ChooseChip(txcSylvo)(dialog);
    });
    Item("ChangeTableType1")->trigger();
    EXPECT_EQ(Window->Document().Table().TableType, (TTableType{txcSylvo, txm8x8, false}));
    EXPECT_TRUE(Window->Modified());
    EXPECT_EQ(Button(1, 1, 0)->GetKey(0).Usage, 0x04);
    EXPECT_TRUE(Window->ChipPage(txcSylvo)->isVisibleTo(Window.get()));
    EXPECT_EQ(Window->windowTitle().toStdString(),
              "Table Editor - Tavrix Sylvo 8x8 Matrix - Untitled1.asm");
}

TEST_F(EditorTest, RefusedConversionChangesNothing) {
    NewTable({txcBevra, txm16x8, false});
    const TSnapshot before = TSnapshot::Of(*Window);
    Dialogs.Handlers.push_back(ChooseChip(txcMirsk));
    Item("ChangeTableType1")->trigger();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text.toStdString(),
              "Conversion from non-8x8 table to Mirsk not possible");
    before.ExpectSame(TSnapshot::Of(*Window));
}

TEST_F(EditorTest, TableShownIsSignalledForEveryTable) {
    int shown = 0;
    QObject::connect(Window.get(), &TKeyMain::TableShown, [&] { ++shown; });
    NewTable({txcBevra, txm8x8, false});
    Dialogs.Handlers.push_back(ChooseChip(txcSylvo));
    Item("ChangeTableType1")->trigger();
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace tavrix::test
