// udev-rule: the rule the build installs, for the vendor ID in force, so that
// a machine is set up for chips of any maker without building the program;
// with --install put in place and applied, through pkexec when not root.

#include "document/CoreText.h"
#include "hid/UdevRule.h"
#include "tool/TableToolChips.h"
#include "tool/TableToolCommon.h"
#include "tool/TableToolDownload.h"

#include <grp.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

namespace tavrix {
namespace {

// pkexec's own statuses: the user dismissed the dialog or was refused.
constexpr int pkexecDismissed = 126;
constexpr int pkexecNotAuthorized = 127;

std::string ownPath() {
    std::vector<char> path(4096);
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return n > 0 ? std::string(path.data(), static_cast<std::size_t>(n)) : std::string();
}

bool groupExists(const std::string& name) {
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(16384);
    return getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) == 0 && found;
}

// A user asks polkit for root and this same program does the rest.
int installAsRoot(const ToolOptions& options, const VendorIdChoice& vendor) {
    const std::string self = ownPath();
    std::string error;
    const int status =
        self.empty()
            ? -1
            : runCommand(pkexecInstallCommand(self, vendor.id, options.group.value_or("")), error);
    if (status == -1) {
        printToolError(coreText("TableTool", "installing the rule needs root: run it with sudo, "
                                             "or install pkexec (polkit)"));
        return exitUsage;
    }
    if (status == pkexecDismissed || status == pkexecNotAuthorized) {
        printToolError(coreText("TableTool", "the rule was not installed: the administrator's "
                                             "password was not given"));
        return exitReportFailed;
    }
    return status;
}

} // namespace

int runUdevRule(const ToolOptions& options, const VendorIdChoice& vendor) {
    // The name goes into the rule between quotes: nothing else may.
    if (options.group && !isGroupName(*options.group)) {
        printToolError(fillArguments(
            coreText("TableTool", "'%1' is no group name: lower-case letters, digits, '_' and "
                                  "'-', a letter or '_' first, at most 32"),
            {*options.group}));
        return exitUsage;
    }
    const std::string rule =
        options.group ? udevGroupRule(vendor.id, *options.group) : udevRule(vendor.id);
    if (!options.install) {
        std::cout << rule;
        return exitOk;
    }
    if (geteuid() != 0)
        return installAsRoot(options, vendor);
    // udev would leave the node to root without a word.
    if (options.group && !groupExists(*options.group)) {
        printToolError(fillArguments(coreText("TableTool", "there is no group '%1' on this "
                                                           "system; create it or name another"),
                                     {*options.group}));
        return exitUsage;
    }
    const UdevRuleInstall install = installUdevRule(rule, localUdevRulesDir, runCommand);
    if (!install.written) {
        printToolError(install.error);
        return exitUsage;
    }
    std::cout << fillArguments(coreText("TableTool", "installed %1"), {install.path}) << '\n';
    if (!install.error.empty()) {
        printToolError(fillArguments(
            coreText("TableTool", "the rule is in place, but udev did not take it: %1; it "
                                  "applies once udev runs and the chip is plugged in again"),
            {install.error}));
        return exitReportFailed;
    }
    std::cout << coreText("TableTool", "udev has reloaded its rules and applied them to the "
                                       "chips attached")
              << '\n';
    return exitOk;
}

} // namespace tavrix
