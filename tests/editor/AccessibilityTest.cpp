// What a screen reader meets in the main window and its dialogs, and how the
// window looks on a dark desktop.

#include "DarkPalette.h"
#include "EditorFixture.h"
#include "UnnamedControls.h"
#include "editor/FoundKeys.h"
#include "editor/KeyTester.h"
#include "editor/LayoutView.h"
#include "editor/NewTableDialog.h"
#include "editor/TableTypeDialog.h"
#include "platform/Contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <tuple>

namespace tavrix::test {
namespace {

const TableType sylvo20x12{Chip::Sylvo, Matrix::M20x12, false};

TEST_F(EditorTest, EveryControlOfTheWindowAndItsDialogsHasAName) {
    showTable(sylvo20x12);
    give(gridButton({0, 3, 2}), {0x2B}); // a glyph, no text on the face
    EXPECT_EQ(unnamedControls(*window), "");
    // The layout view, hidden while no layout shows, is reached by a screen
    // reader all the same: its level tabs, still without a tab, have a name.
    EXPECT_EQ(unnamedControls(window->layoutView()), "");
    // Every key of the grid, out of sight as well.
    int keys = 0;
    for (KeyButton* key : window->findChildren<KeyButton*>()) {
        if (!window->grid().isAncestorOf(key))
            continue;
        ++keys;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(key)->text(QAccessible::Name),
                  key->placeAndKeysInWords());
    }
    EXPECT_EQ(keys, 20 * 12); // one level, a key for each position
    EXPECT_EQ(QAccessible::queryAccessibleInterface(gridButton({0, 3, 2}))->text(QAccessible::Name),
              "Normal, row 2, column 1: Tab");

    NewTableDialog newTable;
    EXPECT_EQ(unnamedControls(newTable), "");
    NewTableDialog withTemplates(nullptr, true);
    EXPECT_EQ(unnamedControls(withTemplates), "");
    TableTypeDialog tableType;
    EXPECT_EQ(unnamedControls(tableType), "");
}

TEST_F(EditorTest, TheFocusRunsDownEachColumnOfTheGrid) {
    showTable(sylvo20x12);
    KeyButton* first = gridButton({0, 1, 1});
    QWidget* sheet = first->parentWidget();
    int keys = 0;
    std::tuple<int, int> last{0, 0};
    QWidget* w = first;
    do {
        if (auto* key = qobject_cast<KeyButton*>(w);
            key && key->parentWidget() == sheet && key->isVisibleTo(window.get())) {
            const std::tuple<int, int> now{key->position().column, key->position().row};
            EXPECT_LT(last, now) << key->positionInWords().toStdString();
            last = now;
            ++keys;
        }
        w = w->nextInFocusChain();
    } while (w != first && keys < 1000);
    int shown = 0;
    for (KeyButton* key : sheet->findChildren<KeyButton*>())
        shown += key->isVisibleTo(window.get());
    EXPECT_EQ(keys, shown);
}

// Set TAVRIX_DARK_SCREENSHOT to a file name to keep a picture of the window
// as the display shows it (run on a real display to see the style's frame).
void keepScreenshot(QWidget& window) {
    const QString file = qEnvironmentVariable("TAVRIX_DARK_SCREENSHOT");
    if (file.isEmpty())
        return;
    QTest::qWait(300);
    QPixmap shot = window.screen()->grabWindow(window.winId());
    if (shot.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        shot = window.grab();
    EXPECT_TRUE(shot.save(file));
}

// The palette comes first: an application that runs no event loop, as here,
// tells its widgets of no later change.
class DarkEditorTest : public ::testing::Test, public DarkPalette, public EditorWindow {};

TEST_F(DarkEditorTest, KeysAndTheRecordingMarkStayReadable) {
    showTable(sylvo20x12);
    give(gridButton({0, 1, 1}), {0x04});
    give(gridButton({0, 2, 1}), {0x2B});
    give(gridButton({0, 3, 1}), {0xA5});
    give(gridButton({0, 4, 1}), {0x04, 0x05, 0x06});
    give(gridButton({0, 5, 1}), {0xFF});
    give(gridButton({0, 6, 1}), {0xE0, 0x06});
    gridButton({0, 1, 2})->setMark(foundKeyColour);
    gridButton({0, 2, 2})->setMark(testedKeyColour);
    gridButton({0, 3, 2})->setComparedKeys(QStringLiteral("B"));
    focus({0, 2, 3});
    const QPalette colours = window->palette();
    ASSERT_TRUE(isDarkPalette(colours));
    for (const int row : {1, 2, 3, 4}) {
        const KeyButton* key = gridButton({0, row, 1});
        EXPECT_GE(contrastRatio(key->faceColor(), key->palette().color(QPalette::Button)),
                  textContrast)
            << key->placeAndKeysInWords().toStdString();
    }
    auto* recording = window->findChild<QLabel*>(QStringLiteral("recordingMark"));
    ASSERT_TRUE(recording->isVisible());
    EXPECT_GE(contrastRatio(recording->palette().color(QPalette::WindowText),
                            colours.color(QPalette::Window)),
              textContrast);
    keepScreenshot(*window);
}

} // namespace
} // namespace tavrix::test
