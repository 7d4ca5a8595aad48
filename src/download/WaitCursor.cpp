/*
 * Pushes the wait cursor on Qt's override stack; each show needs its restore.
 */
#include "download/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavrix {

void WaitCursor::show() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void WaitCursor::restore() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace tavrix
