#include "document/SaveBackups.h"

#include "document/CoreText.h"
#include "document/FileWrite.h"
#include "document/PosixFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// The file's identity, device and inode: what every name of it shares.
std::string identityText(const std::string& fullPath) {
    struct stat info {};
    if (::stat(fullPath.c_str(), &info) != 0)
        return {};
    char text[40];
    std::snprintf(text, sizeof text, "%llx-%llx", static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    return text;
}

// ".NAME.HASH.DEVICE-INODE.backup-": NAME cut short enough for a valid
// name, HASH of the full path and the file's identity telling apart the
// files that names cut short, or a second hard link, would mix up.
std::string stemOf(const std::string& fullPath, const std::string& identity) {
    return "." + posix::baseNameOf(fullPath).substr(0, 150) + "." + pathHash(fullPath) + "." +
           identity + std::string(backupKind);
}

struct Place {
    std::string folder;
    // Names of copies of this very file, as made now and by versions before.
    std::vector<std::string> stems;
};

// Where copies of `target`'s text go, in the order they are tried.
std::vector<Place> placesFor(const std::string& full, const std::string& identity) {
    const std::string base = posix::baseNameOf(full);
    const std::string stem = stemOf(full, identity);
    Place beside{posix::folderOf(full), {stem}};
    // Before, a copy beside the file was named after it alone, cut at 200
    // characters: a name that was cut no longer tells whose copy it is.
    if (base.size() <= 200)
        beside.stems.push_back(posix::hiddenStem(base, backupKind));
    std::vector<Place> places{std::move(beside)};
    if (std::string cache = cacheFolder(); !cache.empty())
        places.push_back(
            {std::move(cache),
             {stem, posix::hiddenStem(base.substr(0, 160) + "." + pathHash(full), backupKind)}});
    return places;
}

} // namespace

namespace backups {

std::string make(const std::string& target, std::string_view bytes, std::string& error) {
    error = coreText("SaveBackups", "no folder for a backup");
    const std::string full = canonical(target);
    for (const Place& place : placesFor(full, identityText(full))) {
        std::string name;
        FileDescriptor file(posix::createUniqueFile(place.folder, place.stems.front(), name));
        if (file.get() < 0) {
            error = std::strerror(errno);
            continue;
        }
        int failure = posix::writeAll(file.get(), bytes);
        if (!failure && ::fsync(file.get()) != 0)
            failure = errno;
        if (!failure)
            failure = file.close();
        if (!failure)
            failure = posix::syncFolder(place.folder);
        if (!failure)
            return name;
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
    const std::string full = canonical(tablePath);
    const std::string identity = identityText(full);
    // A copy made through another hard link of the file carries its name,
    // but the same identity.
    const std::string sameFile = "." + identity + std::string(backupKind);
    const auto belongs = [&](const Place& place, std::string_view stem) {
        return std::find(place.stems.begin(), place.stems.end(), stem) != place.stems.end() ||
               (!identity.empty() && stem.ends_with(sameFile));
    };
    std::vector<LeftBackup> found;
    for (const Place& place : placesFor(full, identity))
        for (std::string& path : posix::filesLeftByGoneProcesses(
                 place.folder, backupKind,
                 [&](std::string_view stem) { return belongs(place, stem); })) {
            struct stat info {};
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
