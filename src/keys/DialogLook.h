#pragma once

// What the small fixed dialogs share: the 8-point font their places are
// measured in, the fixed dialog frame and the placement over the main window.

#include <QFont>

class QDialog;
class QWidget;

namespace tavrix {

// The key dialogs' font: the application's a point smaller, and 8 points at
// the least, the size their controls are placed for.
QFont smallDialogFont();

// A fixed border with only the close box in the title bar.
void setFixedDialogFlags(QDialog& dialog);
// The same, and the client area fixed at `width` x `height`.
void setFixedDialogFrame(QDialog& dialog, int width, int height);

// The key dialogs place their controls for an 8-point font at 96 dpi. With a
// larger font or more dots per inch, the dialog and every control's place and
// size grow by as much as the text does, so that the drawing keeps its
// proportions and no text is cut. Call once all controls exist.
void fitToText(QDialog& dialog);

// Centres the dialog over the top window of its owner chain (the main window),
// also when the owner sits in another dialog.
void centreOverMainWindow(QDialog& dialog);

// The window a key sits in on the screen: for a key drawn on a graphics
// scene, the window of the view that shows the scene, not the key's own
// hidden one.
QWidget* windowOfKey(const QWidget& key);
// Places the dialog on the screen next to the key it was opened for, below
// it where the screen has room, else above; whole on the key's screen. A key
// not on the screen leaves the dialog centred over the main window.
void placeOverKey(QDialog& dialog, const QWidget& key);

} // namespace tavrix
