#pragma once

// Small helpers over the POSIX file calls that reading and saving a source
// file share. Every function answers 0 or the errno of the call that failed.

#include "document/SourceFile.h"

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavrix::posix {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    int get() const { return fd; }
    // Closes now; answers 0 or the errno of a failed close.
    int close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

// Reads to the end, or to `limit` bytes and one more: a file that grows
// while it is read cannot flood memory.
int readAll(int fd, std::string& bytes, std::size_t limit);

// Why a file of `size` bytes is too large to read, for readRegularFile;
// nullopt stands for a file that grew past the limit while it was read.
using TooLarge = std::string (*)(std::optional<long long> size);

// Reads the whole of `path`, which must be a regular file of at most `limit`
// bytes. A FIFO or a device would block the read or never end it, a huge file
// would only fill memory: both are refused before a byte is read, looked at
// before the file is opened and again once it is open, in case the path was
// swapped in between. The file is read under a shared lock, so that a write
// into it under way (see FileWrite.h) is waited for. On failure `error` says why, `Cannot read "PATH": ...`;
// `status` gets the open file's status.
bool readRegularFile(const std::string& path, long long limit, TooLarge tooLarge,
                     std::string& bytes, std::string& error, struct stat* status = nullptr);

// Writes every byte from the descriptor's position on.
int writeAll(int fd, std::string_view bytes);

// `Cannot <verb> "<path>": <reason>`.
std::string fileError(std::string_view verb, const std::string& path, std::string_view reason);
std::string fileError(std::string_view verb, const std::string& path, int errorNumber);

// The folder part of `path`: "." without a slash, "/" at the root.
std::string folderOf(const std::string& path);
std::string baseNameOf(const std::string& path);

// The identity of a file whose status is `info` and whose text is `bytes`.
FileIdentity identityOf(const struct stat& info, std::string_view bytes);

// Syncs the folder, so that a rename, a new file or a removal in it lasts.
int syncFolder(const std::string& folder);

// The file a write really changes, as a full path without links: each
// symbolic link on the way is followed to what it names, so that the link
// itself survives; a link whose target names nothing yet is answered as the
// link. A link in a sticky folder that others may write is followed only
// when it is the user's or the folder owner's, as the kernel's protection
// would have it, however the system is set: `refusal` then says why, and so
// for a loop of links.
std::string resolveTarget(const std::string& path, std::string& refusal);

// The start of the hidden names made for the file `base` in its folder:
// ".BASE<kind>" (the base shortened so that names stay valid), followed by
// "PID-N" of the process that made one.
std::string hiddenStem(const std::string& base, std::string_view kind);

// Creates a new, private (0600) file `folder/<stem>PID-N` for writing and
// answers its descriptor (-1 and errno on failure) and its name.
int createUniqueFile(const std::string& folder, const std::string& stem, std::string& name);

// Whether process `pid` has ended: it does not exist, or it is a zombie that
// only waits for its parent to take note.
bool processGone(long long pid);

// The files `folder/<stem>PID-N` whose process PID no longer runs, as full
// paths, oldest first: what a process killed half way through left.
std::vector<std::string> filesLeftByGoneProcesses(const std::string& folder,
                                                  const std::string& stem);
// The same for every stem ending in `kind` ("<stem>" is the name up to and
// with its last `kind`) that `belongs` takes.
std::vector<std::string>
filesLeftByGoneProcesses(const std::string& folder, std::string_view kind,
                         const std::function<bool(std::string_view stem)>& belongs);

} // namespace tavrix::posix
