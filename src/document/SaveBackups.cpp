/*
 * Makes synced backup copies of a file's text, and later finds, restores or removes those whose
 * process has gone. placesFor is the link between the two halves: make() tries its folders in
 * order, and findLeftBackups searches the same folders for the same stems, so both must derive
 * them alike. A restore reads the copy completely, writes the table, and drops the copy only after
 * that write succeeded.
 */
#include "document/SaveBackups.h"

#include "document/CoreText.h"
#include "document/FileWrite.h"
#include "document/PosixFile.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tavrix {
namespace {

using posix::FileDescriptor;

constexpr std::string_view backupKind = ".backup-";

// The user's cache folder for backups, made when missing; empty when there
// is none.
std::string cacheFolder() {
    std::string folder;
    // Only an absolute path is taken; an unset, empty or relative value falls through to HOME.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        folder = cache;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        folder = std::string(home) + "/.cache";
    else
        return {};
    ::mkdir(folder.c_str(), 0700);
    folder += "/tavrix";
    // EEXIST is the normal case after the first backup. The result of making the parent is not
    // needed, since this call fails if the parent is missing.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    return folder;
}

// The full path of an existing file, links resolved; the path itself when
// it cannot be resolved.
std::string canonical(const std::string& path) {
    char resolved[PATH_MAX];
    // Resolving links lets a table opened through a link find the copies made for its real path.
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// FNV-1a of the full path: stable across runs and builds, unlike std::hash.
std::string pathHash(const std::string& fullPath) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : fullPath) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    static const char digits[] = "0123456789abcdef";
    // Filled from the right, lowest four bits first, so leading zeros stay and the text always has
    // 16 digits.
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = digits[hash & 15];
    return text;
}

struct Place {
    std::string folder;
    std::string stem;
};

// Where copies of `target`'s text go, in the order they are tried.
std::vector<Place> placesFor(const std::string& target) {
    const std::string full = canonical(target);
    const std::string base = posix::baseNameOf(full);
    // The file's own folder comes first; the cache folder is only tried when that one fails.
    std::vector<Place> places{{posix::folderOf(full), posix::hiddenStem(base, backupKind)}};
    // The cache folder is shared by tables from many folders, so the hash keeps equal names apart.
    // The name is cut to 160 bytes so that 160 + 1 + 16 = 177 stays under hiddenStem's cut at 200,
    // which would otherwise take off the hash.
    if (std::string cache = cacheFolder(); !cache.empty())
        places.push_back({std::move(cache),
                          posix::hiddenStem(base.substr(0, 160) + "." + pathHash(full), backupKind)});
    return places;
}

} // namespace

namespace backups {

std::string make(const std::string& target, std::string_view bytes, std::string& error) {
    error = coreText("SaveBackups", "no folder for a backup");
    for (const Place& place : placesFor(target)) {
        std::string name;
        FileDescriptor file(posix::createUniqueFile(place.folder, place.stem, name));
        if (file.get() < 0) {
            error = std::strerror(errno);
            continue;
        }
        // Each step runs only if those before it succeeded: the bytes reach the disk first, then
        // the close is checked, then the folder entry is synced. A name is returned only when all
        // of it held.
        int failure = posix::writeAll(file.get(), bytes);
        if (!failure && ::fsync(file.get()) != 0)
            failure = errno;
        if (!failure)
            failure = file.close();
        if (!failure)
            failure = posix::syncFolder(place.folder);
        if (!failure)
            return name;
        // A copy that failed at any step is removed, so that it is not later offered as a complete
        // one, and the next place is tried.
        error = std::strerror(failure);
        ::unlink(name.c_str());
    }
    return {};
}

void drop(const std::string& backup) {
    ::unlink(backup.c_str());
    posix::syncFolder(posix::folderOf(backup));
}

} // namespace backups

std::vector<LeftBackup> findLeftBackups(const std::string& tablePath) {
    std::vector<LeftBackup> found;
    for (const Place& place : placesFor(tablePath))
        for (std::string& path : posix::filesLeftByGoneProcesses(place.folder, place.stem)) {
            struct stat info {};
            // A copy that vanished since the listing is left out.
            if (::stat(path.c_str(), &info) == 0)
                found.push_back({std::move(path), static_cast<long long>(info.st_mtim.tv_sec)});
        }
    return found;
}

bool restoreLeftBackup(const std::string& tablePath, const LeftBackup& backup,
                       std::string& error) {
    // Cut short, or a FIFO's endless stream, the copy would put a torn text
    // over the table.
    std::string bytes;
    if (!posix::readRegularFile(backup.path, maxSourceSize, tooLargeForASource, bytes, error))
        return false;
    if (writeFileBytes(tablePath, bytes, error) != WriteStatus::Written)
        return false;
    // Must come after the write: until the table is written, the copy may be the only whole text.
    discardLeftBackup(backup);
    return true;
}

void discardLeftBackup(const LeftBackup& backup) {
    backups::drop(backup.path);
}

} // namespace tavrix
