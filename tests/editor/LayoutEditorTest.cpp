// View, Edit Layout: a panel drawn key by key with the keyboard and the
// mouse, wired to matrix positions typed or picked on the grid, saved as a
// layout file that the table's header then names and the layout view shows.

#include "EditorFixture.h"
#include "UnnamedControls.h"
#include "editor/LayoutCanvas.h"
#include "editor/LayoutEditorDialog.h"
#include "editor/LayoutView.h"
#include "layout/KeyLayoutWriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <optional>

namespace tavrix::test {
namespace {

class LayoutEditorTest : public EditorTest {
protected:
    LayoutEditorDialog* openEditor() {
        trigger("actionEditLayout");
        auto* dialog = window->findChild<LayoutEditorDialog*>();
        EXPECT_TRUE(dialog && dialog->isVisible());
        if (dialog)
            QApplication::setActiveWindow(dialog);
        return dialog;
    }
    void saveTable() {
        newTable({Chip::Bevra, Matrix::M8x8, false});
        files.paths = {pathIn(QStringLiteral("keys.asm"))};
        trigger("actionSave");
        ASSERT_FALSE(window->modified());
    }
    static void key(LayoutEditorDialog* dialog, Qt::Key key, Qt::KeyboardModifiers mods = {},
                    int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&dialog->canvas(), key, mods);
    }
    static QPoint at(LayoutEditorDialog* dialog, QPointF units) {
        return dialog->canvas().toPixels(units).toPoint();
    }
    static void typePosition(LayoutEditorDialog* dialog, const QString& text) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("layoutKeyPosition"));
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    static KeyLayout readSaved(const QString& path) {
        std::string error;
        const std::optional<KeyLayout> layout = readKeyLayoutFile(path.toStdString(), error);
        EXPECT_TRUE(layout) << error;
        return layout.value_or(KeyLayout{});
    }
};

TEST_F(LayoutEditorTest, MakesATwoByThreePanelAndTheTableShowsIt) {
    saveTable();
    LayoutEditorDialog* dialog = openEditor();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(unnamedControls(*dialog), "");
    LayoutEditModel& model = dialog->model();

    // The top row from the keyboard, the bottom row started by a double
    // click and continued with Insert.
    key(dialog, Qt::Key_Insert, {}, 3);
    QTest::mouseDClick(&dialog->canvas(), Qt::LeftButton, {}, at(dialog, {0.5, 1.5}));
    dialog->setCurrentKey(3);
    key(dialog, Qt::Key_Insert, {}, 2);
    ASSERT_EQ(model.keyCount(), 6);
    EXPECT_EQ(model.key(5).rect, QRectF(2, 1, 1, 1));

    // Key 3 widened from its handle, key 6 dragged a quarter to the right
    // and turned, key 5 moved down and the move taken back.
    dialog->setCurrentKey(2);
    QTest::mousePress(&dialog->canvas(), Qt::LeftButton, {}, at(dialog, {2.95, 0.95}));
    QTest::mouseMove(&dialog->canvas(), at(dialog, {3.4, 0.9}));
    QTest::mouseRelease(&dialog->canvas(), Qt::LeftButton, {}, at(dialog, {3.45, 0.9}));
    EXPECT_EQ(model.key(2).rect, QRectF(2, 0, 1.5, 1));
    QTest::mousePress(&dialog->canvas(), Qt::LeftButton, {}, at(dialog, {2.5, 1.5}));
    QTest::mouseMove(&dialog->canvas(), at(dialog, {2.6, 1.5}));
    QTest::mouseRelease(&dialog->canvas(), Qt::LeftButton, {}, at(dialog, {2.77, 1.52}));
    EXPECT_EQ(dialog->currentKey(), 5);
    EXPECT_EQ(model.key(5).rect, QRectF(2.25, 1, 1, 1));
    key(dialog, Qt::Key_R, {}, 2);
    key(dialog, Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(model.key(5).rotation, 15);
    key(dialog, Qt::Key_PageUp);
    key(dialog, Qt::Key_Down);
    EXPECT_EQ(model.key(4).rect, QRectF(1, 1.25, 1, 1));
    key(dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model.key(4).rect, QRectF(1, 1, 1, 1));
    key(dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    key(dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model.key(4).rect, QRectF(1, 1, 1, 1));

    // Positions typed, and one picked on the grid.
    for (int i = 0; i < 5; ++i) {
        dialog->setCurrentKey(i);
        typePosition(dialog, QStringLiteral("%1, %2").arg(i / 3).arg(i % 3));
    }
    dialog->setCurrentKey(5);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("layoutPickPosition")),
                      Qt::LeftButton);
    ASSERT_TRUE(dialog->picking());
    // Coming back to the window gives the focus to the key that had it: no
    // pick; the click is one, and goes no further.
    QApplication::setActiveWindow(window.get());
    focus({0, 1, 1});
    EXPECT_TRUE(dialog->picking());
    QTest::mouseClick(gridButton({0, 2, 3}), Qt::LeftButton);
    EXPECT_FALSE(dialog->picking());
    EXPECT_NE(currentButton(), gridButton({0, 2, 3}));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::pair(model.key(i).row, model.key(i).column), std::pair(i / 3, i % 3)) << i;
    // F2 edits the caption.
    QApplication::setActiveWindow(dialog);
    dialog->setCurrentKey(0);
    key(dialog, Qt::Key_F2);
    auto* caption = dialog->findChild<QLineEdit*>(QStringLiteral("layoutKeyLabel"));
    QTest::keyClicks(caption, QStringLiteral("Start"));
    QTest::keyClick(caption, Qt::Key_Return);
    EXPECT_EQ(model.key(0).legend, "Start");

    files.paths = {pathIn(QStringLiteral("panel.json"))};
    key(dialog, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(model.modified());
    EXPECT_EQ(dialog->file(), pathIn(QStringLiteral("panel.json")));

    const KeyLayout saved = readSaved(pathIn(QStringLiteral("panel.json")));
    ASSERT_EQ(saved.keys.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const LayoutKey& e = model.key(i);
        const LayoutKey& a = saved.keys[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.rect, e.rect);
        EXPECT_EQ(a.rotation, e.rotation);
        EXPECT_EQ(std::pair(a.row, a.column), std::pair(e.row, e.column));
        EXPECT_EQ(a.legend, e.legend);
    }
    EXPECT_EQ(saved.bounds(), model.layout().bounds());

    // The table's header names the new file, as a step of the table's own
    // history, and the layout view shows it.
    EXPECT_EQ(window->document().layoutPath(), "panel.json");
    EXPECT_TRUE(window->modified());
    ASSERT_TRUE(window->shownLayout());
    EXPECT_EQ(window->shownLayout()->keys.size(), 6u);
    EXPECT_TRUE(window->layoutView().button({0, 2, 3}));

    // Edited again and saved over itself: the table's header stays.
    key(dialog, Qt::Key_Delete);
    key(dialog, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readSaved(pathIn(QStringLiteral("panel.json"))).keys.size(), 5u);
    EXPECT_EQ(window->shownLayout()->keys.size(), 5u);
    EXPECT_EQ(window->document().layoutPath(), "panel.json");
}

// A layout the table names opens in the editor; Esc with unsaved edits asks,
// and Cancel keeps the editor open.
TEST_F(LayoutEditorTest, OpensTheTablesLayoutAndAsksBeforeClosing) {
    saveTable();
    QFile::copy(QStringLiteral(TAVRIX_TEST_DATA "/layouts/ergo.json"), pathIn("ergo.json"));
    files.paths = {pathIn("ergo.json")};
    trigger("actionChooseLayout");
    LayoutEditorDialog* dialog = openEditor();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->model().keyCount(), 28);
    EXPECT_EQ(dialog->file(), pathIn("ergo.json"));
    key(dialog, Qt::Key_Right);

    boxes.answers = {platform::Answer::Cancel};
    key(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ScriptedMessageBoxes::Kind::SaveDiscardCancel);

    // Closing the main window asks about the layout too.
    boxes.answers = {platform::Answer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "The layout has changed. Save the changes before closing?");

    boxes.answers = {platform::Answer::No};
    key(dialog, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(window->findChild<LayoutEditorDialog*>() &&
                 window->findChild<LayoutEditorDialog*>()->isVisible());
    // Discarded: the file is as it was.
    EXPECT_EQ(readFile(pathIn("ergo.json")),
              readFile(QStringLiteral(TAVRIX_TEST_DATA "/layouts/ergo.json")));
}

// Saving over a file with key colours asks first; Cancel leaves the file
// as it was.
TEST_F(LayoutEditorTest, SavingOverAFileWithMoreThanKeysAsksFirst) {
    saveTable();
    const std::string coloured = R"([[{"c": "#aa0000"}, "0,0\n\n\n\n\n\n\n\n\nEsc", "0,1"]])";
    writeFile(pathIn("coloured.json"), coloured);
    files.paths = {pathIn("coloured.json")};
    trigger("actionChooseLayout");
    LayoutEditorDialog* dialog = openEditor();
    ASSERT_TRUE(dialog);
    key(dialog, Qt::Key_Right);
    boxes.answers = {platform::Answer::Cancel};
    EXPECT_FALSE(dialog->save());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ScriptedMessageBoxes::Kind::Confirm);
    EXPECT_EQ(readFile(pathIn("coloured.json")), coloured);
    EXPECT_TRUE(dialog->model().modified());
    boxes.answers = {platform::Answer::Yes};
    EXPECT_TRUE(dialog->save());
    EXPECT_EQ(readSaved(pathIn("coloured.json")).keys.at(0).rect, QRectF(0.25, 0, 1, 1));
}

// A place that takes no file gets a clear message; the layout stays whole in
// the editor, unsaved, and the table's header names nothing new.
TEST_F(LayoutEditorTest, AFileThatCannotBeWrittenLosesNothing) {
    saveTable();
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), pathIn("device.json")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.json")));
    QStringList places = {pathIn("device.json"), pathIn("taken.json")};
    const QString readOnly = pathIn("readonly");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    const bool mounted = std::system(("mount -t tmpfs -o ro,size=16k tmpfs '" +
                                      readOnly.toStdString() + "' 2>/dev/null")
                                         .c_str()) == 0;
    struct Unmount {
        bool mounted;
        std::string folder;
        ~Unmount() {
            if (mounted) [[maybe_unused]]
                const int ignored = std::system(("umount '" + folder + "'").c_str());
        }
    } unmount{mounted, readOnly.toStdString()};
    if (mounted)
        places.append(readOnly + QStringLiteral("/panel.json"));

    LayoutEditorDialog* dialog = openEditor();
    ASSERT_TRUE(dialog);
    key(dialog, Qt::Key_Insert, {}, 2);
    typePosition(dialog, QStringLiteral("0,1"));
    const QByteArray before = writeKeyLayout(dialog->model().layout());
    for (const QString& place : places) {
        SCOPED_TRACE(place.toStdString());
        boxes.shown.clear();
        files.paths = {place};
        EXPECT_FALSE(dialog->saveAs());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(
            QStringLiteral("The layout was not saved: Cannot write \"%1\": ").arg(place)))
            << boxes.shown[0].text.toStdString();
        EXPECT_TRUE(dialog->model().modified());
        EXPECT_TRUE(dialog->file().isEmpty());
        EXPECT_EQ(writeKeyLayout(dialog->model().layout()), before);
        EXPECT_TRUE(window->document().layoutPath().empty());
    }
    EXPECT_TRUE(QFileInfo(pathIn("device.json")).isSymLink());
    EXPECT_TRUE(QFileInfo(pathIn("taken.json")).isDir());
    // Saved elsewhere after all.
    files.paths = {pathIn("panel.json")};
    EXPECT_TRUE(dialog->saveAs());
    EXPECT_EQ(readSaved(pathIn("panel.json")).keys.size(), 2u);
}

TEST(TypedPosition, ReadsRowCommaColumn) {
    const std::vector<std::pair<const char*, std::optional<std::pair<int, int>>>> cases = {
        {"2,3", std::pair{2, 3}}, {" 12 , 0 ", std::pair{12, 0}}, {"", std::pair{-1, -1}},
        {"2,", std::nullopt},     {",3", std::nullopt},           {"1,2,3", std::nullopt},
        {"1000,1", std::nullopt}, {"a,b", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(typedPosition(QString::fromLatin1(text)), expected) << text;
}

} // namespace
} // namespace tavrix::test
