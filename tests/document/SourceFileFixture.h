#pragma once

// A fresh folder for tests of reading and saving source files, and a way to
// run a check without the superuser's rights.

#include "document/FileWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavrix::test {

namespace fs = std::filesystem;

class SourceFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tavrix-source-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    static std::string readBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void writeBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The names in the folder, so that a left-over temporary shows.
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

// A folder on disk and a cache folder of its own, where backups that cannot
// go next to a file land and the test sees them.
class SourceFileWithCache : public SourceFileOnDisk {
protected:
    void SetUp() override {
        SourceFileOnDisk::SetUp();
        cache = folder.string() + "-cache";
        fs::create_directory(cache);
        fs::permissions(cache, fs::perms::all);
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_CACHE_HOME");
        fs::permissions(cache, fs::perms::all);
        fs::remove_all(cache);
        SourceFileOnDisk::TearDown();
    }
    // Every file left in the cache, however deep.
    std::vector<std::string> cached() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(cache))
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
        return files;
    }

    std::string cache;
};

// Runs `check` in a child process, so that what it changes of the process
// (its user, its limits) stays there; true when the check passed.
inline bool runInChild(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(check() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Runs `check` without the superuser's rights (which ignore a read-only
// folder): in a child that has become "nobody" when the tests run as root.
inline bool runUnprivileged(const std::function<bool()>& check) {
    if (::geteuid() != 0)
        return check();
    return runInChild([&] {
        return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
               check();
    });
}

// Whether saving `lines` wrote the file.
inline bool savedLines(const std::string& path, const std::vector<std::string>& lines,
                       std::string& error, FileIdentity* written = nullptr,
                       const WriteOptions& options = {}) {
    return saveSourceLines(path, lines, error, written, options) == WriteStatus::Written;
}

} // namespace tavrix::test
