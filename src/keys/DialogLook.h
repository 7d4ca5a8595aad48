#pragma once

// What the key dialogs share: their compact font, the fixed dialog frame,
// the OK and Cancel buttons and the placement over the main window.

#include <QDialogButtonBox>
#include <QFont>

class QDialog;
class QWidget;

namespace tavrix {

// The key dialogs' font: the application's a point smaller, and 8 points at
// the least, so that a keyboard of keys stays compact. Their layouts grow
// with whatever font the desktop gives.
QFont smallDialogFont();

// A fixed border with only the close box in the title bar.
void setFixedDialogFlags(QDialog& dialog);

// OK and Cancel in the order of the desktop, OK the default button, named
// `okName` and "Cancel". In the dialog's tab chain the box stands for its OK
// button, whatever the order: a key button that moves the focus on from the
// last key of a sequence lands on OK, so that Enter then closes the dialog
// with what was typed.
class OkCancelButtons : public QDialogButtonBox {
    Q_OBJECT

public:
    OkCancelButtons(QDialog& dialog, const char* okName);

    QPushButton* okButton() const { return button(Ok); }
    QPushButton* cancelButton() const { return button(Cancel); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void standForOk();
};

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
