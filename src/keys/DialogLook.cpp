#include "keys/DialogLook.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace tavrix {

QFont formFont() {
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

void setFixedDialogFrame(QDialog& dialog, int width, int height) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(width, height);
}

void centreOverMainWindow(QDialog& dialog) {
    // A dialog's owner may be a key button inside another dialog; the chain of
    // owners ends at the main window, which every dialog is centred over.
    QWidget* top = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    while (top && top->parentWidget())
        top = top->parentWidget()->window();
    if (!top || !top->isVisible())
        return;
    const QPoint centre = top->geometry().center();
    dialog.move(centre.x() - dialog.width() / 2, centre.y() - dialog.height() / 2);
}

} // namespace tavrix
