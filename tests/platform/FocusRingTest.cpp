#include "platform/FocusRing.h"

#include <QApplication>
#include <QFocusFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace tavrix::platform {
namespace {

TEST(FocusRing, ShowsRoundTheListWhileItHasTheFocusInTheHighlightColour) {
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
    auto* ring = window.findChild<QFocusFrame*>();
    ASSERT_NE(ring, nullptr);

    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(ring->isVisible());
    list->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(list->hasFocus());
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->geometry().contains(list->geometry()));
    EXPECT_EQ(ring->palette().color(QPalette::WindowText), list->palette().color(QPalette::Highlight));
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(ring->isVisible());
}

} // namespace
} // namespace tavrix::platform
