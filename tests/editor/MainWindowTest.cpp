#include "EditorFixture.h"

#include "document/HeaderBlock.h"
#include "platform/DocumentsFolder.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <set>

namespace tavrix::test {
namespace {

using platform::Answer;

TEST_F(EditorTest, BeforeATableOnlyNewOpenExitAboutDownloadAndChipVendorOpen) {
    for (const char* name : {"actionNew", "actionOpen", "actionExit", "actionAbout", "menuDownload",
                             "menuOptions", "actionChipVendor"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    for (const char* name :
         {"actionSave", "actionSaveAs", "actionPreview", "menuKeys", "actionChangeTableType"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    EXPECT_EQ(window->windowTitle().toStdString(), "Tavrix Table Editor");
    EXPECT_EQ(window->grid().currentWidget()->objectName().toStdString(), "Empty");
    EXPECT_TRUE(qobject_cast<QLabel*>(window->grid().currentWidget())
                    ->text()
                    .contains(QStringLiteral("File, New")));
}

// The desktop's standard shortcuts, and an access key on every menu and item,
// none taken twice within one menu.
TEST_F(EditorTest, MenusHaveStandardShortcutsAndAccessKeys) {
    const std::pair<const char*, QKeySequence::StandardKey> shortcuts[] = {
        {"actionNew", QKeySequence::New},   {"actionOpen", QKeySequence::Open},
        {"actionSave", QKeySequence::Save}, {"actionPrint", QKeySequence::Print},
        {"actionExit", QKeySequence::Quit}, {"actionUndo", QKeySequence::Undo},
        {"actionRedo", QKeySequence::Redo}, {"actionUserGuide", QKeySequence::HelpContents},
    };
    for (const auto& [name, key] : shortcuts)
        EXPECT_EQ(item(name)->shortcut(), QKeySequence(key)) << name;
    // Save As has its key where the desktop gives it none, as here.
    ASSERT_TRUE(QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty());
    EXPECT_EQ(item("actionSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(item("actionEditKeySequence")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    // No shortcut is taken twice.
    std::set<QString> taken;
    for (QAction* action : window->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            EXPECT_TRUE(taken.insert(key.toString()).second) << key.toString().toStdString();
    EXPECT_EQ(item("actionExit")->text(), QStringLiteral("&Quit"));
    // What a screen reader hears of a menu item: its name and its shortcut.
    QAccessibleInterface* file = QAccessible::queryAccessibleInterface(
        window->findChild<QMenu*>(QStringLiteral("menuFile")));
    ASSERT_NE(file, nullptr);
    bool saveHeard = false;
    for (int i = 0; i < file->childCount(); ++i) {
        QAccessibleInterface* entry = file->child(i);
        if (entry->text(QAccessible::Name).remove(QLatin1Char('&')) == QStringLiteral("Save")) {
            saveHeard = true;
            EXPECT_EQ(QKeySequence(entry->text(QAccessible::Accelerator)),
                      QKeySequence(QKeySequence::Save));
        }
    }
    EXPECT_TRUE(saveHeard);
    const auto accessKey = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        if (menu->objectName() == QStringLiteral("menuDownload") || menu->title().isEmpty())
            continue; // the chips' items are made as chips come and go
        EXPECT_FALSE(accessKey(menu->title()).isNull()) << menu->title().toStdString();
        std::set<QChar> taken;
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            const QChar key = accessKey(entry->text());
            EXPECT_FALSE(key.isNull()) << entry->text().toStdString();
            EXPECT_TRUE(taken.insert(key).second) << entry->text().toStdString();
            EXPECT_FALSE(entry->statusTip().isEmpty()) << entry->text().toStdString();
        }
    }
}

// The window takes any size from the grid's width up, and a table shown
// grows it where the screen has room but never shrinks what the user made.
TEST_F(EditorTest, WindowIsResizableAndTablesOnlyGrowIt) {
    EXPECT_EQ(window->minimumSize(), QSize(575, 250));
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    window->resize(700, 300);
    EXPECT_EQ(window->size(), QSize(700, 300));
    newTable({Chip::Bevra, Matrix::M8x8, false});
    EXPECT_EQ(window->width(), 700);
    EXPECT_GT(window->height(), 300);
    window->resize(720, window->height() + 20);
    const QSize userSize = window->size();
    newTable({Chip::Bevra, Matrix::M8x8, false});
    EXPECT_EQ(window->size(), userSize);
}

// The size and place come back as the user left them, also when the window
// was closed with its title bar above the screen.
TEST_F(EditorTest, WindowComesBackWhereItWasAndWholeOnTheScreen) {
    const QRect screen = window->screen()->availableGeometry();
    window->resize(700, 400);
    window->move(screen.left() + 30, screen.top() + 40);
    const QRect placed = window->frameGeometry();
    ASSERT_TRUE(window->close());
    window = std::make_unique<MainWindow>(clock);
    EXPECT_EQ(window->size(), QSize(700, 400));
    // Within the frame's width: the test platform frames windows loosely.
    EXPECT_LE((window->frameGeometry().topLeft() - placed.topLeft()).manhattanLength(), 4);

    window->move(screen.left() + 30, screen.top() - 200);
    ASSERT_TRUE(window->close());
    window = std::make_unique<MainWindow>(clock);
    EXPECT_GE(window->frameGeometry().top(), screen.top());
}

// Closing: nothing to ask without changes; with changes Cancel stays,
// Discard drops them, Save saves the new table under the name the save
// dialog gives.
TEST_F(EditorTest, ClosingAsksAboutUnsavedChanges) {
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(boxes.shown.empty());

    struct {
        Answer answer;
        bool closes;
        bool written;
    } const cases[] = {
        {Answer::Cancel, false, false}, {Answer::No, true, false}, {Answer::Yes, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.answer));
        window = std::make_unique<MainWindow>(clock);
        window->show();
        boxes.shown.clear();
        newTable({Chip::Bevra, Matrix::M8x8, false});
        typeKeys({evdevA});
        const QString path = window->fileName();
        ASSERT_TRUE(window->modified());

        boxes.answers = {row.answer};
        files.shown.clear();
        files.paths = {path};
        EXPECT_EQ(window->close(), row.closes);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Save changes to \"%1\" before closing?")
                                           .arg(QFileInfo(path).fileName()));
        EXPECT_EQ(boxes.shown[0].caption.toStdString(), "Tavrix Table Editor");
        EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
        EXPECT_EQ(boxes.shown[0].kind, platform::ScriptedMessageBoxes::Kind::SaveDiscardCancel);
        EXPECT_EQ(boxes.shown[0].defaultAnswer, Answer::Yes);
        EXPECT_EQ(QFile::exists(path), row.written);
        EXPECT_EQ(files.shown.size(), row.written ? 1u : 0u);
        EXPECT_EQ(window->modified(), !row.written);
        QFile::remove(path);
    }
}

// Log-out with unsaved changes asks as closing does; Cancel stops the log-out.
// Where the session manager allows no question, nothing is saved or asked.
TEST_F(EditorTest, SessionEndAsksAboutUnsavedChanges) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    typeKeys({evdevA});
    EXPECT_TRUE(window->allowSessionEnd(false));
    EXPECT_TRUE(boxes.shown.empty());
    boxes.answers = {Answer::Cancel};
    EXPECT_FALSE(window->allowSessionEnd(true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ScriptedMessageBoxes::Kind::SaveDiscardCancel);
    EXPECT_TRUE(window->modified());
}

struct LayoutCase {
    TableType type;
    int shownPerLevel[maxLevels]; // buttons shown on Normal, FN1, FN2; 0: no tab
    bool setFn1, setFn2, setMacro;
};

const LayoutCase layoutCases[] = {
    {{Chip::Bevra, Matrix::M8x8, false}, {64, 64, 64}, true, true, false},
    {{Chip::Bevra, Matrix::M16x8, true}, {128, 128, 0}, true, false, false},
    {{Chip::Bevra, Matrix::M20x12, false}, {240, 0, 0}, false, false, false},
    {{Chip::Sylvo, Matrix::M8x8, true}, {64, 64, 64}, true, true, false},
    {{Chip::Sylvo, Matrix::M16x8, false}, {128, 128, 0}, true, false, false},
    {{Chip::Sylvo, Matrix::M20x12, false}, {240, 0, 0}, false, false, false},
    {{Chip::Pentra, Matrix::M16x8, false}, {128, 128, 128}, true, true, true},
    {{Chip::Pentra, Matrix::M20x12, false}, {240, 0, 0}, false, false, true},
    {{Chip::Quesk, Matrix::M16x8, true}, {128, 128, 128}, true, true, true},
    {{Chip::Quesk, Matrix::M20x12, false}, {240, 0, 0}, false, false, true},
    {{Chip::Mirsk, Matrix::M8x8, false}, {48, 64, 48}, true, true, false},
};

int shownButtons(KeyGridWidget& grid, Chip chip, int level) {
    int shown = 0;
    for (int row = 1; row <= maxRows; ++row)
        for (int column = 1; column <= maxColumns; ++column)
            if (const KeyButton* button = grid.button(chip, {level, row, column}))
                shown += button->isVisibleTo(grid.levelSheet(chip, level));
    return shown;
}

// Each table type in turn, in one window, as a user moves from table to table.
TEST_F(EditorTest, LaysOutEachTableType) {
    const QRect available = window->screen()->availableGeometry();
    for (const LayoutCase& row : layoutCases) {
        const TableType type = row.type;
        SCOPED_TRACE(tableDescription(type, "x.asm"));
        newTable(type);
        ASSERT_EQ(window->document().table().tableType, type);

        // The whole table where the screen has room, frame and title bar
        // included, else as high as it has; a taller table before leaves
        // the window as high as it was.
        const int measured = window->frameGeometry().height() - window->height();
        const int frame = measured > 0 ? measured
                                       : window->style()->pixelMetric(QStyle::PM_TitleBarHeight,
                                                                      nullptr, window.get());
        EXPECT_GE(window->height(),
                  std::min(tableViewHeight(type, 952) + window->statusBar()->sizeHint().height(),
                           available.height() - frame));
        EXPECT_LE(window->frameGeometry().height(), available.height());
        QTabWidget* levels = window->grid().chipPage(type.chip);
        EXPECT_EQ(window->grid().currentWidget(), levels);
        EXPECT_EQ(levels->currentIndex(), 0);
        for (int level = 0; level < maxLevels; ++level) {
            EXPECT_EQ(levels->isTabVisible(level), row.shownPerLevel[level] > 0) << level;
            if (row.shownPerLevel[level] > 0) {
                EXPECT_EQ(shownButtons(window->grid(), type.chip, level), row.shownPerLevel[level])
                    << level;
            }
        }
        EXPECT_EQ(currentButton(), button({0, 1, 1}));
        EXPECT_TRUE(item("actionSave")->isEnabled());
        EXPECT_TRUE(item("actionPreview")->isEnabled());
        EXPECT_TRUE(item("menuKeys")->isEnabled());
        EXPECT_TRUE(item("actionChangeTableType")->isEnabled());
        EXPECT_EQ(item("actionSetFn1")->isEnabled(), row.setFn1);
        EXPECT_EQ(item("actionSetFn2")->isEnabled(), row.setFn2);
        EXPECT_EQ(item("actionSetMacro")->isEnabled(), row.setMacro);
        // A click on a key means what the type makes of it.
        EXPECT_EQ(button({0, 1, 1})->face().rule.clickRecordsMouse,
                  type.chip == Chip::Bevra && type.combo);
        EXPECT_EQ(button({0, 1, 1})->face().rule.clickOpensKeys, type.chip != Chip::Bevra);

        // The used columns stand in the middle of the page, labelled from 0.
        KeyGridWidget& grid = window->grid();
        const int columns = matrixColumns(type.matrix);
        const int pageWidth = grid.levelSheet(type.chip, 0)->width();
        EXPECT_EQ(button({0, 1, 1})->x(), (pageWidth - 42 * columns) / 2);
        EXPECT_EQ(grid.columnLabel(type.chip, 0, columns)->text(), QString::number(columns - 1));
        EXPECT_EQ(grid.columnLabel(type.chip, 0, columns)->x(), button({0, 1, columns})->x());
        EXPECT_EQ(grid.rowLabel(type.chip, 0, 1)->x(), button({0, 1, 1})->x() - 16);
    }
}

TEST(TableViewHeightTest, FollowsRowsAndMirskGap) {
    struct {
        TableType type;
        int height;
    } const cases[] = {
        {{Chip::Bevra, Matrix::M8x8, false}, 448},
        {{Chip::Sylvo, Matrix::M16x8, false}, 784},
        {{Chip::Bevra, Matrix::M20x12, false}, 952},
        {{Chip::Mirsk, Matrix::M8x8, false}, 456},
    };
    for (const auto& row : cases)
        EXPECT_EQ(tableViewHeight(row.type, 952), row.height) << tableDescription(row.type, "");
}

// On a screen lower than the table (the test screen is 600 high) the grid
// scrolls, and typing down a column keeps the focused key in sight: every
// row can be reached.
TEST_F(EditorTest, ShortScreenScrollsToEveryRow) {
    newTable({Chip::Sylvo, Matrix::M20x12, false});
    QApplication::processEvents();
    auto* scroller = window->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->height(), screen.height());
    QScrollBar* bar = scroller->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_TRUE(bar->isVisible());
    const auto inView = [&](KeyButton* key) {
        const QRect place(key->mapTo(scroller->viewport(), QPoint(0, 0)), key->size());
        return scroller->viewport()->rect().contains(place);
    };
    EXPECT_FALSE(inView(button({0, 20, 1})));
    button({0, 17, 1})->setFocus(Qt::MouseFocusReason);
    typeKeys({evdevA, evdevB, evdevC});
    EXPECT_EQ(currentButton(), button({0, 20, 1}));
    EXPECT_TRUE(inView(button({0, 20, 1})));
    // The wheel goes back up.
    QWheelEvent wheel(QPointF(10, 10), scroller->viewport()->mapToGlobal(QPointF(10, 10)), {},
                      QPoint(0, 120 * 10), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroller->viewport(), &wheel);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(EditorTest, MirskRowsSevenAndEightStandLowerAndTakeFourKeys) {
    newTable({Chip::Mirsk, Matrix::M8x8, false});
    KeyButton* row6 = button({1, 6, 1});
    KeyButton* row7 = button({1, 7, 1});
    EXPECT_EQ(row7->y() - (row6->y() + row6->height()), 10);
    EXPECT_EQ(button({0, 3, 1})->face().rule.keyLimit, 8);
    EXPECT_EQ(row7->face().rule.keyLimit, 4);
    // Each key is typed into row 7, which the focus leaves after each.
    for (int evdev : {evdevA, evdevB, evdevC, evdevA, evdevB}) {
        row7->setRecording(true);
        typeKey(row7, evdev);
    }
    EXPECT_EQ(row7->keyCount(), 1); // the fifth key started the position again
    for (int evdev : {evdevA, evdevB, evdevC, evdevA, evdevB}) {
        button({0, 3, 1})->setRecording(true);
        typeKey(button({0, 3, 1}), evdev);
    }
    EXPECT_EQ(button({0, 3, 1})->keyCount(), 5);
    // Rows 1 to 6 hold sequences as Sylvo keys do.
    EXPECT_EQ(button({0, 3, 1})->faceCaption(), QStringLiteral("Seq\r\n5"));
}

// After a key the focus goes down the column, and from its last row to the
// top of the next column.
TEST_F(EditorTest, FocusRunsDownEachColumn) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    button({0, 7, 1})->setFocus();
    typeKeys({evdevA});
    EXPECT_EQ(currentButton(), button({0, 8, 1}));
    typeKeys({evdevB});
    EXPECT_EQ(currentButton(), button({0, 1, 2}));
    EXPECT_EQ(test::codeAt(*button({0, 7, 1}), 0), 0x04);
    EXPECT_EQ(test::codeAt(*button({0, 8, 1}), 0), 0x05);
    // The image follows every key.
    EXPECT_EQ(window->document().table().bytes[6 * 8], 0x04);
    EXPECT_EQ(window->document().table().bytes[7 * 8], 0x05);
    EXPECT_TRUE(window->modified());
    // The status bar and the tooltips tell where a key is and what it holds.
    auto* status = window->findChild<QLabel*>(QStringLiteral("keyStatus"));
    EXPECT_EQ(status->text(),
              QStringLiteral(
                  "Hold Esc or click outside the keys to stop recording. Normal, row 0, column 1: "
                  "empty"));
    EXPECT_EQ(button({0, 8, 1})->toolTipText(), QStringLiteral("Normal, row 7, column 0\nB"));
}

// Only a left click chooses the key that typed keys go into.
TEST_F(EditorTest, OtherMouseButtonsKeepTheCurrentKey) {
    newTable({Chip::Sylvo, Matrix::M8x8, false});
    QTest::mouseClick(button({0, 1, 1}), Qt::LeftButton);
    typeKeys({evdevA});
    for (Qt::MouseButton mouse :
         {Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        QTest::mouseClick(button({0, 3, 4}), mouse);
        QTest::mouseClick(window->grid().levelSheet(Chip::Sylvo, 0), mouse, {}, QPoint(2, 2));
    }
    typeKeys({evdevB});
    EXPECT_EQ(test::codeAt(*button({0, 1, 1}), 0), 0x04);
    EXPECT_EQ(test::codeAt(*button({0, 2, 1}), 0), 0x05);
    EXPECT_EQ(button({0, 3, 4})->keyCount(), 0);
}

TEST_F(EditorTest, PressOnPageBackgroundLeavesNoCurrentKey) {
    newTable({Chip::Bevra, Matrix::M8x8, false});
    ASSERT_NE(currentButton(), nullptr);
    QWidget* sheet = window->grid().levelSheet(Chip::Bevra, 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), sheet->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sheet, &press);
    EXPECT_EQ(currentButton(), nullptr);
}

} // namespace
} // namespace tavrix::test
