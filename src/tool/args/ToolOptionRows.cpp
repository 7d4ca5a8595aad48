#include "tool/args/ToolOptionRows.h"

#include "document/CoreText.h"
#include "document/HeaderBlock.h"
#include "hid/vendor/VendorId.h"
#include "keymap/KeyMapFormat.h"
#include "legends/LayoutName.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <optional>

namespace tavrix {
namespace {

using enum ToolCommand;

// A whole number from `low` to `high`, nothing else.
template <typename Number>
bool parseNumber(std::string_view text, Number low, Number high, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    return !text.empty() && failure == std::errc{} && stop == end && number >= low &&
           number <= high;
}

bool parseCount(std::string_view text, std::size_t& number) {
    return parseNumber(text, std::size_t{0}, SIZE_MAX, number);
}

// "GROUP,OPTION" of a layout's alternatives, each from 0 to maxLayoutOption.
bool parseLayoutOption(std::string_view text, std::pair<int, int>& chosen) {
    const std::size_t comma = text.find(',');
    return comma != std::string_view::npos &&
           parseNumber(text.substr(0, comma), 0, maxLayoutOption, chosen.first) &&
           parseNumber(text.substr(comma + 1), 0, maxLayoutOption, chosen.second);
}

// "N:K": virtual chip N refuses its report K.
bool parseChipFailure(std::string_view text, ChipFailure& failure) {
    const std::size_t colon = text.find(':');
    std::size_t report = 0;
    if (colon == std::string_view::npos || !parseCount(text.substr(0, colon), failure.chip) ||
        !parseCount(text.substr(colon + 1), report) || report > INT_MAX)
        return false;
    failure.report = static_cast<int>(report);
    return true;
}

// The refusal of a value: `pattern`, marked for the catalogues where it is
// written, in the user's words and filled with `args`.
bool refuse(std::string& error, const char* pattern, std::initializer_list<std::string_view> args) {
    error = fillArguments(coreText("TableToolArgs", pattern), args);
    return false;
}

template <bool ToolOptions::*flag>
bool setFlag(const std::string&, ArgumentsRead& read, std::string&) {
    read.options.*flag = true;
    return true;
}

template <bool ArgumentsRead::*flag>
bool keepFlag(const std::string&, ArgumentsRead& read, std::string&) {
    read.*flag = true;
    return true;
}

template <std::string ArgumentsRead::*text>
bool keepText(const std::string& value, ArgumentsRead& read, std::string&) {
    read.*text = value;
    return true;
}

// An empty name is no file: new would take it for no table at all.
bool readOutput(const std::string& value, ArgumentsRead& read, std::string& error) {
    if (value.empty())
        return refuse(error, CORE_TEXT_NOOP("TableToolArgs", "-o needs a file name, not ''"), {});
    read.options.output = value;
    return true;
}

bool readLayout(const std::string& value, ArgumentsRead& read, std::string& error) {
    if (value.empty())
        return refuse(error, CORE_TEXT_NOOP("TableToolArgs", "--layout needs a file name, not ''"),
                      {});
    read.options.layout = value;
    return true;
}

// The name of a template file in the templates' folder: nothing that could
// lead out of it.
bool readTemplate(const std::string& value, ArgumentsRead& read, std::string& error) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    };
    if (value.empty() || value.front() == '-' ||
        !std::all_of(value.begin(), value.end(), allowed))
        return refuse(error,
                      CORE_TEXT_NOOP("TableToolArgs",
                                     "--template needs a template's name such as numpad-17 "
                                     "(see tavrix-table templates), not '%1'"),
                      {value});
    read.options.templateName = value;
    return true;
}

bool readLog(const std::string& value, ArgumentsRead& read, std::string& error) {
    if (value.empty())
        return refuse(error, CORE_TEXT_NOOP("TableToolArgs", "--log needs a file name, not ''"),
                      {});
    read.options.log = value;
    return true;
}

// The name is checked where the rule is made, against the system's groups.
bool readGroup(const std::string& value, ArgumentsRead& read, std::string&) {
    read.options.group = value;
    return true;
}

bool readPaper(const std::string& value, ArgumentsRead& read, std::string&) {
    read.options.paper = value;
    return true;
}

// The name goes to xkbcommon's rule names; nothing else may get there.
bool readLegends(const std::string& value, ArgumentsRead& read, std::string& error) {
    if (!parseLayoutName(value))
        return refuse(error,
                      CORE_TEXT_NOOP("TableToolArgs", "--legends needs a keyboard layout such as "
                                                      "de or de(nodeadkeys), not '%1'"),
                      {value});
    read.options.legends = value;
    return true;
}

bool readLevel(const std::string& value, ArgumentsRead& read, std::string& error) {
    int level = 0;
    if (!parseNumber(value, 0, maxLevels - 1, level))
        return refuse(
            error,
            CORE_TEXT_NOOP("TableToolArgs", "--level needs a level number 0, 1 or 2, not '%1'"),
            {value});
    read.options.level = level;
    return true;
}

bool readLevels(const std::string& value, ArgumentsRead& read, std::string& error) {
    if (value != "all")
        return refuse(error,
                      CORE_TEXT_NOOP("TableToolArgs",
                                     "--levels takes 'all' (every level on each key), not '%1'"),
                      {value});
    read.options.allLevels = true;
    return true;
}

// A later choice for the same group replaces an earlier one, where the
// layout is drawn.
bool readLayoutOption(const std::string& value, ArgumentsRead& read, std::string& error) {
    std::pair<int, int> chosen;
    if (!parseLayoutOption(value, chosen))
        return refuse(
            error,
            CORE_TEXT_NOOP("TableToolArgs", "--option needs GROUP,OPTION such as 0,1, not '%1'"),
            {value});
    read.options.layoutOptions.push_back(chosen);
    return true;
}

bool readWidth(const std::string& value, ArgumentsRead& read, std::string& error) {
    int width = 0;
    if (!parseNumber(value, 1, maxImageSide, width))
        return refuse(error,
                      CORE_TEXT_NOOP("TableToolArgs",
                                     "--width needs a number of pixels from 1 to %1, not '%2'"),
                      {std::to_string(maxImageSide), value});
    read.options.width = width;
    return true;
}

bool readDpi(const std::string& value, ArgumentsRead& read, std::string& error) {
    int dpi = 0;
    if (!parseNumber(value, 10, 2400, dpi))
        return refuse(
            error,
            CORE_TEXT_NOOP("TableToolArgs",
                           "--dpi needs a number of pixels per inch from 10 to 2400, not '%1'"),
            {value});
    read.options.dpi = dpi;
    return true;
}

bool readDevice(const std::string& value, ArgumentsRead& read, std::string& error) {
    if (!parseCount(value, read.options.device))
        return refuse(
            error,
            CORE_TEXT_NOOP("TableToolArgs", "--device needs a chip number such as 0, not '%1'"),
            {value});
    return true;
}

bool readChips(const std::string& value, ArgumentsRead& read, std::string& error) {
    std::size_t chips = 0;
    if (!parseNumber(value, std::size_t{0}, maxVirtualChips, chips))
        return refuse(error,
                      CORE_TEXT_NOOP("TableToolArgs",
                                     "--chips needs a number of chips from 0 to %1, not '%2'"),
                      {std::to_string(maxVirtualChips), value});
    read.options.chips = chips;
    return true;
}

bool readCount(const std::string& value, ArgumentsRead& read, std::string& error) {
    std::size_t count = 0;
    if (!parseNumber(value, std::size_t{1}, SIZE_MAX, count))
        return refuse(
            error,
            CORE_TEXT_NOOP("TableToolArgs", "--count needs a number of chips from 1 up, not '%1'"),
            {value});
    read.options.count = count;
    return true;
}

bool readFailChip(const std::string& value, ArgumentsRead& read, std::string& error) {
    ChipFailure failure;
    if (!parseChipFailure(value, failure))
        return refuse(
            error,
            CORE_TEXT_NOOP("TableToolArgs",
                           "--fail-chip needs a chip and a report number as N:K, not '%1'"),
            {value});
    read.options.failChip = failure;
    return true;
}

bool readReportMs(const std::string& value, ArgumentsRead& read, std::string& error) {
    int ms = 0;
    if (!parseNumber(value, 0, maxReportMs, ms))
        return refuse(
            error,
            CORE_TEXT_NOOP("TableToolArgs",
                           "--report-ms needs a number of milliseconds from 0 to %1, not '%2'"),
            {std::to_string(maxReportMs), value});
    read.options.reportMs = ms;
    return true;
}

bool readVendorId(const std::string& value, ArgumentsRead& read, std::string& error) {
    const std::optional<std::uint16_t> id = parseVendorId(value);
    if (!id)
        return refuse(error,
                      CORE_TEXT_NOOP("TableToolArgs", "--vendor-id needs a USB vendor ID from 0 "
                                                      "to 0xffff such as 0x1234 or 4660, not '%1'"),
                      {value});
    read.options.vendorId = *id;
    return true;
}

// What follows are git's arguments, a path among them that may begin with '-'.
bool readGit(const std::string&, ArgumentsRead& read, std::string&) {
    read.options.git = true;
    read.optionsEnded = true;
    return true;
}

constexpr CommandSet typeCommands =
    commandsOf({Check, Save, New, Dump, Diff, Find, Convert, Download, Render});

constexpr std::array<CommandRow, 12> commandRows = {{
    {"check", Check, true, Refusal::AfterReading},
    {"save", Save, true, Refusal::AfterReading},
    {"new", New, false, Refusal::AfterReading},
    {"dump", Dump, true, Refusal::AfterReading},
    {"diff", Diff, true, Refusal::AfterReading},
    {"find", Find, true, Refusal::AfterReading},
    {"convert", Convert, true, Refusal::AfterReading},
    {"devices", Devices, false, Refusal::AsTyped},
    {"download", Download, true, Refusal::AsTyped},
    {"render", Render, true, Refusal::AfterReading},
    {"udev-rule", UdevRule, false, Refusal::AsTyped},
    {"templates", Templates, false, Refusal::AsTyped},
}};

// In the order of the usage text's options; a command's needs are told in
// this order too. The options of the device commands are told with their
// commands.
constexpr OptionRow optionRows[] = {
    {.name = "--chip",
     .value = "C",
     .commands = typeCommands,
     .read = keepText<&ArgumentsRead::chip>,
     .help = CORE_TEXT_NOOP("TableToolArgs", "chip: bevra, sylvo, pentra, quesk, mirsk"),
     .neededBy = commandsOf({New}),
     .needed = "--chip C --matrix M or --template NAME",
     .orInstead = "--template"},
    {.name = "--matrix",
     .value = "M",
     .commands = typeCommands,
     .read = keepText<&ArgumentsRead::matrix>,
     .help = CORE_TEXT_NOOP("TableToolArgs", "matrix: 8x8, 16x8, 20x12")},
    {.name = "--combo",
     .commands = typeCommands,
     .read = keepFlag<&ArgumentsRead::combo>,
     .help = CORE_TEXT_NOOP("TableToolArgs", "a Combo table (mouse buttons assignable)")},
    {.name = "--template",
     .value = "NAME",
     .commands = commandsOf({New}),
     .read = readTemplate,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "the template new starts from (tavrix-table templates lists\n"
                            "them): its type, its keys and its layout, written beside OUT\n"
                            "as OUT with .json for its extension (--force replaces one\n"
                            "there); --chip and --matrix give it another type"),
     .namedWhenRefused = true},
    {.name = "--to",
     .value = "C",
     .commands = commandsOf({Convert}),
     .read = keepText<&ArgumentsRead::target>,
     .help = CORE_TEXT_NOOP("TableToolArgs", "the chip that convert makes of the table"),
     .neededBy = commandsOf({Convert}),
     .needed = "--to CHIP",
     .namedWhenRefused = true},
    {.name = "--list-all",
     .commands = commandsOf({Convert}),
     .read = setFlag<&ToolOptions::listAll>,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "let convert name every key position that loses something,\n"
                            "where it otherwise counts the rest of a long run")},
    {.name = "-o",
     .value = "OUT",
     .commands = commandsOf({Save, New, Convert, Render}),
     .read = readOutput,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "write OUT instead of FILE (save, convert); the file new writes"),
     .neededBy = commandsOf({New, Render}),
     .needed = "-o OUT",
     .namedWhenRefused = true},
    {.name = "--force",
     .commands = commandsOf({New, Convert}),
     .read = setFlag<&ToolOptions::force>,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "let new replace an existing OUT, and convert overwrite FILE\n"
                            "with a conversion that loses something")},
    {.name = "--no-backup",
     .commands = commandsOf({Save, New, Convert}),
     .read = setFlag<&ToolOptions::noBackup>,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "let save, convert and new write a file that can only be\n"
                            "written in place (a second hard link, an owner that cannot\n"
                            "be kept, a folder that takes no new files) even when no\n"
                            "backup copy of its old text can be made")},
    {.name = "--layout",
     .value = "L",
     .commands = commandsOf({Render}),
     .read = readLayout,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "the keyboard layout (a Keyboard Layout Editor JSON file) that\n"
                            "render draws; without it, the one the table's '; Layout:'\n"
                            "line names, relative to the table's folder, else the grid"),
     .namedWhenRefused = true},
    {.name = "--level",
     .value = "N",
     .commands = commandsOf({Render}),
     .read = readLevel,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "the level render draws: 0 Normal, 1 FN1, 2 FN2; without it a\n"
                            "PDF has a page for every level, an SVG or PNG the first"),
     .namedWhenRefused = true},
    {.name = "--levels",
     .value = "all",
     .commands = commandsOf({Render}),
     .read = readLevels,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "render draws every level on each key, on one page: Normal\n"
                            "in the middle, FN1 and FN2 in corners, each in its colour")},
    {.name = "--option",
     .value = "G,O",
     .commands = commandsOf({Render}),
     .read = readLayoutOption,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "render draws option O of the layout's group G (from 0) in\n"
                            "place of option 0; once for each group"),
     .repeatable = true},
    {.name = "--width",
     .value = "W",
     .commands = commandsOf({Render}),
     .read = readWidth,
     .help = CORE_TEXT_NOOP("TableToolArgs", "render makes a PNG or SVG W pixels wide")},
    {.name = "--dpi",
     .value = "D",
     .commands = commandsOf({Render}),
     .read = readDpi,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "render makes a PNG or SVG at D pixels per inch, a key being\n"
                            "3/4 inch (96 without --width or --dpi)")},
    {.name = "--paper",
     .value = "P",
     .commands = commandsOf({Render}),
     .read = readPaper,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "render makes a PDF on paper P (A4, Letter, Legal, A3, A5...);\n"
                            "without it the paper of the locale: Letter where that is the\n"
                            "custom, else A4")},
    {.name = "--legends",
     .value = "LAYOUT",
     .commands = commandsOf({Dump, Diff, Find, Render}),
     .read = readLegends,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "name the keys as keyboard layout LAYOUT prints them (dump,\n"
                            "diff, find, render): an XKB layout such as de, fr or gb, a\n"
                            "variant as de(nodeadkeys); a key that prints a character\n"
                            "there takes it (\"Z\" for the US Y key with de), every other\n"
                            "key keeps its US name, as it does without the option")},
    {.name = "--all-macros",
     .commands = commandsOf({Dump}),
     .read = setFlag<&ToolOptions::allMacros>,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "let dump list every macro, '(unused)' for one no key calls"),
     .namedWhenRefused = true},
    {.name = "--json",
     .commands = commandsOf({Check, Dump, Diff}),
     .read = setFlag<&ToolOptions::json>,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "let check, dump and diff write one JSON object (see below)"),
     .namedWhenRefused = true},
    {.name = "--git",
     .commands = commandsOf({Diff}),
     .read = readGit,
     .help = CORE_TEXT_NOOP("TableToolArgs",
                            "take git's arguments for an external diff program (diff\n"
                            "only; the last option, since git's arguments follow it)")},
    {.name = "--device", .value = "N", .commands = commandsOf({Download}), .read = readDevice},
    {.name = "--dry-run",
     .commands = commandsOf({Devices, Download}),
     .read = setFlag<&ToolOptions::dryRun>},
    {.name = "--all", .commands = commandsOf({Download}), .read = setFlag<&ToolOptions::allChips>},
    {.name = "--watch", .commands = commandsOf({Download}), .read = setFlag<&ToolOptions::watch>},
    {.name = "--count",
     .value = "N",
     .commands = commandsOf({Download}),
     .read = readCount,
     .needs = "--watch"},
    {.name = "--log", .value = "LOG.csv", .commands = commandsOf({Download}), .read = readLog},
    {.name = "--chips",
     .value = "N",
     .commands = commandsOf({Download}),
     .read = readChips,
     .needs = "--dry-run"},
    {.name = "--report-ms",
     .value = "T",
     .commands = commandsOf({Download}),
     .read = readReportMs,
     .needs = "--dry-run"},
    {.name = "--fail-chip",
     .value = "N:K",
     .commands = commandsOf({Download}),
     .read = readFailChip,
     .needs = "--dry-run"},
    {.name = "--vendor-id",
     .value = "ID",
     .commands = commandsOf({Devices, Download, UdevRule}),
     .read = readVendorId},
    {.name = "--install",
     .commands = commandsOf({UdevRule}),
     .read = setFlag<&ToolOptions::install>},
    {.name = "--group", .value = "GROUP", .commands = commandsOf({UdevRule}), .read = readGroup},
    {.name = "--help",
     .commands = 0,
     .help = CORE_TEXT_NOOP("TableToolArgs", "print this help"),
     .alias = "-h"},
    {.name = "--version",
     .commands = 0,
     .help = CORE_TEXT_NOOP("TableToolArgs", "print the program's version")},
};

// The parser keeps the options given as bits of one word.
static_assert(std::size(optionRows) <= 64);

} // namespace

std::span<const CommandRow> toolCommandRows() {
    return commandRows;
}

std::span<const OptionRow> toolOptionRows() {
    return optionRows;
}

const OptionRow* findOptionRow(std::string_view name) {
    for (const OptionRow& row : optionRows)
        if (row.name == name || (!row.alias.empty() && row.alias == name))
            return &row;
    return nullptr;
}

} // namespace tavrix
