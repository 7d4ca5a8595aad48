#include "document/PosixFile.h"

#include <cstring>
#include <fcntl.h>
#include <functional>

namespace tavrix::posix {

int readAll(int fd, std::string& bytes, std::size_t limit) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0 || bytes.size() > limit)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

std::string fileError(std::string_view verb, const std::string& path, std::string_view reason) {
    std::string text = "Cannot ";
    text.append(verb).append(" \"").append(path).append("\": ");
    text.append(reason);
    return text;
}

std::string fileError(std::string_view verb, const std::string& path, int errorNumber) {
    return fileError(verb, path, std::string_view(std::strerror(errorNumber)));
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

FileIdentity identityOf(const struct stat& info, std::string_view bytes) {
    return {static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
            static_cast<long long>(info.st_mtim.tv_nsec), std::hash<std::string_view>{}(bytes)};
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace tavrix::posix
