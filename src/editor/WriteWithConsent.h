#pragma once

// A save that the writer refuses for want of a backup goes ahead only when
// the user agrees to it.

#include "document/FileWrite.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace tavrix {

// One write of a table, with the options given.
using TableWrite = std::function<WriteStatus(const WriteOptions&, std::string& error)>;

// Runs `write`, the save of a table into `path`. Where the file can only be
// written in place and no backup of its old text can be made, asks the user
// and, with their leave, runs it again without one. NoBackup when the user
// said no; `error` holds the reason of a failure.
WriteStatus writeWithConsent(QWidget* parent, const QString& path, const TableWrite& write,
                             std::string& error);

} // namespace tavrix
