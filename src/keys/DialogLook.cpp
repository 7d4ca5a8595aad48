#include "keys/DialogLook.h"

#include <QApplication>

#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tavrix {

QFont smallDialogFont() {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(8.0, font.pointSizeF() - 1));
    return font;
}

void setFixedDialogFlags(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

OkCancelButtons::OkCancelButtons(QDialog& dialog, const char* okName)
    : QDialogButtonBox(Ok | Cancel, &dialog) {
    setObjectName(QStringLiteral("buttons"));
    okButton()->setObjectName(QString::fromLatin1(okName));
    cancelButton()->setObjectName(QStringLiteral("Cancel"));
    okButton()->setDefault(true);
    setFocusPolicy(Qt::TabFocus);
    // A tab stop of its own, standing for OK, so a reader needs a name for it.
    setAccessibleName(tr("OK or Cancel"));
    standForOk();
}

void OkCancelButtons::changeEvent(QEvent* event) {
    QDialogButtonBox::changeEvent(event);
    // A new style lays the buttons out again and makes the first of them,
    // Cancel in some desktops' order, the one the box stands for.
    standForOk();
}

void OkCancelButtons::standForOk() {
    if (focusProxy() != okButton())
        setFocusProxy(okButton());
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

namespace {

// Where the key is on the screen, in global coordinates; empty when it is
// not shown.
QRect keyOnScreen(const QWidget& key) {
    QGraphicsProxyWidget* proxy = key.graphicsProxyWidget();
    if (!proxy)
        return key.isVisible() ? QRect(key.mapToGlobal(QPoint(0, 0)), key.size()) : QRect();
    if (!proxy->scene())
        return {};
    for (QGraphicsView* view : proxy->scene()->views()) {
        if (!view->isVisible())
            continue;
        const QRect inView = view->mapFromScene(proxy->sceneBoundingRect()).boundingRect();
        return QRect(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    return {};
}

} // namespace

QWidget* windowOfKey(const QWidget& key) {
    if (QGraphicsProxyWidget* proxy = key.graphicsProxyWidget(); proxy && proxy->scene())
        for (QGraphicsView* view : proxy->scene()->views())
            return view->window();
    return key.window();
}

void placeOverKey(QDialog& dialog, const QWidget& key) {
    const QRect rect = keyOnScreen(key);
    QScreen* screen = rect.isEmpty() ? nullptr : QGuiApplication::screenAt(rect.center());
    if (!screen) {
        centreOverMainWindow(dialog);
        return;
    }
    const QRect room = screen->availableGeometry();
    const QSize size = dialog.frameGeometry().size().expandedTo(dialog.sizeHint());
    int top = rect.bottom() + 4;
    if (top + size.height() > room.bottom())
        top = rect.top() - 4 - size.height();
    const int left = rect.center().x() - size.width() / 2;
    dialog.move(std::clamp(left, room.left(), std::max(room.left(), room.right() - size.width())),
                std::clamp(top, room.top(), std::max(room.top(), room.bottom() - size.height())));
}

} // namespace tavrix
