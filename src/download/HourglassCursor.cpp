#include "HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavrix {

void THourglassCursor::Show() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void THourglassCursor::Restore() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace tavrix
