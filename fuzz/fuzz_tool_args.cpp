// Arbitrary bytes as the command line of tavrix-table, the arguments split
// at NUL bytes. Nothing may crash; a refusal always says why; the first of
// -h, --help or --version before "--" (or diff's "--git") is help or the version and nothing
// else (the value of an option, as the next argument, is neither); any other
// command line that is taken names a command, with a FILE exactly when the
// command takes one (diff two, or git's one or seven behind --git) and only
// options the command takes, those it needs among
// them, and a table type that exists, and no option's value is itself an
// option. Written out again in a plain form, with values as the next argument
// or joined by '=', the options read back the same, and what a caller had in
// the options or the error beforehand changes nothing.

#include "FuzzRequire.h"
#include "document/TypeRefusal.h"
#include "hid/vendor/VendorId.h"
#include "keymap/KeyMapFormat.h"
#include "legends/LayoutName.h"
#include "tool/args/TableToolArgs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tavrix;

std::vector<std::string> splitArguments(std::string_view bytes) {
    std::vector<std::string> args;
    if (bytes.empty())
        return args;
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find('\0', start);
        args.emplace_back(bytes.substr(start, end - start));
        if (end == std::string_view::npos)
            return args;
        start = end + 1;
    }
}

bool sameOptions(const ToolOptions& a, const ToolOptions& b) {
    return a.help == b.help && a.version == b.version && a.command == b.command &&
           a.file == b.file && a.output == b.output && a.type == b.type && a.target == b.target &&
           a.device == b.device && a.dryRun == b.dryRun && a.force == b.force &&
           a.noBackup == b.noBackup && a.layout == b.layout && a.level == b.level &&
           a.allLevels == b.allLevels && a.layoutOptions == b.layoutOptions && a.width == b.width &&
           a.dpi == b.dpi && a.paper == b.paper && a.legends == b.legends && a.json == b.json &&
           a.allMacros == b.allMacros && a.vendorId == b.vendorId && a.allChips == b.allChips &&
           a.chips == b.chips && a.reportMs == b.reportMs && a.watch == b.watch &&
           a.count == b.count && a.log == b.log && a.diffArgs == b.diffArgs && a.git == b.git &&
           a.key == b.key && a.install == b.install && a.group == b.group &&
           a.templateName == b.templateName && a.failChip.has_value() == b.failChip.has_value() &&
           (!a.failChip ||
            (a.failChip->chip == b.failChip->chip && a.failChip->report == b.failChip->report));
}

constexpr std::string_view chipOptionNames[] = {"bevra", "sylvo", "pentra", "quesk", "mirsk"};
constexpr std::string_view matrixOptionNames[] = {"8x8", "16x8", "20x12"};

struct CommandRules {
    std::string_view name;
    bool takesFile, takesType, takesOutput, needsOutput, needsType, needsTarget, takesDevice,
        takesForce, takesLayout, takesJson, takesAllMacros, takesLegends;
};

// From the usage text and the tool's tests: which command takes a FILE, the
// type options and -o; which needs -o, a type and --to; which takes --device
// and --dry-run, --force, --layout and --level, --json, --all-macros, and
// --legends. In the order of ToolCommand.
constexpr CommandRules rulesOf[] = {
    {"check", true, true, false, false, false, false, false, false, false, true, false, false},
    {"save", true, true, true, false, false, false, false, false, false, false, false, false},
    {"new", false, true, true, true, true, false, false, true, false, false, false, false},
    {"dump", true, true, false, false, false, false, false, false, false, true, true, true},
    {"diff", false, true, false, false, false, false, false, false, false, true, false, true},
    {"find", true, true, false, false, false, false, false, false, false, false, false, true},
    {"convert", true, true, true, false, false, true, false, true, false, false, false, false},
    {"devices", false, false, false, false, false, false, false, false, false, false, false, false},
    {"download", true, true, false, false, false, false, true, false, false, false, false, false},
    {"render", true, true, true, true, false, false, false, false, true, false, false, true},
    {"udev-rule", false, false, false, false, false, false, false, false, false, false, false,
     false},
    {"templates", false, false, false, false, false, false, false, false, false, false, false,
     false},
};

// The commands that look at chips: those that take the chips' vendor ID,
// and those of them that can look at a virtual chip instead.
bool takesVendorId(ToolCommand command) {
    return command == ToolCommand::Devices || command == ToolCommand::Download ||
           command == ToolCommand::UdevRule;
}

bool takesDryRun(ToolCommand command) {
    return command == ToolCommand::Devices || command == ToolCommand::Download;
}

// The options that take a value, as the usage text names them.
constexpr std::string_view valueOptions[] = {
    "--chip",   "--matrix", "-o",          "--to",     "--device",  "--chips",     "--report-ms",
    "--count",  "--log",    "--fail-chip", "--layout", "--level",   "--vendor-id", "--levels",
    "--option", "--width",  "--dpi",       "--paper",  "--legends", "--group",     "--template"};
constexpr std::string_view flagOptions[] = {
    "--combo",      "--dry-run", "--all", "--watch", "--force",   "--no-backup", "--json",
    "--all-macros", "--git",     "-h",    "--help",  "--version", "--install"};

bool takesValue(std::string_view arg) {
    for (std::string_view name : valueOptions)
        if (arg == name)
            return true;
    return false;
}

// An option in either spelling, or the "--" that ends them: never a value.
bool isOptionWord(std::string_view arg) {
    if (arg == "--" || takesValue(arg))
        return true;
    for (std::string_view name : flagOptions)
        if (arg == name)
            return true;
    for (std::string_view name : valueOptions)
        if (name.starts_with("--") && arg.starts_with(name) && arg.size() > name.size() &&
            arg[name.size()] == '=')
            return true;
    return false;
}

// "--log" and its value as two arguments, or as one "--log=VALUE"; the
// short -o has the first spelling only.
void addOption(std::vector<std::string>& args, std::string_view name, const std::string& value,
               bool joined) {
    if (joined && name.starts_with("--"))
        args.push_back(std::string(name) + "=" + value);
    else
        args.insert(args.end(), {std::string(name), value});
}

// The options in a plain form: each option with its value as the next
// argument (or joined to it by '='), the FILE last behind "--".
std::vector<std::string> writeArguments(const ToolOptions& options, bool joined) {
    const CommandRules& rules = rulesOf[static_cast<int>(options.command)];
    std::vector<std::string> args{std::string(rules.name)};
    const auto add = [&](std::string_view name, const std::string& value) {
        addOption(args, name, value, joined);
    };
    if (options.type) {
        add("--chip", std::string(chipOptionNames[options.type->chip]));
        add("--matrix", std::string(matrixOptionNames[options.type->matrix]));
        if (options.type->combo)
            args.emplace_back("--combo");
    }
    if (options.output)
        add("-o", *options.output);
    if (options.templateName)
        add("--template", *options.templateName);
    if (options.target)
        add("--to", std::string(chipOptionNames[*options.target]));
    if (rules.takesDevice && !options.allChips && !options.watch)
        add("--device", std::to_string(options.device));
    if (options.allChips)
        args.emplace_back("--all");
    if (options.dryRun)
        args.emplace_back("--dry-run");
    if (options.chips)
        add("--chips", std::to_string(*options.chips));
    if (options.reportMs)
        add("--report-ms", std::to_string(*options.reportMs));
    if (options.watch)
        args.emplace_back("--watch");
    if (options.count)
        add("--count", std::to_string(*options.count));
    if (options.log)
        add("--log", *options.log);
    if (options.failChip)
        add("--fail-chip", std::to_string(options.failChip->chip) + ":" +
                               std::to_string(options.failChip->report));
    if (options.force)
        args.emplace_back("--force");
    if (options.noBackup)
        args.emplace_back("--no-backup");
    if (options.vendorId)
        add("--vendor-id", vendorIdText(*options.vendorId));
    if (options.layout)
        add("--layout", *options.layout);
    if (options.level)
        add("--level", std::to_string(*options.level));
    if (options.allLevels)
        add("--levels", "all");
    for (const auto& [group, option] : options.layoutOptions)
        add("--option", std::to_string(group) + "," + std::to_string(option));
    if (options.width)
        add("--width", std::to_string(*options.width));
    if (options.dpi)
        add("--dpi", std::to_string(*options.dpi));
    if (options.paper)
        add("--paper", *options.paper);
    if (options.legends)
        add("--legends", *options.legends);
    if (options.install)
        args.emplace_back("--install");
    if (options.group)
        add("--group", *options.group);
    if (options.json)
        args.emplace_back("--json");
    if (options.allMacros)
        args.emplace_back("--all-macros");
    if (rules.takesFile)
        args.insert(args.end(), {"--", options.file});
    // find's KEY follows its FILE.
    if (options.command == ToolCommand::Find)
        args.push_back(options.key);
    // git's arguments follow --git, which ends the options as "--" does.
    if (options.command == ToolCommand::Diff) {
        args.emplace_back(options.git ? "--git" : "--");
        args.insert(args.end(), options.diffArgs.begin(), options.diffArgs.end());
    }
    return args;
}

void checkTaken(const std::vector<std::string>& args, const ToolOptions& options) {
    REQUIRE(!args.empty());
    const int command = static_cast<int>(options.command);
    REQUIRE(command >= 0 && command < static_cast<int>(std::size(rulesOf)));
    const CommandRules& rules = rulesOf[command];
    REQUIRE(args[0] == rules.name);

    // "the table file; empty for new and devices"
    REQUIRE(options.file.empty() != rules.takesFile);
    if (rules.takesFile) {
        bool given = false;
        for (std::size_t i = 1; i < args.size(); ++i)
            given = given || args[i] == options.file;
        REQUIRE(given);
    }
    // Only find names a KEY.
    REQUIRE(options.key.empty() || options.command == ToolCommand::Find);
    // diff's two files, or git's one or seven arguments.
    const std::size_t diffArgs = options.diffArgs.size();
    REQUIRE(!options.git || options.command == ToolCommand::Diff);
    if (options.command == ToolCommand::Diff)
        REQUIRE(options.git ? diffArgs == 1 || diffArgs == 7
                            : diffArgs == 2 && !options.diffArgs[0].empty() &&
                                  !options.diffArgs[1].empty());
    else
        REQUIRE(diffArgs == 0);
    REQUIRE(!options.output || rules.takesOutput);
    REQUIRE(!options.output || !options.output->empty());
    REQUIRE(options.output || !rules.needsOutput);
    REQUIRE(!options.type || rules.takesType);
    // new takes its type from a template, or from --chip and --matrix.
    REQUIRE(options.type || !rules.needsType || options.templateName);
    REQUIRE(!options.templateName || options.command == ToolCommand::New);
    // A template's name leads to a file in the templates' folder: nothing
    // that could lead out of it.
    if (options.templateName)
        REQUIRE(!options.templateName->empty() && options.templateName->front() != '-' &&
                options.templateName->find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") ==
                    std::string::npos);
    if (options.type)
        REQUIRE(whyTypeIsRefused(*options.type).empty());
    REQUIRE(options.target.has_value() == rules.needsTarget);
    if (options.target)
        REQUIRE(static_cast<int>(*options.target) < chipCount);
    REQUIRE(options.device == 0 || rules.takesDevice);
    REQUIRE(!options.dryRun || takesDryRun(options.command));
    // --all is download's, and names no one chip; only virtual chips are
    // counted out and slowed down.
    REQUIRE(!options.allChips || (options.command == ToolCommand::Download && options.device == 0));
    REQUIRE((!options.chips && !options.reportMs) ||
            (options.dryRun && options.command == ToolCommand::Download));
    REQUIRE(!options.chips || *options.chips <= maxVirtualChips);
    // One chip, all of them, or each as it arrives; a count only for a watch;
    // a failure only for a virtual chip that is there.
    REQUIRE(!options.watch ||
            (options.command == ToolCommand::Download && !options.allChips && options.device == 0));
    REQUIRE(!options.count || (options.watch && *options.count > 0));
    REQUIRE(!options.log || (options.command == ToolCommand::Download && !options.log->empty()));
    REQUIRE(!options.failChip ||
            (options.dryRun && options.failChip->chip < options.chips.value_or(1) &&
             options.failChip->report >= 0));
    if (options.reportMs)
        REQUIRE(*options.reportMs >= 0 && *options.reportMs <= maxReportMs);
    REQUIRE(!options.vendorId || takesVendorId(options.command));
    REQUIRE(!options.force || rules.takesForce);
    // Only the commands that save a table write one in place.
    REQUIRE(!options.noBackup || options.command == ToolCommand::Save ||
            options.command == ToolCommand::Convert || options.command == ToolCommand::New);
    REQUIRE((!options.layout && !options.level && !options.allLevels &&
             options.layoutOptions.empty() && !options.width && !options.dpi && !options.paper) ||
            rules.takesLayout);
    REQUIRE(!(options.level && options.allLevels));
    for (const auto& [group, option] : options.layoutOptions)
        REQUIRE(group >= 0 && group <= 63 && option >= 0 && option <= 63);
    REQUIRE(!options.layout || !options.layout->empty());
    if (options.level)
        REQUIRE(*options.level >= 0 && *options.level < maxLevels);
    // Only udev-rule installs a rule, or makes one for a group.
    REQUIRE((!options.install && !options.group) || options.command == ToolCommand::UdevRule);
    REQUIRE(!options.json || rules.takesJson);
    REQUIRE(!options.allMacros || rules.takesAllMacros);
    // A layout name reaches xkbcommon's rule names only as LAYOUT(VARIANT).
    REQUIRE(!options.legends || (rules.takesLegends && parseLayoutName(*options.legends)));
    // render tells its format from the name of its output.
    if (options.command == ToolCommand::Render)
        REQUIRE(options.output && keyMapFormatOf(*options.output));

    // A value is never an option: "--log -h" and "--log=-h" are refused alike.
    for (const std::optional<std::string>* value :
         {&options.output, &options.layout, &options.log, &options.legends, &options.group,
          &options.templateName})
        REQUIRE(!*value || !isOptionWord(**value));

    for (const bool joined : {false, true}) {
        const std::vector<std::string> written = writeArguments(options, joined);
        ToolOptions again;
        std::string error;
        REQUIRE(parseToolArguments(written, again, error));
        REQUIRE(sameOptions(again, options));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args =
        splitArguments(std::string_view(reinterpret_cast<const char*>(data), size));

    ToolOptions options;
    std::string error;
    const bool taken = parseToolArguments(args, options, error);
    if (!taken)
        REQUIRE(!error.empty());

    // Nothing left from before: a caller's options and a stale error.
    ToolOptions used;
    used.help = true;
    used.version = true;
    used.command = ToolCommand::Download;
    used.file = "stale.asm";
    used.output = "stale-out.asm";
    used.type = TableType{Chip::Sylvo, Matrix::M16x8, true};
    used.target = Chip::Quesk;
    used.device = 7;
    used.dryRun = used.force = used.noBackup = true;
    used.layout = "stale.json";
    used.level = 2;
    used.vendorId = 0x0BAD;
    used.json = used.allMacros = true;
    used.allChips = true;
    used.chips = 5;
    used.reportMs = 3;
    used.watch = true;
    used.count = 4;
    used.log = "stale.csv";
    used.failChip = ChipFailure{1, 2};
    used.diffArgs = {"stale.asm"};
    used.git = true;
    used.templateName = "stale-template";
    std::string staleError = "stale error";
    REQUIRE(parseToolArguments(args, used, staleError) == taken);
    if (taken)
        REQUIRE(sameOptions(used, options));
    else
        REQUIRE(staleError == error);

    // The value of an option is no request, even when it reads as one.
    std::string_view asked;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--" || arg == "--git")
            break;
        if (arg == "-h" || arg == "--help" || arg == "--version") {
            asked = arg;
            break;
        }
        if (takesValue(arg))
            ++i;
    }
    if (!asked.empty()) {
        ToolOptions alone;
        (asked == "--version" ? alone.version : alone.help) = true;
        REQUIRE(taken && sameOptions(options, alone));
    } else if (taken) {
        REQUIRE(!options.help && !options.version);
        checkTaken(args, options);
    }
    return 0;
}
