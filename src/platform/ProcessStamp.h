#pragma once

// Tells a running process from one that has ended, although its ID may have
// been given to another since: the ID alone says little after a restart.

#include <QByteArray>

namespace tavrix::platform {

// Which boot of the machine, and when in it, process `pid` started:
// "BOOT-ID/START-TICKS". Empty where the system does not tell (no /proc),
// and for a process that does not exist.
QByteArray processStamp(long long pid);

// Whether process `pid`, which had `stamp` when it was seen, still runs.
// A process of another user counts, a zombie does not; an ID now held by another process, one
// started in another boot or later, does not. Without a stamp to compare,
// the ID alone decides.
bool processRunning(long long pid, const QByteArray& stamp);

} // namespace tavrix::platform
