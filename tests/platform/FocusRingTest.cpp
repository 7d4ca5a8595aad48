#include "platform/FocusRing.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace tavrix::platform {
namespace {

TEST(FocusRing, ShowsAlongTheListsEdgeWhileItHasTheFocus) {
    QWidget window;
    auto* list = new QListWidget(&window);
    auto* other = new QLineEdit(&window);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(list);
    column->addWidget(other);
    showFocusRing(*list);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    auto* ring = list->findChild<QWidget*>(QStringLiteral("focusRing"));
    ASSERT_NE(ring, nullptr);

    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(ring->isVisible());
    list->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(list->hasFocus());
    EXPECT_TRUE(ring->isVisible());
    // Over the list's whole face in the highlight colour, the mouse going
    // through to the list.
    EXPECT_EQ(ring->geometry(), list->rect());
    EXPECT_TRUE(ring->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage shot = list->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 0), list->palette().color(QPalette::Highlight));
    list->resize(list->width() + 30, list->height());
    EXPECT_EQ(ring->geometry(), list->rect());
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(ring->isVisible());
}

} // namespace
} // namespace tavrix::platform
