#include "hid/UdevRule.h"

#include "UdevRuleTemplate.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace tavrix {
namespace {

constexpr std::string_view vendorPlaceholder = "@TAVRIX_UDEV_VENDOR@";
constexpr std::string_view uaccessAction = "TAG+=\"uaccess\"";

std::string withVendor(std::string text, std::uint16_t vendorId) {
    // udev compares the IDs as the kernel writes them in the HID device's
    // name: four upper-case hex digits, without 0x.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", vendorId);
    for (std::size_t at = text.find(vendorPlaceholder); at != std::string::npos;
         at = text.find(vendorPlaceholder, at))
        text.replace(at, vendorPlaceholder.size(), hex);
    return text;
}

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Writes `text` to `path` through a temporary file beside it, renamed over it
// once complete.
std::string writeWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return systemError(temporary);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const std::string error = systemError(temporary);
            ::close(fd);
            ::unlink(temporary.c_str());
            return error;
        }
        done += static_cast<std::size_t>(n);
    }
    // The umask must not take the others' read right: udev reads as root,
    // but the rule is there to be read by whoever looks.
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string error = systemError(temporary);
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string error = systemError(path);
        ::unlink(temporary.c_str());
        return error;
    }
    return {};
}

std::string commandLine(const std::vector<std::string>& argv) {
    std::string line;
    for (const std::string& arg : argv)
        line.append(line.empty() ? "" : " ").append(arg);
    return line;
}

} // namespace

std::string udevRule(std::uint16_t vendorId) {
    return withVendor(udevRuleTemplate, vendorId);
}

std::string udevGroupRule(std::uint16_t vendorId, std::string_view group) {
    // The template's match keys, with the group's access in place of the
    // desk user's: the chips matched stay exactly those the package's rule
    // names.
    const std::string rule = udevRule(vendorId);
    std::string matches;
    for (std::size_t start = 0; start < rule.size();) {
        std::size_t end = rule.find('\n', start);
        if (end == std::string::npos)
            end = rule.size();
        const std::string line = rule.substr(start, end - start);
        if (line.rfind("SUBSYSTEM==", 0) == 0) {
            const std::size_t action = line.find(uaccessAction);
            matches = action == std::string::npos ? line : line.substr(0, action);
        }
        start = end + 1;
    }
    return "# Lets the members of group " + std::string(group) +
           " open Tavrix chips, so that the\n# table editor can download key tables without "
           "root on a bench without a\n# desktop session. Written by tavrix-table udev-rule "
           "--group.\n" +
           matches + "GROUP=\"" + std::string(group) + "\", MODE=\"0660\"\n";
}

bool isGroupName(std::string_view name) {
    if (name.empty() || name.size() > 32)
        return false;
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!lower(name[0]) && name[0] != '_')
        return false;
    for (char c : name)
        if (!lower(c) && !digit(c) && c != '_' && c != '-')
            return false;
    return true;
}

int runCommand(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty())
        return -1;
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ);
    if (started != 0) {
        error = argv[0] + ": " + std::strerror(started);
        return -1;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            error = systemError(argv[0]);
            return -1;
        }
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (code != 0)
        error = "'" + commandLine(argv) + "' ended with status " + std::to_string(code);
    return code;
}

std::vector<std::string> pkexecInstallCommand(const std::string& tool, std::uint16_t vendorId,
                                              const std::string& group) {
    char id[8];
    std::snprintf(id, sizeof id, "0x%04x", vendorId);
    std::vector<std::string> argv{"pkexec", tool, "udev-rule", "--install", "--vendor-id", id};
    if (!group.empty()) {
        argv.push_back("--group");
        argv.push_back(group);
    }
    return argv;
}

std::vector<std::vector<std::string>> udevApplyCommands() {
    return {{"udevadm", "control", "--reload"},
            {"udevadm", "trigger", "--action=change", "--subsystem-match=hidraw"},
            {"udevadm", "settle", "--timeout=10"}};
}

UdevRuleInstall installUdevRule(const std::string& rule, const std::string& dir,
                                const CommandRunner& run) {
    UdevRuleInstall install;
    install.path = dir + "/" + udevRuleFileName;
    install.error = writeWhole(install.path, rule);
    if (!install.error.empty())
        return install;
    install.written = true;
    for (const auto& command : udevApplyCommands()) {
        std::string error;
        if (run(command, error) != 0) {
            install.error = error;
            break;
        }
    }
    return install;
}

} // namespace tavrix
