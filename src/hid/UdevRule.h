#pragma once

// The udev rule that lets users open the chips' hidraw nodes, and putting it
// in place: written whole into /etc/udev/rules.d, then udev told to reload
// its rules and to apply them again to the hidraw devices already there.
// Commands run as argument lists, never through a shell.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// The name the package installs the rule under. It sorts before
// 73-seat-late.rules, where udev turns the uaccess tag into the desk user's
// access; the same name in /etc/udev/rules.d takes the package's place.
inline constexpr const char* udevRuleFileName = "70-tavrix.rules";
inline constexpr const char* localUdevRulesDir = "/etc/udev/rules.d";

// The rule as the package installs it: the user at the desk may open chips
// with `vendorId` and a product ID from 0x0100 to 0x01ff.
std::string udevRule(std::uint16_t vendorId);
// The same chips opened by the members of `group` instead, for benches run
// without a desktop session. `group` must pass isGroupName.
std::string udevGroupRule(std::uint16_t vendorId, std::string_view group);

// Whether `name` can stand in a rule as a group's name: a lower-case letter
// or '_' first, then lower-case letters, digits, '_' and '-', at most 32;
// nothing that could end the rule's quotes or add a key.
bool isGroupName(std::string_view name);

// Runs `argv` (argv[0] looked up in PATH) and answers its exit status; on a
// failure to start it, or a status other than 0, `error` says what.
using CommandRunner = std::function<int(const std::vector<std::string>& argv, std::string& error)>;
int runCommand(const std::vector<std::string>& argv, std::string& error);

// What makes udev apply a rule just installed: reload the rules, run them
// again for the hidraw devices attached, wait until that is done.
std::vector<std::vector<std::string>> udevApplyCommands();

// The command that has `tool` (tavrix-table, an absolute path) install the
// rule as root through polkit's pkexec: the editor's Set Up Chip Access and
// the tool run by a user both ask for it so. The vendor ID goes along, as
// pkexec hands the program a clean environment.
std::vector<std::string> pkexecInstallCommand(const std::string& tool, std::uint16_t vendorId,
                                              const std::string& group = {});

struct UdevRuleInstall {
    std::string path;  // the rule file written
    std::string error; // empty when the rule is in place and udev took it
    bool written = false;
};

// Writes `rule` as udevRuleFileName in `dir` (mode 0644, replacing a rule
// there in one step, so that udev never reads half a rule), then runs each
// of udevApplyCommands() through `run`, stopping at the first that fails.
UdevRuleInstall installUdevRule(const std::string& rule, const std::string& dir,
                                const CommandRunner& run);

} // namespace tavrix
