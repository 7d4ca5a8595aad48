#include "tool/log/ChipLog.h"

#include "document/CoreText.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tavrix {
namespace {

std::string systemError(int error) {
    return std::strerror(error);
}

} // namespace

std::unique_ptr<ChipLog> ChipLog::open(const std::string& path, std::string& error) {
    // Not blocking: a FIFO named as the log would otherwise hold the bench
    // until something reads it.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = fillArguments(coreText("ChipLog", "cannot open the log \"%1\": %2"),
                              {path, systemError(errno)});
        return nullptr;
    }
    struct stat status {};
    // Checked again on what was opened: the name may have been taken by
    // something else since the caller looked.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = fillArguments(coreText("ChipLog", "%1: not a regular file"), {path});
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<ChipLog> log(new ChipLog(fd, path));
    // Benches started together on a new log would each see it empty: the
    // heading is written under the lock, by whoever finds it empty then.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    const bool empty = fstat(fd, &status) == 0 && status.st_size == 0;
    const bool headed = !empty || log->writeLine(std::string(chipLogHeading) + "\n", error);
    ::flock(fd, LOCK_UN);
    return headed ? std::move(log) : nullptr;
}

ChipLog::~ChipLog() {
    ::close(fd);
}

bool ChipLog::append(const ChipLogRow& row, std::string& error) {
    // The order of the fields follows chipLogHeading; the two must change together.
    const std::string line = csvField(row.time) + ',' + csvField(row.node) + ',' +
                             csvField(row.serialNumber) + ',' + csvField(row.tableFile) + ',' +
                             csvField(row.imageHash) + ',' + (row.ok ? "ok" : "failed") + ',' +
                             csvField(row.reason) + '\n';
    return writeLine(line, error);
}

bool ChipLog::writeLine(const std::string& line, std::string& error) {
    // The size before this line is where a partial line gets cut: with 500 bytes in the file and
    // 40 of 90 written, it goes back to 500.
    struct stat before {};
    if (fstat(fd, &before) != 0) {
        error = fillArguments(coreText("ChipLog", "cannot write to the log \"%1\": %2"),
                              {m_path, systemError(errno)});
        return false;
    }
    std::size_t written = 0;
    int failure = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write() that returns 0 sets no errno, so a full disk stands in as the reason.
            failure = n < 0 ? errno : ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (failure == 0 && fdatasync(fd) != 0)
        failure = errno;
    if (failure == 0)
        return true;
    // A part of a row would run into the next one; the file ends where it did.
    if (written > 0 && written < line.size()) {
        [[maybe_unused]] const int cut = ftruncate(fd, before.st_size);
    }
    error = fillArguments(coreText("ChipLog", "cannot write to the log \"%1\": %2"),
                          {m_path, systemError(failure)});
    return false;
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    // The text 5" kit, for instance, becomes "5"" kit".
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string logTimeNow() {
    const QDateTime now = QDateTime::currentDateTime();
    // Qt::ISODate prints no offset for a plain local time; the conversion to a fixed offset makes
    // it appear.
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

std::string imageHash(const TableImage& image, int length) {
    // A negative length hashes no bytes, and one beyond the image stops at its end.
    const int bytes = std::clamp(length, 0, static_cast<int>(image.size()));
    const QByteArray data(reinterpret_cast<const char*>(image.data()), bytes);
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace tavrix
