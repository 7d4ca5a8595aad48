#pragma once

// Where the main window stands and how large it is: as the user left it,
// grown to show a whole table where the screen has room, and kept whole on
// its screen, title bar included.

#include <QRect>
#include <QSize>

class QMainWindow;

namespace tavrix {

class WindowPlace {
public:
    // `defaultSize` is the client size of a window the user never placed.
    WindowPlace(QMainWindow& window, QSize defaultSize);

    // The size and place the user left last time, where that is still on a
    // screen, and the panels' places; else the default size, centred.
    void restore();
    void save() const;
    // Grows the window towards client size `wanted` where its screen has
    // room. It never shrinks a window the user made larger, and leaves a
    // maximised or full-screen one alone.
    void growTo(QSize wanted);
    // After the window manager framed, moved or resized the window: a frame
    // that hangs off the free area comes back onto it, smaller where it must.
    void frameChanged();
    QRect availableArea() const;

private:
    // The client size the free area has room for, frame included.
    QSize room() const;
    // Makes the window fit the free area and moves it onto it.
    void keepOnScreen();

    QMainWindow& m_window;
    QSize m_defaultSize;
    QSize m_frameSize;
    bool m_fitting = false;
};

} // namespace tavrix
