#include "editor/DialogButtons.h"

#include <QDialog>
#include <QPushButton>

namespace tavrix {

QPushButton* makeDialogButton(QDialog& dialog, const char* name, int left, int top) {
    auto* button = new QPushButton(QString::fromLatin1(name), &dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, 75, 25);
    return button;
}

} // namespace tavrix
