/*
 * Tries the write with default options first, and asks the user only when that returns NoBackup.
 * Consent leads to a second call with withoutBackup set, whose status and error then become the
 * result.
 */
#include "editor/WriteWithConsent.h"

#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tavrix {

namespace {

// The reason inside the writer's "... no backup copy of its old text can be
// made (REASON)"; the whole text where it reads otherwise.
QString noBackupReason(const std::string& error) {
    // The last occurrence counts, so the same words earlier in the text, say in a file name, do
    // not mislead the search.
    const std::string marker = " can be made (";
    const std::size_t at = error.rfind(marker);
    // The npos test comes first, so back() is never called on an empty text.
    if (at == std::string::npos || error.back() != ')')
        return platform::fromCoreText(error);
    const std::size_t from = at + marker.size();
    // The length leaves out the closing parenthesis: "can be made (disk full)" gives "disk full".
    return platform::fromCoreText(error.substr(from, error.size() - 1 - from));
}

} // namespace

WriteStatus writeWithConsent(QWidget* parent, const QString& path, const TableWrite& write,
                             std::string& error) {
    const WriteStatus status = write({}, error);
    if (status != WriteStatus::NoBackup)
        return status;
    const QString text =
        QCoreApplication::translate("WriteWithConsent",
                                    "No backup copy of \"%1\" can be made (%2). Save into the "
                                    "file without a backup?")
            .arg(QFileInfo(path).fileName(), noBackupReason(error));
    if (!platform::messageBoxes().confirm(parent, platform::applicationTitle(), text,
                                          platform::Icon::Warning,
                                          QCoreApplication::translate("WriteWithConsent", "Save")))
        return WriteStatus::NoBackup;
    return write({.withoutBackup = true}, error);
}

} // namespace tavrix
