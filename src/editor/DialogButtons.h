#pragma once

// The buttons the small modal dialogs of the editor share; their frame is
// the one of the key dialogs (tavrixDialogLook.h).

class QDialog;
class QPushButton;

namespace tavrix {

// A 75 x 25 push button captioned and named `name`.
QPushButton* makeDialogButton(QDialog& dialog, const char* name, int left, int top);

} // namespace tavrix
