#pragma once

// The buttons the small modal dialogs of the editor share; their frame is
// the one of the key dialogs (keys/DialogLook.h).

class QDialog;
class QObject;
class QPushButton;
class QString;

#include <QList>

namespace tavrix {

// A push button named `name` and captioned `caption` (translated by the
// caller), at least 75 x 25 as drawn, more where its text needs it.
QPushButton* makeDialogButton(QDialog& dialog, const char* name, const QString& caption);

// Lays out a small dialog from its content, top to bottom: `rows` (each a
// widget or a layout), then the OK and Cancel buttons side by side. The
// dialog takes the size its content needs, so a larger font never cuts a
// text, and keeps it.
void layOutDialog(QDialog& dialog, const QList<QObject*>& rows, QPushButton* ok,
                  QPushButton* cancel);

} // namespace tavrix
