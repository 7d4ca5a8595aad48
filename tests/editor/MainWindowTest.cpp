#include "EditorFixture.h"

#include "DocumentsFolder.h"
#include "HeaderBlock.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>

namespace tavrix::test {
namespace {

using Ui::TAnswer;

TEST_F(EditorTest, BeforeATableOnlyNewOpenAndExitCanBeChosen) {
    for (const char* name : {"New1", "Open1", "Exit1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    for (const char* name : {"Save1", "SaveAs1", "Preview1", "Keys1", "Options1", "Download1"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    EXPECT_EQ(Window->windowTitle().toStdString(), "Tavrix Table Editor");
    EXPECT_EQ(Window->EditorPages()->currentWidget()->objectName().toStdString(), "Empty");
    for (QAction* item : Window->menuBar()->findChildren<QAction*>())
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
    EXPECT_EQ(Layout.Calls, "save us ");
}

TEST_F(EditorTest, WidthIsFixedAndHeightBounded) {
    EXPECT_EQ(Window->minimumWidth(), 575);
    EXPECT_EQ(Window->maximumWidth(), 575);
    EXPECT_EQ(Window->minimumHeight(), 250);
    EXPECT_EQ(Window->maximumHeight(), 952);
    Window->resize(900, 2000);
    EXPECT_EQ(Window->width(), 575);
    EXPECT_LE(Window->height(), 952);
}

TEST_F(EditorTest, UsersKeyboardLayoutComesBackAtTheEnd) {
    Window.reset();
    EXPECT_EQ(Layout.Calls, "save us restore ");
}

// Closing: nothing to ask without changes; with changes Cancel stays, No
// drops them, Yes writes the untitled file without a file dialog.
TEST_F(EditorTest, ClosingAsksAboutUnsavedChanges) {
    EXPECT_TRUE(Window->close());
    EXPECT_TRUE(Boxes.Shown.empty());

    struct {
        TAnswer Answer;
        bool Closes;
        bool Written;
    } const cases[] = {
        {TAnswer::Cancel, false, false}, {TAnswer::No, true, false}, {TAnswer::Yes, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.Answer));
        Window = std::make_unique<TKeyMain>(Clock);
        Window->show();
        Boxes.Shown.clear();
        NewTable({txcBevra, txm8x8, false});
        TypeKeys({EvdevA});
        const QString path = Window->FileName();
        ASSERT_TRUE(Window->Modified());

        Boxes.Answers = {row.Answer};
        EXPECT_EQ(Window->close(), row.Closes);
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text,
                  QStringLiteral("\"%1\" has not been saved yet.\r\nSave?").arg(path));
        EXPECT_EQ(Boxes.Shown[0].Caption.toStdString(), "Warning");
        EXPECT_EQ(Boxes.Shown[0].Icon, Ui::TIcon::Warning);
        EXPECT_EQ(Boxes.Shown[0].Kind, Ui::TScriptedMessageBoxes::TKind::YesNoCancel);
        EXPECT_EQ(Boxes.Shown[0].Default, TAnswer::Yes);
        EXPECT_EQ(QFile::exists(path), row.Written);
        EXPECT_TRUE(Files.Shown.empty());
        EXPECT_EQ(Window->Modified(), !row.Written);
        QFile::remove(path);
    }
}

struct TLayoutCase {
    TTableType Type;
    int ShownPerLevel[MaxLevels]; // buttons shown on Normal, FN1, FN2; 0: no tab
    bool SetFn1, SetFn2, SetMacro;
};

const TLayoutCase LayoutCases[] = {
    {{txcBevra, txm8x8, false}, {64, 64, 64}, true, true, false},
    {{txcBevra, txm16x8, true}, {128, 128, 0}, true, false, false},
    {{txcBevra, txm20x12, false}, {240, 0, 0}, false, false, false},
    {{txcSylvo, txm8x8, true}, {64, 64, 64}, true, true, false},
    {{txcSylvo, txm16x8, false}, {128, 128, 0}, true, false, false},
    {{txcSylvo, txm20x12, false}, {240, 0, 0}, false, false, false},
    {{txcPentra, txm16x8, false}, {128, 128, 128}, true, true, true},
    {{txcPentra, txm20x12, false}, {240, 0, 0}, false, false, true},
    {{txcQuesk, txm16x8, true}, {128, 128, 128}, true, true, true},
    {{txcQuesk, txm20x12, false}, {240, 0, 0}, false, false, true},
    {{txcMirsk, txm8x8, false}, {48, 64, 48}, true, true, false},
};

int ShownButtons(TKeyMain& window, int page) {
    int shown = 0;
    for (int row = 1; row <= MaxRows; ++row)
        for (int column = 1; column <= MaxColumns; ++column)
            shown += window.KeyButton(row, column, page)->isVisibleTo(window.LevelSheet(page));
    return shown;
}

// Each table type in turn, in one window, as a user moves from table to table.
TEST_F(EditorTest, LaysOutEachTableType) {
    const int screenHeight = Window->screen()->availableGeometry().height();
    for (const TLayoutCase& row : LayoutCases) {
        const TTableType type = row.Type;
        SCOPED_TRACE(TableDescription(type, "x.asm"));
        NewTable(type);
        ASSERT_EQ(Window->Document().Table().TableType, type);

        EXPECT_EQ(Window->height(), TableViewHeight(type, 952, screenHeight));
        QTabWidget* levels = Window->ChipPage(type.Chip);
        EXPECT_EQ(Window->EditorPages()->currentWidget(), levels);
        EXPECT_EQ(levels->currentIndex(), 0);
        for (int level = 0; level < MaxLevels; ++level) {
            const int page = PageNumber(type.Chip, level);
            EXPECT_EQ(levels->isTabVisible(level), row.ShownPerLevel[level] > 0) << level;
            if (row.ShownPerLevel[level] > 0) {
                EXPECT_EQ(ShownButtons(*Window, page), row.ShownPerLevel[level]) << level;
            }
        }
        EXPECT_EQ(Window->CurrentKeyButton(), Button(1, 1, 0));
        EXPECT_TRUE(Item("Save1")->isEnabled());
        EXPECT_TRUE(Item("Preview1")->isEnabled());
        EXPECT_TRUE(Item("Keys1")->isEnabled());
        EXPECT_TRUE(Item("Options1")->isEnabled());
        EXPECT_EQ(Item("SetFN11")->isEnabled(), row.SetFn1);
        EXPECT_EQ(Item("SetFN21")->isEnabled(), row.SetFn2);
        EXPECT_EQ(Item("SetMacro1")->isEnabled(), row.SetMacro);
        EXPECT_EQ(Button(1, 1, 0)->Combo(), type.Combo);
        EXPECT_EQ(Button(1, 1, 0)->Matrix(), type.Matrix);

        // The used columns stand in the middle of the page, labelled from 0.
        const int page = PageNumber(type.Chip, 0);
        const int columns = MatrixColumns(type.Matrix);
        const int pageWidth = Window->LevelSheet(page)->width();
        EXPECT_EQ(Button(1, 1, 0)->x(), (pageWidth - 42 * columns) / 2);
        EXPECT_EQ(Window->ColumnLabel(columns, page)->text(), QString::number(columns - 1));
        EXPECT_EQ(Window->ColumnLabel(columns, page)->x(), Button(1, columns, 0)->x());
        EXPECT_EQ(Window->RowLabel(1, page)->x(), Button(1, 1, 0)->x() - 16);
    }
}

TEST(TableViewHeightTest, FollowsRowsScreenAndMirskGap) {
    struct {
        TTableType Type;
        int Screen, Height;
    } const cases[] = {
        {{txcBevra, txm8x8, false}, 1200, 448},   {{txcSylvo, txm16x8, false}, 1200, 784},
        {{txcBevra, txm20x12, false}, 1200, 952}, {{txcBevra, txm20x12, false}, 700, 700},
        {{txcMirsk, txm8x8, false}, 1200, 456},   {{txcMirsk, txm8x8, false}, 400, 408},
    };
    for (const auto& row : cases)
        EXPECT_EQ(TableViewHeight(row.Type, 952, row.Screen), row.Height)
            << TableDescription(row.Type, "") << " on " << row.Screen;
}

TEST_F(EditorTest, MirskRowsSevenAndEightStandLowerAndTakeFourKeys) {
    NewTable({txcMirsk, txm8x8, false});
    TTavrixButton* row6 = Button(6, 1, 1);
    TTavrixButton* row7 = Button(7, 1, 1);
    EXPECT_EQ(row7->y() - (row6->y() + row6->height()), 10);
    EXPECT_EQ(Button(3, 1, 0)->Chip(), txcSylvo);
    EXPECT_EQ(row7->Chip(), txcMirsk);
    for (int evdev : {EvdevA, EvdevB, EvdevC, EvdevA, EvdevB})
        TypeKey(row7, evdev);
    EXPECT_EQ(row7->KeyCount(), 1); // the fifth key started the position again
    for (int evdev : {EvdevA, EvdevB, EvdevC, EvdevA, EvdevB})
        TypeKey(Button(3, 1, 0), evdev);
    EXPECT_EQ(Button(3, 1, 0)->KeyCount(), 5);
}

// After a key the focus goes down the column, and from its last row to the
// top of the next column.
TEST_F(EditorTest, FocusRunsDownEachColumn) {
    NewTable({txcBevra, txm8x8, false});
    Button(7, 1, 0)->setFocus();
    TypeKeys({EvdevA});
    EXPECT_EQ(Window->CurrentKeyButton(), Button(8, 1, 0));
    TypeKeys({EvdevB});
    EXPECT_EQ(Window->CurrentKeyButton(), Button(1, 2, 0));
    EXPECT_EQ(Button(7, 1, 0)->GetKey(0).Usage, 0x04);
    EXPECT_EQ(Button(8, 1, 0)->GetKey(0).Usage, 0x05);
    // The image follows every key.
    EXPECT_EQ(Window->Document().Table().Bytes[6 * 8], 0x04);
    EXPECT_EQ(Window->Document().Table().Bytes[7 * 8], 0x05);
    EXPECT_TRUE(Window->Modified());
}

TEST_F(EditorTest, PressOnPageBackgroundLeavesNoCurrentKey) {
    NewTable({txcBevra, txm8x8, false});
    ASSERT_NE(Window->CurrentKeyButton(), nullptr);
    QWidget* sheet = Window->LevelSheet(PageNumber(txcBevra, 0));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), sheet->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sheet, &press);
    EXPECT_EQ(Window->CurrentKeyButton(), nullptr);
}

} // namespace
} // namespace tavrix::test
