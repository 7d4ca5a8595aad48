/*
 * Sets Qt's override cursor, which stacks, so each show needs its own restore.
 */
#include "download/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavrix {

void HourglassCursor::show() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void HourglassCursor::restore() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace tavrix
