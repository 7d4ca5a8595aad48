// The table drawn on the keyboard layout its header names: the layout is
// chosen as one step of the history, travels in the file, and has key buttons
// of its own over the same table, so that typing and the key commands work on
// it, alone or beside the grid.

#include "editor/LayoutView.h"
#include "EditorFixture.h"
#include "KeyButtonCodes.h"
#include "keys/MacroDialog.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <functional>

namespace tavrix::test {
namespace {

const std::string modifiedLine = "; Modified: 5 Mar 2024 14:03:09\r\n";

class KeyboardLayoutView : public EditorTest {
protected:
    // A copy of the layout fixture `name` under layouts/ in the table's folder.
    QString layoutCopy(const QString& name, const QString& as = {}) {
        EXPECT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("layouts")));
        const QString to = pathIn(QStringLiteral("layouts/") + (as.isEmpty() ? name : as));
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(QStringLiteral(TAVRIX_TEST_DATA "/layouts/") + name, to));
        return to;
    }
    // A new table of `type`, saved as `name`.
    void saveTable(TableType type, const QString& name = QStringLiteral("keys.asm")) {
        newTable(type);
        files.paths = {pathIn(name)};
        trigger("actionSave");
        ASSERT_FALSE(window->modified());
    }
    void chooseLayout(const QString& path) {
        files.paths = {path};
        trigger("actionChooseLayout");
    }
    bool layoutShown() const {
        return window->shownLayout() != nullptr && window->layoutView().isVisible() &&
               !window->grid().isVisible() && item("actionLayoutView")->isChecked();
    }
    // Whether the layout view shows a key of its own for the position.
    bool onLayout(KeyPosition at) const {
        const KeyButton* key = window->layoutView().button(at);
        return key && key->graphicsProxyWidget() != nullptr;
    }
    std::uint8_t byteAt(KeyPosition at) const {
        const KeyTable& table = window->document().table();
        return table.bytes[static_cast<std::size_t>(
            *keyOffset(table.tableType, at.level, at.row, at.column))];
    }
    // The disabled stand-ins for keys the table has no button for.
    int disabledKeys(int level) const {
        int count = 0;
        for (QGraphicsItem* item : window->layoutView().levelView(level)->scene()->items())
            if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item))
                count += proxy->widget() && !proxy->widget()->isEnabled() ? 1 : 0;
        return count;
    }
    std::string layoutLine() const { return window->document().layoutPath(); }
};

TEST_F(KeyboardLayoutView, ChoosingALayoutAddsOneHeaderLineAndShowsIt) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    const std::vector<std::string> linesBefore = window->document().sourceLines();
    const std::string fileBefore = readFile(pathIn(QStringLiteral("keys.asm")));
    EXPECT_FALSE(layoutShown());
    EXPECT_EQ(window->shownLayout(), nullptr);

    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));

    ASSERT_EQ(files.shown.size(), 2u); // Save As, then the layout
    EXPECT_TRUE(files.shown[1].request.filters.front().contains(QStringLiteral("*.json")));
    EXPECT_TRUE(boxes.shown.empty()) << "the numpad fits an 8x8 matrix";
    EXPECT_TRUE(layoutShown());
    EXPECT_TRUE(window->modified());
    EXPECT_EQ(item("actionUndo")->text().toStdString(), "&Undo Choose Layout");

    std::vector<std::string> lines = window->document().sourceLines();
    ASSERT_EQ(lines.size(), linesBefore.size() + 1);
    const auto line = std::find(lines.begin(), lines.end(), "; Layout: layouts/numpad.json");
    ASSERT_NE(line, lines.end());
    lines.erase(line);
    EXPECT_EQ(lines, linesBefore);

    // Saved, the file gains the line behind the Modified line and nothing else.
    trigger("actionSave");
    std::string expected = fileBefore;
    const std::size_t at = expected.find(modifiedLine);
    ASSERT_NE(at, std::string::npos);
    expected.insert(at + modifiedLine.size(), "; Layout: layouts/numpad.json\r\n");
    EXPECT_EQ(readFile(pathIn(QStringLiteral("keys.asm"))), expected);
}

TEST_F(KeyboardLayoutView, KeysStandWhereTheLayoutPutsThem) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));
    ASSERT_TRUE(layoutShown());
    struct Case {
        KeyPosition at;
        QPointF pos; // the proxy's place on the scene
        QSize size;
    };
    const Case cases[] = {
        {{0, 1, 1}, {1, 1}, {40, 40}},                      // Esc
        {{0, 3, 4}, {3 * 42 + 1, 2.25 * 42 + 1}, {40, 82}}, // + is two high
        {{0, 6, 1}, {1, 5.25 * 42 + 1}, {82, 40}},          // 0 is two wide
        {{2, 5, 3}, {2 * 42 + 1, 4.25 * 42 + 1}, {40, 40}}, // FN2 has its own scene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(positionName(c.at));
        QGraphicsProxyWidget* proxy = button(c.at)->graphicsProxyWidget();
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(proxy->scene(), window->layoutView().levelView(c.at.level)->scene());
        EXPECT_EQ(proxy->pos(), c.pos);
        EXPECT_EQ(button(c.at)->size(), c.size);
    }
    // Positions the layout leaves out have no key on it.
    EXPECT_FALSE(onLayout({0, 6, 2}));
    // An empty key says which key it is, as the layout prints it.
    EXPECT_EQ(button({0, 1, 1})->legend(), QStringLiteral("Esc"));
    EXPECT_EQ(button({0, 1, 1})->text(), QStringLiteral("Esc"));
    EXPECT_TRUE(button({0, 1, 1})->toolTipText().contains(QStringLiteral("On the keyboard: Esc")));

    // The halves of a split keyboard turn about their own origins.
    chooseLayout(layoutCopy(QStringLiteral("ergo.json")));
    ASSERT_TRUE(layoutShown());
    EXPECT_EQ(window->layoutView().keys(0).size(), window->shownLayout()->shownKeys().size());
    EXPECT_EQ(disabledKeys(0), 0);
    EXPECT_DOUBLE_EQ(button({0, 1, 1})->graphicsProxyWidget()->rotation(), 10.0);
    EXPECT_DOUBLE_EQ(button({0, 1, 5})->graphicsProxyWidget()->rotation(), -10.0);
    EXPECT_FALSE(onLayout({0, 6, 2})) << "numpad keys not in the ergo layout are gone";
}

TEST_F(KeyboardLayoutView, TypingAndKeyCommandsWorkOnTheLayoutsKeys) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));
    ASSERT_TRUE(layoutShown());

    // "8" is row 2, column 1 of the layout; the focus moves on to "9".
    KeyButton* eight = focus({0, 3, 2});
    ASSERT_TRUE(onLayout({0, 3, 2}));
    EXPECT_EQ(currentButton(), eight);
    typeKeys({evdevA});
    EXPECT_EQ(byteAt({0, 3, 2}), 0x04);
    ASSERT_NE(currentButton(), nullptr);
    EXPECT_EQ(currentButton()->position(), (KeyPosition{0, 3, 3}));
    EXPECT_TRUE(window->layoutView().levelView(0)->hasFocus());
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("keyStatus"))
                    ->text()
                    .endsWith(currentButton()->positionInWords() + QStringLiteral(": empty")));

    // FN1 goes on all three levels of "9", each on its own level's scene.
    trigger("actionSetFn1");
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(byteAt({level, 3, 3}), 0xFF) << level;
        EXPECT_TRUE(onLayout({level, 3, 3})) << level;
    }
    EXPECT_EQ(currentButton()->position(), (KeyPosition{0, 3, 4}));

    focus({0, 3, 2});
    trigger("actionClear");
    EXPECT_EQ(byteAt({0, 3, 2}), 0x00);
    trigger("actionUndo");
    EXPECT_EQ(byteAt({0, 3, 2}), 0x04);
    EXPECT_EQ(currentButton(), eight);
    EXPECT_TRUE(layoutShown());
}

TEST_F(KeyboardLayoutView, AKeyOfSeveralCodesBecomesAMacroOnTheLayoutToo) {
    saveTable({Chip::Pentra, Matrix::M16x8, false});
    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));
    ASSERT_TRUE(layoutShown());
    KeyButton* esc = focus({0, 1, 1});
    ASSERT_TRUE(onLayout({0, 1, 1}));
    give(esc, {0x04, 0x05});
    EXPECT_EQ(esc->macro(), 1);
    EXPECT_TRUE(window->document().table().macrosInUse[0]);
}

TEST_F(KeyboardLayoutView, UndoingTheChoiceShowsTheGridAgain) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    const std::vector<std::string> linesBefore = window->document().sourceLines();
    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));
    ASSERT_TRUE(layoutShown());

    trigger("actionUndo");
    EXPECT_EQ(window->document().sourceLines(), linesBefore);
    EXPECT_FALSE(window->modified());
    EXPECT_EQ(window->shownLayout(), nullptr);
    EXPECT_TRUE(item("actionGridView")->isChecked());
    EXPECT_TRUE(window->grid().isVisible());
    KeyButton* first = button({0, 1, 1});
    EXPECT_EQ(first, gridButton({0, 1, 1}));
    EXPECT_TRUE(first->isVisible());

    trigger("actionRedo");
    EXPECT_TRUE(layoutShown());
    EXPECT_EQ(layoutLine(), "layouts/numpad.json");
    EXPECT_TRUE(boxes.shown.empty());

    // The focus runs down the grid's column again.
    trigger("actionUndo");
    focus({0, 1, 1});
    typeKeys({evdevA});
    ASSERT_NE(currentButton(), nullptr);
    EXPECT_EQ(currentButton()->position(), (KeyPosition{0, 2, 1}));
}

TEST_F(KeyboardLayoutView, TheViewMenuSwitchesBetweenGridAndLayout) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));
    trigger("actionSave");
    const int steps = window->findChild<QUndoStack*>()->count();

    focus({0, 3, 2});
    trigger("actionGridView");
    EXPECT_FALSE(layoutShown());
    EXPECT_EQ(window->shownLayout(), nullptr);
    EXPECT_FALSE(onLayout({0, 3, 2}));
    EXPECT_EQ(currentButton(), button({0, 3, 2})) << "the current key stays current";
    trigger("actionLayoutView");
    EXPECT_TRUE(layoutShown());
    EXPECT_EQ(currentButton(), button({0, 3, 2}));

    // Only the table's lines change the file; the view is no step.
    EXPECT_FALSE(window->modified());
    EXPECT_EQ(window->findChild<QUndoStack*>()->count(), steps);
}

TEST_F(KeyboardLayoutView, OptionsChooseWhichKeysShow) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));
    trigger("actionSave");
    EXPECT_EQ(button({0, 6, 1})->width(), 82);
    EXPECT_FALSE(onLayout({0, 6, 2}));

    auto* options = window->findChild<QMenu*>(QStringLiteral("menuLayoutOptions"));
    ASSERT_TRUE(options->menuAction()->isEnabled());
    emit options->aboutToShow();
    auto* split = window->findChild<QAction*>(QStringLiteral("layoutOption0.1"));
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->text(), QStringLiteral("Split 0"));
    auto* group = qobject_cast<QMenu*>(split->parent());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("Bottom row"));
    split->trigger();

    EXPECT_EQ(window->layoutOptions(), std::vector<int>{1});
    EXPECT_EQ(button({0, 6, 1})->width(), 40);
    EXPECT_TRUE(onLayout({0, 6, 2}));
    // The header keeps the choice, so that the table opens as it was left;
    // it is a step like any other.
    EXPECT_TRUE(window->modified());
    const std::vector<std::string>& lines = window->document().sourceLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "; Layout: layouts/numpad.json | options 0,1"),
              lines.end());
    EXPECT_EQ(layoutLine(), "layouts/numpad.json");
    trigger("actionUndo");
    EXPECT_TRUE(window->layoutOptions().empty());
    EXPECT_FALSE(onLayout({0, 6, 2}));
    trigger("actionRedo");
    EXPECT_TRUE(onLayout({0, 6, 2}));
    trigger("actionSave");
    newTable({Chip::Bevra, Matrix::M8x8, false});
    window->openFile(pathIn(QStringLiteral("keys.asm")));
    EXPECT_EQ(window->layoutOptions(), std::vector<int>{1});
    EXPECT_TRUE(onLayout({0, 6, 2}));
    EXPECT_EQ(button({0, 6, 1})->width(), 40);
}

TEST_F(KeyboardLayoutView, ATableThatNamesItsLayoutOpensInIt) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));
    trigger("actionSave");

    newTable({Chip::Bevra, Matrix::M8x8, false});
    EXPECT_FALSE(layoutShown()) << "a new table names no layout";
    window->openFile(pathIn(QStringLiteral("keys.asm")));
    EXPECT_TRUE(layoutShown());
    EXPECT_TRUE(onLayout({0, 1, 1}));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(window->modified());
    EXPECT_EQ(item("actionUndo")->isEnabled(), false);
}

TEST_F(KeyboardLayoutView, AnUnreadableLayoutIsReportedAndTheGridShown) {
    struct Case {
        const char* name;
        std::function<void(const QString& layout)> spoil;
    };
    const Case cases[] = {
        {"missing", [](const QString& layout) { QFile::remove(layout); }},
        {"malformed",
         [](const QString& layout) { writeFile(layout, R"([["0,0", {"w": "x"}, "0,1"]])"); }},
        {"folder",
         [](const QString& layout) {
             QFile::remove(layout);
             QDir().mkpath(layout);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        saveTable({Chip::Bevra, Matrix::M8x8, false}, name + QStringLiteral(".asm"));
        const QString layout =
            layoutCopy(QStringLiteral("numpad.json"), name + QStringLiteral(".json"));
        chooseLayout(layout);
        trigger("actionSave");
        c.spoil(layout);
        newTable({Chip::Bevra, Matrix::M8x8, false});
        boxes.shown.clear();

        window->openFile(pathIn(name + QStringLiteral(".asm")));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains(name + QStringLiteral(".json")));
        EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
        EXPECT_FALSE(layoutShown());
        EXPECT_TRUE(window->grid().isVisible());
        EXPECT_FALSE(item("actionLayoutView")->isEnabled());
        // The table keeps naming it: the user may put the file back.
        EXPECT_EQ(layoutLine(), "layouts/" + name.toStdString() + ".json");
        EXPECT_FALSE(window->modified());
    }
}

TEST_F(KeyboardLayoutView, KeysOutsideTheMatrixAreDisabledAndListedOnce) {
    saveTable({Chip::Bevra, Matrix::M20x12, false});
    chooseLayout(layoutCopy(QStringLiteral("sixty.json")));
    ASSERT_TRUE(layoutShown());
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString text = boxes.shown[0].text;
    for (const char* outside :
         {"0,12", "0,13", "0,14", "1,12", "1,13", "2,12", "3,12", "4,12", "4,13"})
        EXPECT_EQ(text.count(QString::fromLatin1(outside)), 1) << outside;
    EXPECT_FALSE(text.contains(QStringLiteral("0,11")));
    EXPECT_EQ(disabledKeys(0), 9);
    EXPECT_EQ(window->layoutView().keys(0).size(), window->shownLayout()->shownKeys().size() - 9);

    // Undone and redone, the layout is the one read: no second warning.
    trigger("actionUndo");
    trigger("actionRedo");
    EXPECT_EQ(boxes.shown.size(), 1u);
    // Opened again, it is read again, but the box is not shown again for
    // the same layout file: the status bar says it, the keys in its tooltip.
    trigger("actionSave");
    window->openFile(pathIn(QStringLiteral("keys.asm")));
    EXPECT_EQ(boxes.shown.size(), 1u);
    const auto* note = window->findChild<QLabel*>(QStringLiteral("outsideMatrix"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), QStringLiteral("9 layout keys outside the matrix"));
    EXPECT_TRUE(note->toolTip().contains(QStringLiteral("0,12")));
    // The grid alone shows no layout and so no such note.
    trigger("actionGridView");
    EXPECT_TRUE(note->isHidden());
}

// The warning names the keys on the screen: an option that brings others
// outside the matrix into view is told about them in turn.
TEST_F(KeyboardLayoutView, TheOutsideWarningNamesTheKeysDrawnAndFollowsTheOptions) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    chooseLayout(layoutCopy(QStringLiteral("sixty_options.json")));
    ASSERT_TRUE(layoutShown());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral(
        "8 layout keys lie outside the 8x8 matrix: 8,0 8,1 8,2 8,3 9,0 9,1 9,2 9,3")))
        << boxes.shown[0].text.toStdString();
    const auto* note = window->findChild<QLabel*>(QStringLiteral("outsideMatrix"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("8 layout keys outside the matrix"));
    EXPECT_EQ(disabledKeys(0), 8);

    const auto choose = [&](const char* option) {
        emit window->findChild<QMenu*>(QStringLiteral("menuLayoutOptions"))->aboutToShow();
        auto* action = window->findChild<QAction*>(QLatin1String(option));
        ASSERT_NE(action, nullptr) << option;
        action->trigger();
    };
    // The split left shift's second key, 8,4, is outside too.
    choose("layoutOption2.1");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral(
        "9 layout keys lie outside the 8x8 matrix: 8,0 8,1 8,2 8,3 8,4 9,0 9,1 9,2 9,3")))
        << boxes.shown[1].text.toStdString();
    EXPECT_EQ(note->text(), QStringLiteral("9 layout keys outside the matrix"));
    EXPECT_TRUE(note->toolTip().contains(QStringLiteral("8,4")));
    // Back to keys told before: the status bar alone says it.
    choose("layoutOption2.0");
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(note->text(), QStringLiteral("8 layout keys outside the matrix"));
    EXPECT_FALSE(note->toolTip().contains(QStringLiteral("8,4")));
    trigger("actionUndo");
    EXPECT_EQ(note->text(), QStringLiteral("9 layout keys outside the matrix"));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// A header line edited by hand may choose an option the layout lacks: the
// layout shows the group's option 0, and a box says what the layout has.
// The layout of a table with one level offers no other: its tabs are out of
// reach of the tab bar's keys and of a press on a hidden tab.
TEST_F(KeyboardLayoutView, OnlyTheTablesLevelsCanBeShown) {
    saveTable({Chip::Sylvo, Matrix::M20x12, false});
    chooseLayout(layoutCopy(QStringLiteral("sixty_options.json")));
    ASSERT_TRUE(layoutShown());
    LayoutView& view = window->layoutView();
    for (int level = 1; level < maxLevels; ++level) {
        EXPECT_FALSE(view.isTabVisible(level));
        EXPECT_FALSE(view.isTabEnabled(level));
    }
    view.tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view.tabBar(), Qt::Key_Right);
    EXPECT_EQ(view.currentIndex(), 0);
    view.tabBar()->setCurrentIndex(2);
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_EQ(window->grid().currentLevel(), 0);
}

TEST_F(KeyboardLayoutView, AHeaderLinesOptionTheLayoutLacksIsWarnedAbout) {
    saveTable({Chip::Sylvo, Matrix::M20x12, false});
    chooseLayout(layoutCopy(QStringLiteral("sixty_options.json")));
    trigger("actionSave");
    const QString path = pathIn(QStringLiteral("keys.asm"));
    std::string text = readFile(path);
    const std::string line = "; Layout: layouts/sixty_options.json";
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + line.size(), " | options 0,5 3,1 7,1");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    boxes.shown.clear();
    newTable({Chip::Bevra, Matrix::M8x8, false});
    window->openFile(path);
    ASSERT_TRUE(layoutShown());
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString warning = boxes.shown[0].text;
    for (const char* said :
         {"0,5: group 0 (Split Backspace) has no option 5", "7,1: the layout has no group 7",
          "group 3 (Bottom Row): 0 ANSI, 1 HHKB, 2 Tsangan, 3 Split Space, 4 10u Space"})
        EXPECT_TRUE(warning.contains(QLatin1String(said))) << said << "\n" << warning.toStdString();
    EXPECT_FALSE(warning.contains(QStringLiteral("3,1:"))) << "HHKB is an option it has";
    // The whole backspace and the HHKB bottom row, and the menu says so.
    EXPECT_TRUE(onLayout({0, 6, 6}));
    EXPECT_FALSE(onLayout({0, 6, 7}));
    EXPECT_FALSE(onLayout({0, 10, 1}));
    EXPECT_TRUE(onLayout({0, 10, 2}));
    emit window->findChild<QMenu*>(QStringLiteral("menuLayoutOptions"))->aboutToShow();
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("layoutOption0.0"))->isChecked());
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("layoutOption3.1"))->isChecked());
    // The line is the user's: opening it changes nothing.
    EXPECT_FALSE(window->modified());
}

TEST_F(KeyboardLayoutView, AnUntitledTableNamesTheLayoutWholeUntilItIsSaved) {
    const QString layout = layoutCopy(QStringLiteral("numpad.json"));
    newTable({Chip::Bevra, Matrix::M8x8, false});
    chooseLayout(layout);
    ASSERT_TRUE(layoutShown());
    EXPECT_EQ(QString::fromStdString(layoutLine()), QDir::cleanPath(layout));

    files.paths = {pathIn(QStringLiteral("keys.asm"))};
    trigger("actionSave");
    EXPECT_EQ(layoutLine(), "layouts/numpad.json");
    EXPECT_NE(
        readFile(pathIn(QStringLiteral("keys.asm"))).find("; Layout: layouts/numpad.json\r\n"),
        std::string::npos);

    // Saved into another folder, the line still names the same file.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("tables")));
    files.paths = {pathIn(QStringLiteral("tables/keys.asm"))};
    trigger("actionSaveAs");
    EXPECT_EQ(layoutLine(), "../layouts/numpad.json");
    EXPECT_TRUE(layoutShown());
    EXPECT_FALSE(window->modified());
}

TEST_F(KeyboardLayoutView, ALayoutWhoseNameHoldsALineBreakIsRefused) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    chooseLayout(layoutCopy(QStringLiteral("numpad.json"), QStringLiteral("two\nlines.json")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("line break")));
    EXPECT_EQ(layoutLine(), "");
    EXPECT_FALSE(layoutShown());
    EXPECT_FALSE(window->modified());
}

// Both views show the one table: a key typed into either shows in the other
// at once, and an undo takes it out of both.
TEST_F(KeyboardLayoutView, GridAndLayoutStayInStep) {
    saveTable({Chip::Bevra, Matrix::M8x8, false});
    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));
    trigger("actionGridAndLayoutView");
    ASSERT_TRUE(item("actionGridAndLayoutView")->isChecked());
    ASSERT_TRUE(window->grid().isVisible());
    ASSERT_TRUE(window->layoutView().isVisible());
    KeyButton* onGrid = gridButton({0, 3, 2});
    KeyButton* onLayout = window->layoutView().button({0, 3, 2});
    ASSERT_NE(onLayout, nullptr);
    ASSERT_NE(onGrid, onLayout);

    onGrid->setFocus(Qt::OtherFocusReason);
    typeKeys({evdevA});
    EXPECT_EQ(onLayout->keysInWords(), QStringLiteral("A"));
    onLayout->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(currentButton(), onLayout);
    typeKeys({evdevB});
    EXPECT_EQ(onGrid->keysInWords(), QStringLiteral("B"));
    EXPECT_EQ(byteAt({0, 3, 2}), 0x05);
    trigger("actionUndo");
    EXPECT_EQ(onGrid->keysInWords(), QStringLiteral("A"));
    EXPECT_EQ(onLayout->keysInWords(), QStringLiteral("A"));
    trigger("actionUndo");
    EXPECT_EQ(onGrid->keysInWords(), QStringLiteral("empty"));
    EXPECT_EQ(onLayout->keysInWords(), QStringLiteral("empty"));
}

// A second click on the focused key of the layout opens its macro dialog on
// the screen, next to the key, and what it takes goes into the table.
TEST_F(KeyboardLayoutView, AKeysMacroDialogOpensOverTheKeyOnTheScreen) {
    saveTable({Chip::Sylvo, Matrix::M16x8, false});
    chooseLayout(layoutCopy(QStringLiteral("numpad.json")));
    ASSERT_TRUE(layoutShown());
    KeyButton* key = focus({0, 3, 2});
    QRect placed;
    dialogs.handlers.push_back([&](QDialog& dialog) {
        placed = dialog.frameGeometry();
        auto& macro = dynamic_cast<MacroDialog&>(dialog);
        macro.setSlotCode(1, 0x04);
        macro.setSlotCode(2, 0x05);
        return QDialog::Accepted;
    });
    QTest::mouseClick(key, Qt::LeftButton);
    ASSERT_TRUE(dialogs.handlers.empty());
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y();
    QGraphicsView* view = window->layoutView().levelView(0);
    const QRect keyRect(view->viewport()->mapToGlobal(view->mapFromScene(
                            key->graphicsProxyWidget()->sceneBoundingRect().topLeft())),
                        key->size());
    EXPECT_LT(std::abs(placed.center().x() - keyRect.center().x()), placed.width());
    EXPECT_EQ(window->document().keysAt({0, 3, 2}).keys, (std::vector<std::uint16_t>{4, 5}));
    trigger("actionSave");
    EXPECT_NE(readFile(pathIn(QStringLiteral("keys.asm"))).find("$04, $05"), std::string::npos);
}

} // namespace
} // namespace tavrix::test
