#include "DialogLook.h"

#include <QDialog>
#include <QPushButton>

namespace tavrix {

void MakeFixedDialog(QDialog& dialog, int width, int height) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFixedSize(width, height);
}

QPushButton* MakeDialogButton(QDialog& dialog, const char* name, int left, int top) {
    auto* button = new QPushButton(QString::fromLatin1(name), &dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, 75, 25);
    return button;
}

} // namespace tavrix
