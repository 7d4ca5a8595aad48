#pragma once

// Small helpers over the POSIX file calls that reading and saving a source
// file share. Every function answers 0 or the errno of the call that failed.

#include "document/SourceFile.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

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

// Syncs the folder, so that a rename or a removal in it lasts; a folder
// that cannot be synced is left as it is.
void syncFolder(const std::string& folder);

} // namespace tavrix::posix
