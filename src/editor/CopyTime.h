#pragma once

// When a copy kept aside was made, as the questions about it say it.

#include <QDateTime>
#include <QString>

namespace tavrix {

// The locale's short time for a copy of today ("14:02"), its short date
// and time for an older one.
QString copyTime(const QDateTime& made);

} // namespace tavrix
