/*
 * Converts to local time first, so "today" is the user's calendar day and not UTC's.
 */
#include "editor/CopyTime.h"

#include <QLocale>

namespace tavrix {

QString copyTime(const QDateTime& made) {
    const QLocale locale;
    const QDateTime local = made.toLocalTime();
    if (local.date() == QDate::currentDate())
        return locale.toString(local.time(), QLocale::ShortFormat);
    return locale.toString(local, QLocale::ShortFormat);
}

} // namespace tavrix
