#include "editor/RecoveryCopy.h"

#include "document/PosixFile.h"
#include "layout/KeyLayout.h"
#include "platform/ProcessStamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix {

namespace {

constexpr char firstLine[] = "Tavrix Table Editor recovery copy 1";
constexpr char suffix[] = ".recovery";
// Room for the header lines beside the largest table text, and for the
// largest layout a template may bring, each byte percent-encoded as three.
constexpr std::size_t maxCopySize = static_cast<std::size_t>(maxSourceSize) +
                                    3 * static_cast<std::size_t>(maxLayoutFileSize) + 64 * 1024;

QString baseFolder(const char* variable, const char* underHome) {
    // The XDG rules take an absolute path only.
    const QByteArray set = qgetenv(variable);
    if (set.startsWith('/'))
        return QFile::decodeName(set);
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(underHome);
}

QString ownStamp() {
    return QString::fromLatin1(platform::processStamp(::getpid()));
}

// "PID-START.recovery"; without a start time "PID.recovery".
QString ownName() {
    static const QString name = [] {
        const QString stamp = ownStamp();
        const qsizetype slash = stamp.lastIndexOf(QLatin1Char('/'));
        QString name = QString::number(::getpid());
        if (slash >= 0)
            name += QLatin1Char('-') + stamp.mid(slash + 1);
        return name + QLatin1String(suffix);
    }();
    return name;
}

// Makes `folder` with its missing parents, each 0700 as the XDG rules ask;
// true when it is then a folder of this user's that no one else may enter.
// A folder we find open to others is closed, one that is a symbolic link or
// someone else's is not used.
bool makePrivateFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0700);
    ::mkdir(path.constData(), 0700);
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

std::string percentEncoded(const std::string& bytes) {
    return QByteArray::fromStdString(bytes).toPercentEncoding("/").toStdString();
}

std::string headerOf(const RecoveryCopy& copy) {
    std::string header = std::string(firstLine) + '\n';
    header += "path " + percentEncoded(copy.tablePath) + '\n';
    header += std::string("untitled ") + (copy.untitled ? "1" : "0") + '\n';
    header += "type " + std::to_string(copy.type.chip) + ' ' + std::to_string(copy.type.matrix) +
              ' ' + (copy.type.combo ? "1" : "0") + '\n';
    header += "stamp " + ownStamp().toStdString() + '\n';
    if (const std::optional<FileIdentity>& id = copy.identity)
        header += "file " + std::to_string(id->size) + ' ' + std::to_string(id->modifiedSeconds) +
                  ' ' + std::to_string(id->modifiedNanoseconds) + ' ' + std::to_string(id->hash) +
                  '\n';
    else
        header += "file -\n";
    if (!copy.layoutFile.empty())
        header += "layout " + percentEncoded(copy.layoutFile) + ' ' +
                  percentEncoded(copy.layoutBytes) + '\n';
    return header + '\n';
}

// Reads the header lines into `copy`; false when one is missing or wrong.
bool parseHeader(const QList<QByteArray>& lines, RecoveryCopy& copy) {
    if (lines.value(0) != firstLine)
        return false;
    int found = 0;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        const QList<QByteArray> parts = value.split(' ');
        bool ok = true;
        if (key == "path") {
            copy.tablePath = QByteArray::fromPercentEncoding(value).toStdString();
            ok = !copy.tablePath.empty();
        } else if (key == "untitled") {
            copy.untitled = value == "1";
        } else if (key == "type") {
            if (parts.size() != 3)
                return false;
            const int chip = parts[0].toInt(&ok);
            const int matrix = ok ? parts[1].toInt(&ok) : 0;
            ok = ok && chip >= 0 && chip < chipCount && matrix >= 0 && matrix < matrixCount;
            if (ok)
                copy.type = {static_cast<Chip>(chip), static_cast<Matrix>(matrix), parts[2] == "1"};
            ok = ok && typeExists(copy.type) && (!copy.type.combo || comboAllowed(copy.type));
        } else if (key == "stamp") {
            copy.stamp = value;
        } else if (key == "file") {
            if (value != "-") {
                FileIdentity id;
                bool each[4] = {};
                if (parts.size() != 4)
                    return false;
                id.size = parts[0].toLongLong(&each[0]);
                id.modifiedSeconds = parts[1].toLongLong(&each[1]);
                id.modifiedNanoseconds = parts[2].toLongLong(&each[2]);
                id.hash = static_cast<std::size_t>(parts[3].toULongLong(&each[3]));
                ok = each[0] && each[1] && each[2] && each[3];
                copy.identity = id;
            }
        } else if (key == "layout") {
            // Beside the lines every copy has; a copy without it is whole.
            if (parts.size() != 2 || parts[0].isEmpty())
                return false;
            copy.layoutFile = QByteArray::fromPercentEncoding(parts[0]).toStdString();
            copy.layoutBytes = QByteArray::fromPercentEncoding(parts[1]).toStdString();
            continue;
        } else {
            continue; // a later version's line
        }
        if (!ok)
            return false;
        ++found;
    }
    return found == 5;
}

// The process ID a file name of a copy, or of a copy being written, begins
// with; 0 for any other file.
long long pidOfName(const QString& name, bool& beingWritten) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)(-\\d+)?\\.recovery(\\.new)?$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return 0;
    beingWritten = match.hasCaptured(3);
    return match.captured(1).toLongLong();
}

} // namespace

QStringList recoveryFolders() {
    const QString state = baseFolder("XDG_STATE_HOME", ".local/state") + QStringLiteral("/tavrix");
    const QString cache = baseFolder("XDG_CACHE_HOME", ".cache") + QStringLiteral("/tavrix");
    return state == cache ? QStringList{state} : QStringList{state, cache};
}

bool storeRecoveryCopy(const RecoveryCopy& copy, QString& error) {
    const std::string bytes = headerOf(copy) + copy.text;
    error = QCoreApplication::translate("RecoveryCopy", "no folder for it can be made");
    for (const QString& folder : recoveryFolders()) {
        if (!makePrivateFolder(folder)) {
            error = QCoreApplication::translate("RecoveryCopy",
                                                "no private folder can be made at \"%1\"")
                        .arg(folder);
            continue;
        }
        const std::string target =
            QFile::encodeName(folder + QLatin1Char('/') + ownName()).toStdString();
        const std::string fresh = target + ".new";
        // A file of that name is one a write of this process, or of an ended
        // one with the same ID, did not finish.
        ::unlink(fresh.c_str());
        posix::FileDescriptor fd(
            ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        int failed = fd.get() < 0 ? errno : posix::writeAll(fd.get(), bytes);
        if (!failed && ::fsync(fd.get()) != 0)
            failed = errno;
        if (fd.get() >= 0 && !failed)
            failed = fd.close();
        if (!failed && ::rename(fresh.c_str(), target.c_str()) != 0)
            failed = errno;
        if (failed) {
            ::unlink(fresh.c_str());
            error = QString::fromLocal8Bit(std::strerror(failed));
            continue;
        }
        posix::syncFolder(posix::folderOf(target));
        // A copy written to the other folder before is out of date now.
        for (const QString& other : recoveryFolders())
            if (other != folder)
                QFile::remove(other + QLatin1Char('/') + ownName());
        return true;
    }
    return false;
}

void dropOwnRecoveryCopy() {
    for (const QString& folder : recoveryFolders())
        QFile::remove(folder + QLatin1Char('/') + ownName());
}

std::optional<RecoveryCopy> readRecoveryCopy(const QString& file) {
    const QByteArray path = QFile::encodeName(file);
    // Not blocked by a FIFO put in place of a copy; fstat then refuses it.
    posix::FileDescriptor fd(
        ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    // A copy is this user's own and private: one another user could have
    // written, or read, is not trusted with the path a save would write.
    struct stat info;
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return std::nullopt;
    std::string bytes;
    if (posix::readAll(fd.get(), bytes, maxCopySize) != 0 || bytes.size() > maxCopySize)
        return std::nullopt;
    const std::size_t end = bytes.find("\n\n");
    if (end == std::string::npos)
        return std::nullopt;
    RecoveryCopy copy;
    if (!parseHeader(QByteArray::fromStdString(bytes.substr(0, end)).split('\n'), copy))
        return std::nullopt;
    copy.text = bytes.substr(end + 2);
    copy.file = file;
    bool beingWritten = false;
    copy.pid = pidOfName(QFileInfo(file).fileName(), beingWritten);
    copy.written = QFileInfo(file).lastModified();
    return copy;
}

std::vector<RecoveryCopy> leftRecoveryCopies() {
    std::vector<RecoveryCopy> copies;
    const QString own = ownName();
    for (const QString& folder : recoveryFolders()) {
        // Copies in a folder others may write could be anyone's.
        struct stat info;
        if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
            continue;
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
        for (const QFileInfo& entry : entries) {
            bool beingWritten = false;
            const long long pid = pidOfName(entry.fileName(), beingWritten);
            if (pid == 0 || entry.fileName() == own)
                continue;
            if (beingWritten) {
                // Half a copy whose writer has gone is of no use to anyone.
                if (!platform::processRunning(pid, {}))
                    QFile::remove(entry.filePath());
                continue;
            }
            std::optional<RecoveryCopy> copy = readRecoveryCopy(entry.filePath());
            if (copy && !platform::processRunning(pid, copy->stamp))
                copies.push_back(std::move(*copy));
        }
    }
    std::stable_sort(
        copies.begin(), copies.end(),
        [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.written < b.written; });
    return copies;
}

void deleteRecoveryCopy(const RecoveryCopy& copy) {
    QFile::remove(copy.file);
}

} // namespace tavrix
