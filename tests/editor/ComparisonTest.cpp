// File, Compare With... and Compare With Saved: the keys that differ are
// marked in both views and listed, the list moves the focus, edits keep the
// marks true, and the marks go with the comparison.

#include "EditorFixture.h"
#include "editor/ComparisonDock.h"
#include "editor/LayoutView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

namespace tavrix::test {
namespace {

constexpr TableType bevra{Chip::Bevra, Matrix::M8x8, false};

class Comparison : public EditorTest {
protected:
    // The positions whose grid buttons are marked, in the table's order.
    std::vector<KeyPosition> markedInGrid() const {
        std::vector<KeyPosition> marked;
        forEachPosition(window->document().table().tableType, [&](KeyPosition at) {
            if (gridButton(at)->markedAsDifferent())
                marked.push_back(at);
        });
        return marked;
    }
    ComparisonDock* dock() const { return window->findChild<ComparisonDock*>("comparisonDock"); }
    std::vector<std::string> listed() const {
        std::vector<std::string> lines;
        for (int row = 0; row < dock()->list()->count(); ++row)
            lines.push_back(dock()->list()->item(row)->text().toStdString());
        return lines;
    }
    QString openTable(const QString& name, const std::string& data) {
        const QString path = pathIn(name);
        writeFile(path, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n" + data);
        window->openFile(path);
        return path;
    }
};

TEST_F(Comparison, CompareWithSavedMarksExactlyTheKeysTyped) {
    openTable(QStringLiteral("keys.asm"), "\tdb 41\r\n"); // Esc
    EXPECT_FALSE(item("actionCloseComparison")->isEnabled());
    focus({0, 1, 1});
    typeKeys({evdevA});
    focus({1, 3, 4});
    typeKeys({evdevB});
    trigger("actionCompareWithSaved");

    EXPECT_EQ(markedInGrid(), (std::vector<KeyPosition>{{0, 1, 1}, {1, 3, 4}}));
    EXPECT_TRUE(gridButton({0, 1, 1})->toolTipText().endsWith("In the compared table: Esc"));
    EXPECT_TRUE(gridButton({1, 3, 4})->toolTipText().endsWith("In the compared table: empty"));
    ASSERT_TRUE(dock()->isVisible());
    EXPECT_EQ(listed(), (std::vector<std::string>{"Normal, row 0, column 0: Esc → A",
                                                  "FN1, row 2, column 3: empty → B"}));

    // A line of the list moves the focus to its key, on its level.
    emit dock()->list()->itemClicked(dock()->list()->item(0));
    EXPECT_EQ(window->editor().currentPosition(), (KeyPosition{0, 1, 1}));

    // An edit that takes a difference back takes its mark away.
    trigger("actionUndo");
    EXPECT_EQ(markedInGrid(), (std::vector<KeyPosition>{{0, 1, 1}}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"Normal, row 0, column 0: Esc → A"}));

    trigger("actionCloseComparison");
    EXPECT_TRUE(markedInGrid().empty());
    EXPECT_FALSE(dock()->isVisible());
    EXPECT_FALSE(item("actionCloseComparison")->isEnabled());
    EXPECT_TRUE(gridButton({0, 1, 1})->toolTipText().indexOf("compared") < 0);
}

// The list is docked under the views; Esc in it, or its View menu item,
// closes the comparison as its close button does.
TEST_F(Comparison, TheListIsADockClosedWithEscOrTheViewMenu) {
    openTable(QStringLiteral("keys.asm"), "\tdb 41\r\n");
    focus({0, 1, 1});
    typeKeys({evdevA});
    QAction* shown = item("show_comparisonDock");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isEnabled());
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "View menu");
        trigger("actionCompareWithSaved");
        ASSERT_TRUE(dock()->isVisible());
        EXPECT_FALSE(dock()->isFloating());
        EXPECT_EQ(window->dockWidgetArea(dock()), Qt::BottomDockWidgetArea);
        EXPECT_TRUE(shown->isChecked());
        if (byEsc) {
            dock()->list()->setFocus();
            QTest::keyClick(dock()->list(), Qt::Key_Escape);
        } else {
            shown->trigger();
        }
        EXPECT_FALSE(dock()->isVisible());
        EXPECT_EQ(window->editor().comparison(), nullptr);
        EXPECT_TRUE(markedInGrid().empty());
        EXPECT_FALSE(shown->isEnabled());
    }
}

// Both views mark a key; a key the other table holds where this one has
// none is marked too; another table opened ends the comparison.
TEST_F(Comparison, CompareWithAnotherFileMarksBothViews) {
    writeFile(pathIn("other.asm"), "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 41, 5\r\n");
    const QString keys = openTable(QStringLiteral("keys.asm"), "\tdb 4\r\n");
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("layouts")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRIX_TEST_DATA "/layouts/numpad.json"),
                            pathIn("layouts/numpad.json")));
    files.paths = {pathIn("layouts/numpad.json")};
    trigger("actionChooseLayout");
    trigger("actionGridAndLayoutView");

    files.paths = {pathIn("other.asm")};
    trigger("actionCompareWith");
    const std::vector<KeyPosition> both = {{0, 1, 1}, {0, 1, 2}};
    EXPECT_EQ(markedInGrid(), both);
    for (const KeyPosition at : both) {
        const KeyButton* onLayout = window->layoutView().button(at);
        ASSERT_NE(onLayout, nullptr);
        EXPECT_TRUE(onLayout->markedAsDifferent());
    }
    EXPECT_EQ(window->layoutView().button({0, 1, 2})->comparedKeys(), "B");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Normal, row 0, column 0: Esc → A",
                                                  "Normal, row 0, column 1: B → empty",
                                                  "layout: none → layouts/numpad.json"}));

    boxes.answers.push_back(platform::Answer::No); // the unsaved layout line
    window->openFile(pathIn("other.asm"));
    EXPECT_TRUE(markedInGrid().empty());
    EXPECT_FALSE(dock()->isVisible());
    EXPECT_NE(keys, window->fileName());
}

} // namespace
} // namespace tavrix::test
