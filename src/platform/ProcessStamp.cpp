#include "platform/ProcessStamp.h"

#include "document/PosixFile.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace tavrix::platform {

namespace {

QByteArray readSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
}

// Field 22 of /proc/PID/stat, the start time in clock ticks since boot. The
// command name (field 2) is in parentheses and may itself hold spaces and
// parentheses, so the fields are counted from the last ')'.
QByteArray startTicks(long long pid) {
    const QByteArray stat = readSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return {};
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    // The fields after the name start at 3: state is fields[0], start time
    // (22) is fields[19].
    return fields.size() > 19 ? fields[19] : QByteArray();
}

} // namespace

QByteArray processStamp(long long pid) {
    const QByteArray boot =
        readSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed();
    const QByteArray start = startTicks(pid);
    if (boot.isEmpty() || start.isEmpty())
        return {};
    return boot + '/' + start;
}

bool processRunning(long long pid, const QByteArray& stamp) {
    if (posix::processGone(pid))
        return false;
    if (stamp.isEmpty())
        return true;
    const QByteArray now = processStamp(pid);
    return now.isEmpty() || now == stamp;
}

} // namespace tavrix::platform
