#include "tool/args/TableToolArgs.h"

#include "document/CoreText.h"
#include "document/HeaderBlock.h"
#include "hid/vendor/VendorId.h"
#include "keymap/KeyMapFormat.h"
#include "legends/LayoutName.h"

#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <utility>

namespace tavrix {
namespace {

constexpr std::array<std::string_view, chipCount> chipOptionNames = {"bevra", "sylvo", "pentra",
                                                                     "quesk", "mirsk"};
constexpr std::array<std::string_view, matrixCount> matrixOptionNames = {"8x8", "16x8", "20x12"};

// The options of the command line, each a bit of a command's Options.
enum class Option {
    Output,
    Target,
    Chip,
    Matrix,
    Combo,
    Device,
    DryRun,
    Force,
    Layout,
    Level,
    Json,
    AllMacros,
    VendorId,
    AllChips,
    Chips,
    ReportMs,
    Watch,
    Count,
    Log,
    FailChip,
    NoBackup,
    ListAll,
    Git,
    LayoutOption,
    Levels,
    Width,
    Dpi,
    Paper,
    Legends,
    Install,
    Group
};
using Options = unsigned;

constexpr Options bitOf(Option option) {
    return 1u << static_cast<unsigned>(option);
}

constexpr Options typeOptions = bitOf(Option::Chip) | bitOf(Option::Matrix) | bitOf(Option::Combo);
// A command that does not take -o, --to, --layout, --level, --json or
// --all-macros names them in its refusal; any other option it does not take
// is unknown to it.
constexpr Options refusedByName = bitOf(Option::Output) | bitOf(Option::Target) |
                                  bitOf(Option::Layout) | bitOf(Option::Level) |
                                  bitOf(Option::Json) | bitOf(Option::AllMacros);

struct OptionInfo {
    std::string_view name;
    Option option;
    bool takesValue;
    std::string_view needed; // as "new needs ..." writes it
};

// In the order in which a command's needs are reported.
constexpr std::array<OptionInfo, 31> optionTable = {{
    {"--chip", Option::Chip, true, "--chip C --matrix M"},
    {"--matrix", Option::Matrix, true, {}},
    {"--combo", Option::Combo, false, {}},
    {"-o", Option::Output, true, "-o OUT"},
    {"--to", Option::Target, true, "--to CHIP"},
    {"--device", Option::Device, true, {}},
    {"--dry-run", Option::DryRun, false, {}},
    {"--all", Option::AllChips, false, {}},
    {"--chips", Option::Chips, true, {}},
    {"--report-ms", Option::ReportMs, true, {}},
    {"--watch", Option::Watch, false, {}},
    {"--count", Option::Count, true, {}},
    {"--log", Option::Log, true, {}},
    {"--fail-chip", Option::FailChip, true, {}},
    {"--force", Option::Force, false, {}},
    {"--no-backup", Option::NoBackup, false, {}},
    {"--layout", Option::Layout, true, {}},
    {"--level", Option::Level, true, {}},
    {"--levels", Option::Levels, true, {}},
    {"--option", Option::LayoutOption, true, {}},
    {"--width", Option::Width, true, {}},
    {"--dpi", Option::Dpi, true, {}},
    {"--paper", Option::Paper, true, {}},
    {"--legends", Option::Legends, true, {}},
    {"--vendor-id", Option::VendorId, true, {}},
    {"--json", Option::Json, false, {}},
    {"--all-macros", Option::AllMacros, false, {}},
    {"--list-all", Option::ListAll, false, {}},
    {"--git", Option::Git, false, {}},
    {"--install", Option::Install, false, {}},
    {"--group", Option::Group, true, {}},
}};

// When a command that does not take -o or --to refuses them.
enum class Refusal {
    AfterReading, // with the value read: "-o is not an option of check"
    AsTyped,      // where it stands: "'--to=x' is not an option of download"
};

struct CommandInfo {
    std::string_view name;
    ToolCommand command;
    bool takesFile;
    Options options; // the options it takes
    Options needed;  // those of them it cannot do without
    Refusal refusal;

    bool takes(Option option) const { return (options & bitOf(option)) != 0; }
    bool needs(Option option) const { return (needed & bitOf(option)) != 0; }
};

constexpr std::array<CommandInfo, 11> commands = {{
    {"check", ToolCommand::Check, true, typeOptions | bitOf(Option::Json), 0,
     Refusal::AfterReading},
    {"save", ToolCommand::Save, true, typeOptions | bitOf(Option::Output) | bitOf(Option::NoBackup),
     0, Refusal::AfterReading},
    {"new", ToolCommand::New, false,
     typeOptions | bitOf(Option::Output) | bitOf(Option::Force) | bitOf(Option::NoBackup),
     bitOf(Option::Chip) | bitOf(Option::Output), Refusal::AfterReading},
    {"dump", ToolCommand::Dump, true,
     typeOptions | bitOf(Option::Json) | bitOf(Option::AllMacros) | bitOf(Option::Legends), 0,
     Refusal::AfterReading},
    {"diff", ToolCommand::Diff, true,
     typeOptions | bitOf(Option::Json) | bitOf(Option::Git) | bitOf(Option::Legends), 0,
     Refusal::AfterReading},
    {"find", ToolCommand::Find, true, typeOptions | bitOf(Option::Legends), 0,
     Refusal::AfterReading},
    {"convert", ToolCommand::Convert, true,
     typeOptions | bitOf(Option::Output) | bitOf(Option::Target) | bitOf(Option::Force) |
         bitOf(Option::NoBackup) | bitOf(Option::ListAll),
     bitOf(Option::Target), Refusal::AfterReading},
    {"devices", ToolCommand::Devices, false, bitOf(Option::DryRun) | bitOf(Option::VendorId), 0,
     Refusal::AsTyped},
    {"download", ToolCommand::Download, true,
     typeOptions | bitOf(Option::Device) | bitOf(Option::DryRun) | bitOf(Option::VendorId) |
         bitOf(Option::AllChips) | bitOf(Option::Chips) | bitOf(Option::ReportMs) |
         bitOf(Option::Watch) | bitOf(Option::Count) | bitOf(Option::Log) | bitOf(Option::FailChip),
     0, Refusal::AsTyped},
    {"render", ToolCommand::Render, true,
     typeOptions | bitOf(Option::Output) | bitOf(Option::Layout) | bitOf(Option::Level) |
         bitOf(Option::Levels) | bitOf(Option::LayoutOption) | bitOf(Option::Width) |
         bitOf(Option::Dpi) | bitOf(Option::Paper) | bitOf(Option::Legends),
     bitOf(Option::Output), Refusal::AfterReading},
    {"udev-rule", ToolCommand::UdevRule, false,
     bitOf(Option::VendorId) | bitOf(Option::Install) | bitOf(Option::Group), 0, Refusal::AsTyped},
}};

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

template <std::size_t N>
std::optional<int> indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    const std::string lowered = toLower(name);
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == lowered)
            return static_cast<int>(i);
    return std::nullopt;
}

template <std::size_t N> std::string joinNames(const std::array<std::string_view, N>& names) {
    std::string text;
    for (std::string_view name : names)
        text.append(text.empty() ? "" : ", ").append(name);
    return text;
}

// The options as they stand on the command line, before the check against
// the command.
struct RawOptions {
    Options given = 0;
    std::vector<std::string> files;
    std::string output, chip, matrix, target, layout, log, paper, legends, group;
    int width = 0, dpi = 0;
    std::size_t device = 0;
    std::size_t chips = 0;
    std::size_t count = 0;
    ChipFailure failChip;
    int reportMs = 0;
    int level = 0;
    std::vector<std::pair<int, int>> layoutOptions;
    std::uint16_t vendorId = 0;

    bool has(Option option) const { return (given & bitOf(option)) != 0; }

    std::string* text(Option option) {
        switch (option) {
        case Option::Output:
            return &output;
        case Option::Target:
            return &target;
        case Option::Chip:
            return &chip;
        case Option::Matrix:
            return &matrix;
        case Option::Layout:
            return &layout;
        case Option::Log:
            return &log;
        case Option::Combo:
        case Option::Level:
        case Option::Device:
        case Option::DryRun:
        case Option::Force:
        case Option::VendorId:
        case Option::Json:
        case Option::AllMacros:
        case Option::AllChips:
        case Option::Chips:
        case Option::ReportMs:
        case Option::Watch:
        case Option::Count:
        case Option::FailChip:
        case Option::NoBackup:
        case Option::ListAll:
        case Option::Git:
        case Option::LayoutOption:
        case Option::Levels:
        case Option::Width:
        case Option::Dpi:
            break;
        case Option::Paper:
            return &paper;
        case Option::Legends:
            return &legends;
        case Option::Group:
            return &group;
        case Option::Install:
            break;
        }
        return nullptr;
    }
};

bool isHelp(std::string_view arg) {
    return arg == "-h" || arg == "--help";
}

const OptionInfo* findOption(std::string_view name) {
    for (const OptionInfo& option : optionTable)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Whether `arg` is one of the tool's options, in either spelling, or the
// "--" that ends them. As the value of an option it is a slip (a value
// forgotten, "--log --dry-run"), and read as a value in one spelling and as
// an option in the other it would make "--log=-h" and "--log -h" differ.
bool isOptionWord(std::string_view arg) {
    if (isHelp(arg) || arg == "--version" || arg == "--")
        return true;
    const std::size_t equals = arg.find('=');
    const OptionInfo* option = findOption(arg.substr(0, equals));
    return option && (equals == std::string_view::npos || option->takesValue);
}

// Whether `arg` is an option that takes the next argument as its value.
bool takesNextArgument(std::string_view arg) {
    const OptionInfo* option = findOption(arg);
    return option && option->takesValue;
}

std::string_view nameOf(Option option) {
    for (const OptionInfo& info : optionTable)
        if (info.option == option)
            return info.name;
    return {};
}

// A whole number from `low` to `high`, nothing else.
bool parseBoundedNumber(const std::string& text, int low, int high, int& number) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    return !text.empty() && failure == std::errc{} && stop == end && number >= low &&
           number <= high;
}

// "GROUP,OPTION" of a layout's alternatives, each from 0 to maxLayoutOption; a later
// choice for the same group replaces an earlier one.
bool parseLayoutOption(const std::string& text, std::vector<std::pair<int, int>>& chosen) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    int group = -1, option = -1;
    const char* end = text.data() + text.size();
    const auto [groupEnd, groupFailure] = std::from_chars(text.data(), text.data() + comma, group);
    const auto [optionEnd, optionFailure] = std::from_chars(text.data() + comma + 1, end, option);
    if (groupFailure != std::errc{} || groupEnd != text.data() + comma ||
        optionFailure != std::errc{} || optionEnd != end || group < 0 || group > maxLayoutOption ||
        option < 0 || option > maxLayoutOption)
        return false;
    chosen.emplace_back(group, option);
    return true;
}

// A level from 0 to 2: Normal, FN1, FN2.
bool parseLevelNumber(const std::string& text, int& level) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, level);
    return !text.empty() && failure == std::errc{} && stop == end && level >= 0 &&
           level < maxLevels;
}

bool parseDeviceNumber(const std::string& text, std::size_t& number) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    return !text.empty() && failure == std::errc{} && stop == end;
}

// "N:K": virtual chip N refuses its report K.
bool parseChipFailure(const std::string& text, ChipFailure& failure) {
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    std::size_t report = 0;
    if (!parseDeviceNumber(text.substr(0, colon), failure.chip) ||
        !parseDeviceNumber(text.substr(colon + 1), report) || report > INT_MAX)
        return false;
    failure.report = static_cast<int>(report);
    return true;
}

bool parseReportMs(const std::string& text, int& ms) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, ms);
    return !text.empty() && failure == std::errc{} && stop == end && ms >= 0 && ms <= maxReportMs;
}

// Splits "--chip=sylvo" into the option and its value. What the command can
// tell from a single argument is refused here, where it stands; what needs
// them all waits for checkAgainstCommand.
bool collectArguments(const CommandInfo& info, const std::vector<std::string>& args,
                      RawOptions& raw, std::string& error) {
    const std::string command(info.name);
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        const bool optionLike = !optionsEnded && arg.starts_with('-');
        // To a command without options even "-" is one, not a FILE.
        if (optionLike && info.options == 0) {
            error = fillArguments(coreText("TableToolArgs", "%1 takes no options ('%2')"),
                                  {command, arg});
            return false;
        }
        if (!optionLike || arg == "-") {
            raw.files.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto equals = arg.find('='); equals != std::string::npos && arg[1] == '-') {
            value = arg.substr(equals + 1);
            name.resize(equals);
        }
        const OptionInfo* option = findOption(name);
        const bool taken = option && info.takes(option->option);
        // "--combo=yes" is no way to write --combo.
        if (!option || (value && !option->takesValue) ||
            (!taken && !(refusedByName & bitOf(option->option)))) {
            error = fillArguments(coreText("TableToolArgs", "unknown option '%1'"), {name});
            return false;
        }
        if (!taken && info.refusal == Refusal::AsTyped) {
            error = fillArguments(coreText("TableToolArgs", "'%1' is not an option of %2"),
                                  {arg, command});
            return false;
        }
        if (option->takesValue && !value) {
            if (i + 1 >= args.size()) {
                error =
                    fillArguments(coreText("TableToolArgs", "option '%1' needs a value"), {name});
                return false;
            }
            value = args[++i];
        }
        if (option->takesValue && isOptionWord(*value)) {
            error = fillArguments(
                coreText("TableToolArgs", "option '%1' needs a value, not the option '%2'"),
                {name, *value});
            return false;
        }
        // An option holds one value: a second would quietly replace the first.
        // --option chooses one group's option each time it is given.
        if (option->takesValue && raw.has(option->option) &&
            option->option != Option::LayoutOption) {
            error = fillArguments(coreText("TableToolArgs", "option '%1' given twice"), {name});
            return false;
        }
        // An empty name is no file: new would take it for no table at all.
        if (taken && option->option == Option::Output && value->empty()) {
            error = coreText("TableToolArgs", "-o needs a file name, not ''");
            return false;
        }
        if (taken && option->option == Option::Layout && value->empty()) {
            error = coreText("TableToolArgs", "--layout needs a file name, not ''");
            return false;
        }
        // The name goes to xkbcommon's rule names; nothing else may get there.
        if (taken && option->option == Option::Legends && !parseLayoutName(*value)) {
            error = fillArguments(coreText("TableToolArgs", "--legends needs a keyboard layout "
                                                            "such as de or de(nodeadkeys), not '%1'"),
                                  {*value});
            return false;
        }
        if (taken && option->option == Option::Width &&
            !parseBoundedNumber(*value, 1, maxImageSide, raw.width)) {
            error =
                fillArguments(coreText("TableToolArgs",
                                       "--width needs a number of pixels from 1 to %1, not '%2'"),
                              {std::to_string(maxImageSide), *value});
            return false;
        }
        if (taken && option->option == Option::Dpi &&
            !parseBoundedNumber(*value, 10, 2400, raw.dpi)) {
            error = fillArguments(
                coreText("TableToolArgs",
                         "--dpi needs a number of pixels per inch from 10 to 2400, not '%1'"),
                {*value});
            return false;
        }
        if (taken && option->option == Option::Levels && *value != "all") {
            error =
                fillArguments(coreText("TableToolArgs",
                                       "--levels takes 'all' (every level on each key), not '%1'"),
                              {*value});
            return false;
        }
        if (taken && option->option == Option::LayoutOption &&
            !parseLayoutOption(*value, raw.layoutOptions)) {
            error = fillArguments(
                coreText("TableToolArgs", "--option needs GROUP,OPTION such as 0,1, not '%1'"),
                {*value});
            return false;
        }
        if (taken && option->option == Option::Level && !parseLevelNumber(*value, raw.level)) {
            error = fillArguments(
                coreText("TableToolArgs", "--level needs a level number 0, 1 or 2, not '%1'"),
                {*value});
            return false;
        }
        if (option->option == Option::Device && !parseDeviceNumber(*value, raw.device)) {
            error = fillArguments(
                coreText("TableToolArgs", "--device needs a chip number such as 0, not '%1'"),
                {*value});
            return false;
        }
        if (option->option == Option::Chips &&
            (!parseDeviceNumber(*value, raw.chips) || raw.chips > maxVirtualChips)) {
            error = fillArguments(
                coreText("TableToolArgs", "--chips needs a number of chips from 0 to %1, not '%2'"),
                {std::to_string(maxVirtualChips), *value});
            return false;
        }
        if (option->option == Option::Count &&
            (!parseDeviceNumber(*value, raw.count) || raw.count == 0)) {
            error = fillArguments(
                coreText("TableToolArgs", "--count needs a number of chips from 1 up, not '%1'"),
                {*value});
            return false;
        }
        if (option->option == Option::Log && value->empty()) {
            error = coreText("TableToolArgs", "--log needs a file name, not ''");
            return false;
        }
        if (option->option == Option::FailChip && !parseChipFailure(*value, raw.failChip)) {
            error = fillArguments(
                coreText("TableToolArgs",
                         "--fail-chip needs a chip and a report number as N:K, not '%1'"),
                {*value});
            return false;
        }
        if (option->option == Option::ReportMs && !parseReportMs(*value, raw.reportMs)) {
            error = fillArguments(
                coreText("TableToolArgs",
                         "--report-ms needs a number of milliseconds from 0 to %1, not '%2'"),
                {std::to_string(maxReportMs), *value});
            return false;
        }
        if (option->option == Option::VendorId) {
            const std::optional<std::uint16_t> id = parseVendorId(*value);
            if (!id) {
                error = fillArguments(coreText("TableToolArgs",
                                               "--vendor-id needs a USB vendor ID from 0 to 0xffff "
                                               "such as 0x1234 or 4660, not '%1'"),
                                      {*value});
                return false;
            }
            raw.vendorId = *id;
        }
        if (std::string* text = raw.text(option->option))
            *text = *value;
        raw.given |= bitOf(option->option);
        // What follows are git's arguments, a path among them that may
        // begin with '-'.
        if (option->option == Option::Git)
            optionsEnded = true;
    }
    return true;
}

// convert's --matrix and --combo without --chip: the type it makes. Whether
// that type exists is for the caller to tell, with the chip of --to.
bool resolveTargetType(const RawOptions& raw, ToolOptions& options, std::string& error) {
    if (raw.has(Option::Matrix)) {
        const std::optional<Matrix> matrix = matrixByOptionName(raw.matrix);
        if (!matrix) {
            error = fillArguments(coreText("TableToolArgs", "unknown matrix '%1' (%2)"),
                                  {raw.matrix, joinNames(matrixOptionNames)});
            return false;
        }
        options.targetMatrix = *matrix;
    }
    options.targetCombo = raw.has(Option::Combo);
    return true;
}

bool resolveType(const CommandInfo& info, const RawOptions& raw, ToolOptions& options,
                 std::string& error) {
    // A table's own type needs its chip, so convert's --matrix and --combo
    // without one can only be about the type it makes.
    if (info.command == ToolCommand::Convert && !raw.has(Option::Chip))
        return resolveTargetType(raw, options, error);
    const bool combo = raw.has(Option::Combo);
    if (!raw.has(Option::Chip) && !raw.has(Option::Matrix)) {
        if (combo)
            error = coreText("TableToolArgs", "--combo needs --chip C --matrix M");
        return !combo;
    }
    if (!raw.has(Option::Matrix)) {
        error =
            fillArguments(coreText("TableToolArgs", "--chip %1 is missing its --matrix M: a "
                                                    "table's type is given as a chip and a matrix"),
                          {raw.chip});
        return false;
    }
    if (!raw.has(Option::Chip)) {
        error =
            fillArguments(coreText("TableToolArgs", "--matrix %1 is missing its --chip C: a "
                                                    "table's type is given as a chip and a matrix"),
                          {raw.matrix});
        return false;
    }
    const std::optional<Chip> chip = chipByOptionName(raw.chip);
    if (!chip) {
        error = fillArguments(coreText("TableToolArgs", "unknown chip '%1' (%2)"),
                              {raw.chip, joinNames(chipOptionNames)});
        return false;
    }
    const std::optional<Matrix> matrix = matrixByOptionName(raw.matrix);
    if (!matrix) {
        error = fillArguments(coreText("TableToolArgs", "unknown matrix '%1' (%2)"),
                              {raw.matrix, joinNames(matrixOptionNames)});
        return false;
    }
    const TableType type{*chip, *matrix, combo};
    if (std::string why = whyTypeIsRefused(type); !why.empty()) {
        error = std::move(why);
        return false;
    }
    options.type = type;
    return true;
}

// diff compares two files; as git's external diff program it takes git's
// seven arguments, or the one of an unmerged path.
std::string diffFilesRefusal(const RawOptions& raw) {
    const std::size_t count = raw.files.size();
    if (raw.has(Option::Git))
        return count == 1 || count == 7
                   ? std::string()
                   : fillArguments(
                         coreText("TableToolArgs",
                                  "diff --git needs git's 7 arguments (PATH OLD-FILE OLD-HEX "
                                  "OLD-MODE NEW-FILE NEW-HEX NEW-MODE) or 1 (PATH), not %1"),
                         {std::to_string(count)});
    if (count != 2)
        return fillArguments(coreText("TableToolArgs", "diff needs two FILEs, not %1"),
                             {std::to_string(count)});
    for (const std::string& file : raw.files)
        if (file.empty())
            return coreText("TableToolArgs", "diff needs a FILE, not ''");
    return {};
}

bool checkAgainstCommand(const CommandInfo& info, const RawOptions& raw, std::string& error) {
    const std::string name(info.name);
    for (const OptionInfo& option : optionTable)
        if (raw.has(option.option) && !info.takes(option.option)) {
            error = fillArguments(coreText("TableToolArgs", "%1 is not an option of %2"),
                                  {option.name, name});
            return false;
        }
    // Not `error` itself: what the caller had in it is no refusal.
    std::string refusal;
    // find's second word is the key it looks for.
    const std::size_t files =
        info.command == ToolCommand::Find && raw.files.size() == 2 ? 1 : raw.files.size();
    if (info.command == ToolCommand::Diff)
        refusal = diffFilesRefusal(raw);
    else if (info.command == ToolCommand::Find && raw.files.size() < 2)
        refusal = coreText("TableToolArgs", "find needs a FILE and a KEY");
    else if (info.takesFile && raw.files.empty())
        refusal = fillArguments(coreText("TableToolArgs", "%1 needs a FILE"), {name});
    else if (!info.takesFile && !raw.files.empty())
        refusal = fillArguments(coreText("TableToolArgs", "%1 takes no FILE ('%2')"),
                                {name, raw.files.front()});
    else if (files > 1)
        refusal = fillArguments(coreText("TableToolArgs", "more than one FILE ('%1', '%2')"),
                                {raw.files[0], raw.files[1]});
    else if (info.takesFile && raw.files.front().empty())
        refusal = fillArguments(coreText("TableToolArgs", "%1 needs a FILE, not ''"), {name});
    if (!refusal.empty()) {
        error = refusal;
        return false;
    }
    for (const OptionInfo& option : optionTable)
        if (info.needs(option.option) && !raw.has(option.option)) {
            error = fillArguments(coreText("TableToolArgs", "%1 needs %2"), {name, option.needed});
            return false;
        }
    // The name tells render what to write; a name that tells nothing would
    // have it guess.
    if (info.command == ToolCommand::Render && !keyMapFormatOf(raw.output)) {
        error = fillArguments(
            coreText("TableToolArgs", "render writes a .pdf, .svg or .png file, not '%1'"),
            {raw.output});
        return false;
    }
    return true;
}

// Which chip, all of them, or each as it arrives: one of the three. Only
// virtual chips can be counted out, slowed down or made to fail.
bool checkDownloadModes(const RawOptions& raw, std::string& error) {
    const std::pair<Option, Option> exclusive[] = {{Option::AllChips, Option::Device},
                                                   {Option::Watch, Option::AllChips},
                                                   {Option::Watch, Option::Device}};
    for (const auto& [one, other] : exclusive)
        if (raw.has(one) && raw.has(other)) {
            error = fillArguments(coreText("TableToolArgs", "%1 and %2 exclude each other"),
                                  {nameOf(one), nameOf(other)});
            return false;
        }
    if (raw.has(Option::Count) && !raw.has(Option::Watch)) {
        error = coreText("TableToolArgs", "--count needs --watch");
        return false;
    }
    for (const Option rehearsal : {Option::Chips, Option::ReportMs, Option::FailChip})
        if (raw.has(rehearsal) && !raw.has(Option::DryRun)) {
            error =
                fillArguments(coreText("TableToolArgs", "%1 needs --dry-run"), {nameOf(rehearsal)});
            return false;
        }
    if (raw.has(Option::FailChip) &&
        raw.failChip.chip >= (raw.has(Option::Chips) ? raw.chips : 1)) {
        error = fillArguments(
            coreText("TableToolArgs", "--fail-chip names chip %1, and the dry run has %2"),
            {std::to_string(raw.failChip.chip),
             std::to_string(raw.has(Option::Chips) ? raw.chips : 1)});
        return false;
    }
    return true;
}

} // namespace

std::optional<Chip> chipByOptionName(std::string_view name) {
    const std::optional<int> index = indexOf(chipOptionNames, name);
    return index ? std::optional(static_cast<Chip>(*index)) : std::nullopt;
}

std::optional<Matrix> matrixByOptionName(std::string_view name) {
    const std::optional<int> index = indexOf(matrixOptionNames, name);
    return index ? std::optional(static_cast<Matrix>(*index)) : std::nullopt;
}

std::string_view chipOptionName(Chip chip) {
    return chipOptionNames.at(chip);
}

std::string_view matrixOptionName(Matrix matrix) {
    return matrixOptionNames.at(matrix);
}

std::string whyTypeIsRefused(TableType type) {
    const std::string chip(chipNames[type.chip]);
    if (!typeExists(type)) {
        std::string matrices;
        for (int m = 0; m < matrixCount; ++m)
            if (typeExists({type.chip, static_cast<Matrix>(m), false}))
                matrices.append(matrices.empty() ? "" : ", ").append(matrixOptionNames[m]);
        return fillArguments(coreText("TableToolArgs", "%1 has no %2 table (it has %3)"),
                             {chip, matrixOptionNames[type.matrix], matrices});
    }
    if (type.combo && !comboAllowed(type))
        return type.chip == Chip::Mirsk
                   ? fillArguments(coreText("TableToolArgs", "%1 tables cannot be Combo"), {chip})
                   : coreText("TableToolArgs", "20x12 tables cannot be Combo");
    return {};
}

bool parseToolArguments(const std::vector<std::string>& args, ToolOptions& options,
                        std::string& error) {
    options = ToolOptions{};
    // An option's value is no request for help, whichever way it is written;
    // collectArguments refuses it as a value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // git's arguments follow --git, and a path may be "-h".
        if (arg == "--" || arg == "--git")
            break;
        if (isHelp(arg)) {
            options.help = true;
            return true;
        }
        if (arg == "--version") {
            options.version = true;
            return true;
        }
        if (takesNextArgument(arg))
            ++i;
    }
    if (args.empty()) {
        error = coreText("TableToolArgs", "no command given");
        return false;
    }
    const CommandInfo* info = nullptr;
    for (const CommandInfo& candidate : commands)
        if (candidate.name == args[0])
            info = &candidate;
    if (!info) {
        error = fillArguments(coreText("TableToolArgs", "unknown command '%1'"), {args[0]});
        return false;
    }
    RawOptions raw;
    if (!collectArguments(*info, args, raw, error) || !checkAgainstCommand(*info, raw, error) ||
        !resolveType(*info, raw, options, error))
        return false;
    options.command = info->command;
    if (info->command == ToolCommand::Diff)
        options.diffArgs = raw.files;
    else if (!raw.files.empty())
        options.file = raw.files.front();
    options.git = raw.has(Option::Git);
    if (info->command == ToolCommand::Find)
        options.key = raw.files[1];
    if (raw.has(Option::Output))
        options.output = raw.output;
    if (raw.has(Option::Target)) {
        options.target = chipByOptionName(raw.target);
        if (!options.target) {
            error = fillArguments(coreText("TableToolArgs", "unknown chip '%1' (%2)"),
                                  {raw.target, joinNames(chipOptionNames)});
            return false;
        }
        if (options.targetMatrix) {
            const TableType type{*options.target, *options.targetMatrix, options.targetCombo};
            if (std::string why = whyTypeIsRefused(type); !why.empty()) {
                error = fillArguments(
                    coreText("TableToolArgs", "convert cannot make that table: %1"), {why});
                return false;
            }
        } else if (options.targetCombo && !comboAllowed({*options.target, Matrix::M8x8})) {
            error = fillArguments(coreText("TableToolArgs", "convert cannot make that table: %1"),
                                  {whyTypeIsRefused({*options.target, Matrix::M8x8, true})});
            return false;
        }
    }
    if (!checkDownloadModes(raw, error))
        return false;
    options.device = raw.device;
    options.dryRun = raw.has(Option::DryRun);
    options.allChips = raw.has(Option::AllChips);
    options.watch = raw.has(Option::Watch);
    if (raw.has(Option::Count))
        options.count = raw.count;
    if (raw.has(Option::Log))
        options.log = raw.log;
    if (raw.has(Option::FailChip))
        options.failChip = raw.failChip;
    if (raw.has(Option::Chips))
        options.chips = raw.chips;
    if (raw.has(Option::ReportMs))
        options.reportMs = raw.reportMs;
    options.force = raw.has(Option::Force);
    options.noBackup = raw.has(Option::NoBackup);
    if (raw.has(Option::VendorId))
        options.vendorId = raw.vendorId;
    if (raw.has(Option::Layout))
        options.layout = raw.layout;
    if (raw.has(Option::Level))
        options.level = raw.level;
    // Options that answer the same question two ways.
    const struct {
        Option first, second;
        const char* refusal;
    } exclusive[] = {
        {Option::Level, Option::Levels,
         CORE_TEXT_NOOP("TableToolArgs", "--level draws one level and --levels all every "
                                         "level on each key; give one")},
        {Option::Width, Option::Dpi,
         CORE_TEXT_NOOP("TableToolArgs", "--width and --dpi both set the image's size; give one")},
    };
    for (const auto& pair : exclusive)
        if (raw.has(pair.first) && raw.has(pair.second)) {
            error = coreText("TableToolArgs", pair.refusal);
            return false;
        }
    if (raw.has(Option::Width))
        options.width = raw.width;
    if (raw.has(Option::Dpi))
        options.dpi = raw.dpi;
    if (raw.has(Option::Paper))
        options.paper = raw.paper;
    if (raw.has(Option::Legends))
        options.legends = raw.legends;
    options.allLevels = raw.has(Option::Levels);
    options.layoutOptions = raw.layoutOptions;
    options.json = raw.has(Option::Json);
    options.allMacros = raw.has(Option::AllMacros);
    options.listAll = raw.has(Option::ListAll);
    options.install = raw.has(Option::Install);
    if (raw.has(Option::Group))
        options.group = raw.group;
    return true;
}

std::string toolUsage() {
    return coreText("TableToolArgs", R"(Usage: tavrix-table COMMAND [OPTIONS]

Commands:
  check FILE [--json]
                  read FILE as the editor opens it; print its type, its length
                  in bytes and what is in use, and what the reader found
                  (errors and warnings on stderr)
  save FILE [-o OUT] [--no-backup]
                  open FILE and save it again, as the editor's File, Save does
  new             write an empty table (needs --chip, --matrix and -o)
  dump FILE [--all-macros] [--json] [--legends LAYOUT]
                  print every key position in use and, for Pentra and Quesk
                  tables, the macros in use; a key position's or a macro's
                  keys are separated by ' | ', a two-line caption is joined
                  with '-' (Num-Enter), a code without a caption is 0xNN
  diff A B [--json] [--legends LAYOUT]
                  compare two tables by their keys: a line for each key
                  position whose keys differ (FN1 row 2 col 1: A -> L-Ctrl, as
                  dump names and writes them; 'only in FILE' where one type
                  lacks the position), then each macro that differs
                  (macro 4: A | B -> A), then the type and the '; Layout:'
                  line; nothing for two tables alike. Exit status as diff's:
                  0 alike, 1 different, 2 trouble
  diff [--json] --git PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE
                  the same as git's external diff program (diff.NAME.command or
                  GIT_EXTERNAL_DIFF = 'tavrix-table diff --git'): a line
                  'diff a/PATH b/PATH' first; /dev/null as a side means no
                  table there (added or deleted), so every key in use on the
                  other side is listed; 'diff --git PATH' alone says the path is
                  unmerged; exit status 0 whether alike or different, as git
                  wants, and 2 for trouble, which stops git
  find FILE KEY [--legends LAYOUT]
                  print the key positions that hold KEY (alone, in a sequence
                  or in the macro they call), one a line as dump names them;
                  KEY is a caption (A, VolUp), another common name (Print
                  Screen, Delete, Super) or a code (0x68); exit status 0 when
                  a position holds it, 1 when none does
  convert FILE --to C [--matrix M] [--combo] [-o OUT|--force] [--list-all]
                  convert FILE to another table type, as Options, Change Table
                  Type does: to chip C, with matrix M and Combo where given,
                  else with the table's matrix (16x8 where C has none like it)
                  and its Combo where C keeps it; what the new type cannot
                  hold is named on stderr, and a conversion that loses keys,
                  levels or macros does not overwrite FILE without -o OUT or
                  --force
  render FILE -o OUT.pdf|OUT.svg|OUT.png [--layout LAYOUT.json]
         [--level N | --levels all] [--option GROUP,OPTION]...
         [--width W | --dpi D] [--paper P] [--legends LAYOUT]
                  draw the key map of FILE as File, Export Key Map does: the
                  keys where the layout puts them, else the grid of matrix
                  positions; the format follows OUT's extension

Options:
  --chip C        chip: bevra, sylvo, pentra, quesk, mirsk
  --matrix M      matrix: 8x8, 16x8, 20x12
  --combo         a Combo table (mouse buttons assignable)
  --to C          the chip that convert makes of the table
  --list-all      let convert name every key position that loses something,
                  where it otherwise counts the rest of a long run
  -o OUT          write OUT instead of FILE (save, convert); the file new writes
  --force         let new replace an existing OUT, and convert overwrite FILE
                  with a conversion that loses something
  --no-backup     let save, convert and new write a file that can only be
                  written in place (a second hard link, an owner that cannot
                  be kept, a folder that takes no new files) even when no
                  backup copy of its old text can be made
  --layout L      the keyboard layout (a Keyboard Layout Editor JSON file) that
                  render draws; without it, the one the table's '; Layout:'
                  line names, relative to the table's folder, else the grid
  --level N       the level render draws: 0 Normal, 1 FN1, 2 FN2; without it a
                  PDF has a page for every level, an SVG or PNG the first
  --levels all    render draws every level on each key, on one page: Normal
                  in the middle, FN1 and FN2 in corners, each in its colour
  --option G,O    render draws option O of the layout's group G (from 0) in
                  place of option 0; once for each group
  --width W       render makes a PNG or SVG W pixels wide
  --dpi D         render makes a PNG or SVG at D pixels per inch, a key being
                  3/4 inch (96 without --width or --dpi)
  --paper P       render makes a PDF on paper P (A4, Letter, Legal, A3, A5...);
                  without it the paper of the locale: Letter where that is the
                  custom, else A4
  --legends LAYOUT
                  name the keys as keyboard layout LAYOUT prints them (dump,
                  diff, find, render): an XKB layout such as de, fr or gb, a
                  variant as de(nodeadkeys); a key that prints a character
                  there takes it ("Z" for the US Y key with de), every other
                  key keeps its US name, as it does without the option
  --all-macros    let dump list every macro, '(unused)' for one no key calls
  --json          let check, dump and diff write one JSON object (see below)
  --git           take git's arguments for an external diff program (diff
                  only; the last option, since git's arguments follow it)
  -h, --help      print this help
  --version       print the program's version

--chip and --matrix give a table's type together; one without the other is
refused. They override the type that the file's header names, and a file whose
header names no type needs them. With convert, --matrix and --combo without
--chip give the type the table is converted to; with diff, the type of both
files.

Environment:
  SOURCE_DATE_EPOCH  seconds since 1970 (UTC) to write as the header dates,
                     for files that come out the same on every run

Exit status: 0 success (warnings allowed), 1 the file was rejected or the
conversion refused (find: no position holds the key), 2 a usage error or a
file that cannot be read or written (find: also a rejected file, a KEY that
names no key).
diff: 0 the tables are alike, 1 they differ, 2 a usage error or a file that
cannot be read or that the reader rejects.
)");
}

} // namespace tavrix
