#include "platform/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tavrix::platform {

namespace {

// A frame of `frame`'s size, bounded by `room` and `minimum`, moved no
// further than it must to be inside `room`; a frame larger than the room
// keeps its top left corner, title bar and all, on it.
QRect clampedInto(QRect frame, QRect room, QSize minimum) {
    const QSize size = frame.size().boundedTo(room.size()).expandedTo(minimum);
    const int left = std::clamp(frame.left(), room.left(),
                                std::max(room.left(), room.right() + 1 - size.width()));
    const int top = std::clamp(frame.top(), room.top(),
                               std::max(room.top(), room.bottom() + 1 - size.height()));
    return {QPoint(left, top), size};
}

bool framed(const QWidget& window) {
    return !(window.windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint));
}

QMargins measuredMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The main window's menu bar, where `window` is one of its dialogs or
// windows.
QRect menuBarToAvoid(const QWidget& window) {
    for (QWidget* owner = window.parentWidget(); owner; owner = owner->parentWidget()) {
        owner = owner->window();
        if (auto* main = qobject_cast<QMainWindow*>(owner); main && main != &window) {
            const QWidget* bar = main->menuWidget();
            if (!bar || !bar->isVisible())
                return {};
            return {bar->mapToGlobal(QPoint(0, 0)), bar->size()};
        }
    }
    return {};
}

QSize minimumFrame(const QWidget& window, QMargins margins) {
    return window.minimumSize().grownBy(margins);
}

void setFrame(QWidget& window, QRect frame, QMargins margins) {
    const QRect client(frame.topLeft() + QPoint(margins.left(), margins.top()),
                       frame.size().shrunkBy(margins));
    if (client != window.geometry())
        window.setGeometry(client);
}

// Windows the program shows itself; menus, lists dropping down and tool
// tips are placed by Qt, on the screen already.
QWidget* fittedWindow(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow())
        return nullptr;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return widget;
    default:
        return nullptr;
    }
}

const char* const awaitingFrame = "tavrixAwaitingFrame";

class ScreenKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (QWidget* window = fittedWindow(object)) {
                fitOnShow(*window);
                window->setProperty(awaitingFrame, true);
            }
        } else if (event->type() == QEvent::Expose) {
            // The window manager has framed the window by the time it is
            // exposed: now its frame is known, not guessed.
            if (QWidget* window = widgetOf(qobject_cast<QWindow*>(object));
                window && window->property(awaitingFrame).toBool() && window->isVisible()) {
                window->setProperty(awaitingFrame, false);
                keepOnScreen(*window);
            }
        }
        return false;
    }

private:
    static void fitOnShow(QWidget& window) {
        // A dialog never moved is centred over its owner by Qt, on the
        // screen, as it shows: only its size is the program's to fit here.
        if (qobject_cast<QDialog*>(&window) && !window.testAttribute(Qt::WA_Moved)) {
            const QMargins margins = frameMargins(window);
            const QSize room = availableArea(window).size().shrunkBy(margins);
            const QSize size = window.size().boundedTo(room).expandedTo(window.minimumSize());
            if (size != window.size())
                window.resize(size);
            return;
        }
        keepOnScreen(window);
    }

    static QWidget* widgetOf(const QWindow* handle) {
        if (!handle || !handle->isExposed())
            return nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowHandle() == handle)
                return fittedWindow(window);
        return nullptr;
    }
};

} // namespace

QRect fittedFrame(QRect frame, QRect area, QRect avoid, QSize minimum) {
    if (area.isEmpty())
        return frame;
    const QRect placed = clampedInto(frame, area, minimum);
    if (avoid.isEmpty() || !placed.intersects(avoid))
        return placed;
    QRect below = area;
    below.setTop(avoid.bottom() + 1);
    QRect above = area;
    above.setBottom(avoid.top() - 1);
    // Whole below the menu bar, else whole above it, else made lower below
    // it as far as the window allows; else over it, as a last resort.
    for (const QRect& room : {below, above})
        if (room.height() >= placed.height())
            return clampedInto(placed, room, minimum);
    if (below.height() >= minimum.height() && below.height() > 0)
        return clampedInto(placed, below, minimum);
    return placed;
}

QMargins frameMargins(const QWidget& window) {
    if (!framed(window))
        return {};
    if (QMargins measured = measuredMargins(window); !measured.isNull()) {
        // Scaled by a fraction, the frame's pixels come rounded to the
        // nearest: counted one more, the frame's last row stays on the screen.
        if (const qreal ratio = window.devicePixelRatioF(); ratio != std::floor(ratio))
            measured += QMargins(0, 0, 1, 1);
        return measured;
    }
    // Not framed yet: the program's other windows have the same frame, or
    // near it.
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && framed(*other))
            if (const QMargins measured = measuredMargins(*other); !measured.isNull())
                return measured;
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {1, title, 1, 1};
}

QRect availableArea(const QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void keepOnScreen(QWidget& window) {
    if (!window.isWindow() || window.isMaximized() || window.isFullScreen())
        return;
    const QMargins margins = frameMargins(window);
    const QRect frame = window.geometry().marginsAdded(margins);
    setFrame(window,
             fittedFrame(frame, availableArea(window), menuBarToAvoid(window),
                         minimumFrame(window, margins)),
             margins);
}

void placeBeside(QWidget& window, const QWidget& owner) {
    const QRect area = availableArea(owner);
    const QRect beside = owner.frameGeometry();
    const QMargins margins = frameMargins(window);
    const QSize size = window.size().grownBy(margins);
    QPoint at(beside.right() + 1, beside.top());
    if (at.x() + size.width() > area.right() + 1)
        at.setX(beside.left() - size.width() >= area.left() ? beside.left() - size.width()
                                                            : beside.right() + 1 - size.width());
    setFrame(
        window,
        fittedFrame(QRect(at, size), area, menuBarToAvoid(window), minimumFrame(window, margins)),
        margins);
}

WindowsKeptOnScreen::WindowsKeptOnScreen() : m_keeper(std::make_unique<ScreenKeeper>()) {
    QCoreApplication::instance()->installEventFilter(m_keeper.get());
}

WindowsKeptOnScreen::~WindowsKeptOnScreen() = default;

} // namespace tavrix::platform
