#pragma once

// Recovery copies: the unsaved changes of an editor that ends without a
// chance to ask (SIGTERM, SIGHUP, a session ending without interaction),
// kept in the user's state folder and offered by the next editor to start.
//
// A copy is one file per editor process, named "PID-START.recovery" (START
// the process's start time in clock ticks, so that a process ID reused
// after a restart names another file; "PID.recovery" where the system does
// not tell it). The folder is $XDG_STATE_HOME/tavrix (~/.local/state/tavrix
// by default), else the cache folder's tavrix; 0700, each copy 0600. A copy
// is some header lines of "KEY VALUE", ended by an empty line, and then the
// table's text byte for byte as a save would have written it:
//
//   Tavrix Table Editor recovery copy 1
//   path /home/ann/keypad.asm        the table's file, percent-encoded bytes
//   untitled 0                       1: a new table that was never saved
//   type 2 1 0                       chip, matrix and combo as numbers
//   stamp BOOT-ID/START-TICKS        the writing process, see ProcessStamp.h
//   file SIZE SECONDS NANOSECONDS HASH   the file as opened or saved, or "-"
//
// A copy is written to a new file and renamed over the old one, so that a
// copy on disk is always whole.

#include "document/SourceFile.h"
#include "document/TableTypes.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tavrix {

struct RecoveryCopy {
    std::string tablePath;
    bool untitled = false;
    TableType type;
    std::optional<FileIdentity> identity;
    std::string text;
    // A table made from a template and never saved shows a layout that is
    // not written yet: the file its header names, and the layout's bytes.
    std::string layoutFile;
    std::string layoutBytes;
    // Filled in by the reader: the copy's own file, the process that wrote
    // it, and when.
    QString file;
    long long pid = 0;
    QByteArray stamp;
    QDateTime written;
};

// The folders copies are kept in, the first one preferred.
QStringList recoveryFolders();

// Writes `copy` as this process's copy, in place of the one before. On
// failure `error` tells why and the copy before stays.
bool storeRecoveryCopy(const RecoveryCopy& copy, QString& error);
// Removes this process's copy, if any.
void dropOwnRecoveryCopy();

// The copies of processes that have ended, oldest first. Copies still being
// kept by a running editor, and files that are no copies, are passed over;
// so is every copy not in a folder of the user's own with mode 0700, or not a
// file of the user's without access for others.
std::vector<RecoveryCopy> leftRecoveryCopies();
std::optional<RecoveryCopy> readRecoveryCopy(const QString& file);
void deleteRecoveryCopy(const RecoveryCopy& copy);

} // namespace tavrix
