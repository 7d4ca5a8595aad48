#pragma once

// Every window of the program stands whole in the free area of its screen,
// frame and title bar included, and off the main window's menu bar where
// there is room below it: a window the user cannot take by its title bar, or
// whose buttons hang off the screen, cannot be used.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <memory>

class QObject;
class QWidget;

namespace tavrix::platform {

// Where a window's frame `frame` goes in the free area `area`: made no larger
// than the area (nor smaller than `minimum`, a frame size) and moved no
// further than it must to be inside it. Where the frame would cover `avoid`
// (a menu bar) and the area below it has room for the frame's minimum, it
// goes below, made lower where it must.
QRect fittedFrame(QRect frame, QRect area, QRect avoid = {}, QSize minimum = {});

// The room the window manager's frame takes around the window: measured once
// it is framed; before that, the frame of another framed window of the
// program, else the style's title bar.
QMargins frameMargins(const QWidget& window);

// The free area of the screen the window is on, or will be shown on.
QRect availableArea(const QWidget& window);

// Fits the window, frame included, into its screen's free area and off the
// main window's menu bar. A maximised or full-screen window is left alone.
void keepOnScreen(QWidget& window);

// Puts `window` beside `owner`'s frame, right of it where the screen has
// room, else left of it, else over its right part below the menu bar; the
// window's top stands level with the owner's.
void placeBeside(QWidget& window, const QWidget& owner);

// While one lives, every window and dialog of the program is fitted when it
// is shown and again once the window manager has framed it. Made after the
// application.
class WindowsKeptOnScreen {
public:
    WindowsKeptOnScreen();
    ~WindowsKeptOnScreen();
    WindowsKeptOnScreen(const WindowsKeptOnScreen&) = delete;
    WindowsKeptOnScreen& operator=(const WindowsKeptOnScreen&) = delete;

private:
    std::unique_ptr<QObject> m_keeper;
};

} // namespace tavrix::platform
