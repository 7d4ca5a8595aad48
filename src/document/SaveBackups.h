#pragma once

// The backup copy an in-place write makes of a file's old text, and finding
// the copies that a write killed half way left behind.
//
// A copy lives beside its file, or, where that folder takes no new files, in
// the user's cache folder, as ".NAME.HASH.DEVICE-INODE.backup-PID-N": NAME
// the file's name cut short, HASH naming its full path so that tables of one
// name in different folders, or of long names alike in their first
// characters, keep apart, and DEVICE-INODE the file itself, so that a copy
// made through one hard link is found through the other. PID is the process
// that made it: a copy whose process still runs belongs to a save under way
// and is nobody's to touch. Copies named as before (".NAME.backup-PID-N"
// beside the file, ".NAME.HASH.backup-PID-N" in the cache) are still found.

#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

struct LeftBackup {
    std::string path;
    long long modifiedSeconds = 0; // when the interrupted save made it
};

// The copies of `tablePath`'s old text that interrupted saves left, oldest
// first; empty when there are none.
std::vector<LeftBackup> findLeftBackups(const std::string& tablePath);

// Writes the copy's text back as the table (as a save does) and removes the
// copy. On failure the copy stays and `error` says why.
bool restoreLeftBackup(const std::string& tablePath, const LeftBackup& backup, std::string& error);

// Removes the copy for good.
void discardLeftBackup(const LeftBackup& backup);

namespace backups {

// A complete copy of `bytes`, synced with its folder, for the file `target`
// (a resolved path): beside it, else in the cache folder. Empty when neither
// takes one; `error` then holds the reason.
std::string make(const std::string& target, std::string_view bytes, std::string& error);

// Removes a copy made by make() and syncs its folder.
void drop(const std::string& backup);

} // namespace backups
} // namespace tavrix
