#include "platform/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

namespace tavrix::platform {
namespace {

TEST(ScreenFit, AFrameGoesNoFurtherThanItMust) {
    const QRect area(0, 0, 1366, 768);
    const QRect menuBar(400, 20, 575, 20); // rows 20 to 39
    struct Case {
        const char* name;
        QRect frame;
        QRect avoid;
        QSize minimum;
        QRect fitted;
    };
    const Case cases[] = {
        {"inside stays", {100, 100, 300, 200}, {}, {}, {100, 100, 300, 200}},
        {"title bar above the screen", {394, -20, 577, 769}, {}, {}, {394, 0, 577, 768}},
        {"off the right edge", {1341, 0, 260, 300}, {}, {}, {1106, 0, 260, 300}},
        {"off the left and bottom", {-50, 700, 200, 200}, {}, {}, {0, 568, 200, 200}},
        {"taller than the screen", {300, 0, 776, 950}, {}, {}, {300, 0, 776, 768}},
        {"a minimum larger than the screen keeps the title bar on it",
         {-10, -10, 500, 900},
         {},
         {400, 800},
         {0, 0, 500, 800}},
        {"over the menu bar goes below it", {100, 0, 390, 480}, menuBar, {}, {100, 40, 390, 480}},
        {"beside the menu bar stays", {975, 0, 390, 480}, menuBar, {}, {975, 0, 390, 480}},
        {"too tall below the menu bar is made lower",
         {300, 30, 776, 760},
         menuBar,
         {200, 200},
         {300, 40, 776, 728}},
        {"above it where only there is room",
         {300, 700, 200, 100},
         {0, 650, 1366, 20},
         {},
         {300, 550, 200, 100}},
        {"over it where nothing else fits",
         {300, 0, 776, 760},
         menuBar,
         {776, 740},
         {300, 0, 776, 760}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fittedFrame(c.frame, area, c.avoid, c.minimum), c.fitted);
    }
}

// Shown, windows of the program land whole on the test screen, frame
// included; a dialog of the main window stands below its menu bar.
TEST(ScreenFit, WindowsShownLandWholeOnTheScreen) {
    const WindowsKeptOnScreen onScreen;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    QDialog tall;
    tall.resize(776, area.height() + 350);
    tall.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(tall.frameGeometry())) << tall.frameGeometry().height();

    QWidget offRight;
    offRight.setGeometry(area.right() - 25, area.top() - 20, 260, 200);
    offRight.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(offRight.frameGeometry()));

    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("File"));
    main.setGeometry(area.left() + 40, area.top() + 40, 400, 300);
    main.show();
    QApplication::processEvents();
    QWidget beside(&main, Qt::Tool);
    beside.setGeometry(area.left(), area.top(), 200, 150);
    beside.show();
    QApplication::processEvents();
    const QRect bar(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
    EXPECT_FALSE(beside.frameGeometry().intersects(bar));
    EXPECT_TRUE(area.contains(beside.frameGeometry()));

    // Beside the main window on the side with room; over its right part,
    // below the menu bar, where neither side has room.
    beside.hide();
    placeBeside(beside, main);
    EXPECT_EQ(beside.frameGeometry().left(), main.frameGeometry().right() + 1);
    main.setGeometry(area.left() + 20, area.top() + 20, area.width() - 60, 300);
    QApplication::processEvents();
    placeBeside(beside, main);
    beside.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(beside.frameGeometry()));
    EXPECT_FALSE(beside.frameGeometry().intersects(
        QRect(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size())));
}

} // namespace
} // namespace tavrix::platform
