#pragma once

// The frame the small modal dialogs of the editor share.

class QDialog;
class QPushButton;

namespace tavrix {

// A fixed dialog of the given client size with only a close box.
void MakeFixedDialog(QDialog& dialog, int width, int height);

// A 75 x 25 push button captioned and named `name`.
QPushButton* MakeDialogButton(QDialog& dialog, const char* name, int left, int top);

} // namespace tavrix
