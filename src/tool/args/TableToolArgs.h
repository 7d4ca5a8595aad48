#pragma once

// The command line of tavrix-table: which command, on which file, with which
// table type and output, for a download which chip and vendor ID, and for a
// key map which layout and level.

#include "document/TableTypes.h"
#include "hid/VirtualChipController.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrix {

enum class ToolCommand {
    Check,
    Save,
    New,
    Dump,
    Diff,
    Find,
    Convert,
    Devices,
    Download,
    Render,
    UdevRule,
    Templates
};

// A virtual chip that refuses one report, for rehearsing a failure.
struct ChipFailure {
    std::size_t chip = 0; // 'Tavrix N'
    int report = 0;       // from 0
};

struct ToolOptions {
    bool help = false;
    bool version = false; // --version
    ToolCommand command = ToolCommand::Check;
    std::string file; // the table file; empty for new and devices
    // diff's arguments: the two files, or with --git the seven (one for an
    // unmerged path) that git gives an external diff program
    std::vector<std::string> diffArgs;
    bool git = false;                  // --git
    std::string key;                   // the key that find looks for, as the user names it
    std::optional<std::string> output; // -o
    std::optional<TableType> type;     // --chip, --matrix, --combo
    // --template: the template new starts from ("numpad-17", "grid-4x6")
    std::optional<std::string> templateName;
    std::optional<Chip> target;        // --to
    // convert's --matrix and --combo without --chip: the type it makes
    std::optional<Matrix> targetMatrix;
    bool targetCombo = false;
    bool listAll = false;                // --list-all: convert names every loss
    std::size_t device = 0;              // --device: download sends to chip 'Tavrix N'
    bool dryRun = false;                 // --dry-run
    bool allChips = false;               // --all: download sends to every chip at once
    std::optional<std::size_t> chips;    // --chips: the dry run's number of virtual chips
    std::optional<int> reportMs;         // --report-ms: how long a virtual chip takes a report
    bool watch = false;                  // --watch: download programs each chip as it arrives
    std::optional<std::size_t> count;    // --count: the watch ends after this many chips
    std::optional<std::string> log;      // --log: the CSV file that gets a row per chip
    std::optional<ChipFailure> failChip; // --fail-chip: the virtual chip that fails
    bool force = false;                  // --force: new may replace OUT, convert lose in place
    bool noBackup = false;               // --no-backup: write in place without a backup copy
    std::optional<std::string> layout;   // --layout: the keyboard layout render draws
    std::optional<int> level;            // --level: the one level render draws, from 0
    bool allLevels = false;              // --levels all: every level on each key, one page
    // --option GROUP,OPTION: the layout alternatives render draws, in order given
    std::vector<std::pair<int, int>> layoutOptions;
    std::optional<int> width;         // --width: a PNG's or SVG's pixels across
    std::optional<int> dpi;           // --dpi: a PNG's or SVG's pixels per inch
    std::optional<std::string> paper; // --paper: a PDF's paper, by name
    // --legends: the keyboard layout whose legends name the keys ("de(nodeadkeys)")
    std::optional<std::string> legends;
    bool json = false;      // --json: check and dump write one JSON object
    bool allMacros = false; // --all-macros: dump lists unused macros too
    // --vendor-id: the chips' USB vendor ID, for devices, download and udev-rule
    std::optional<std::uint16_t> vendorId;
    bool install = false;             // --install: udev-rule puts the rule in place
    std::optional<std::string> group; // --group: udev-rule's rule is for this group
};

// Fills `options` from the arguments behind the program name. A usage error
// answers false with its text in `error`.
bool parseToolArguments(const std::vector<std::string>& args, ToolOptions& options,
                        std::string& error);

// The usage text of --help up to the JSON output and the device commands:
// the commands, then a line for each option of the option rows.
std::string toolUsage();

// --chips and --report-ms are bounded by maxVirtualChips and maxReportMs,
// which the editor's rehearsal shares.

// "bevra" ... "mirsk"; "8x8" ... "20x12".
std::optional<Chip> chipByOptionName(std::string_view name);
std::optional<Matrix> matrixByOptionName(std::string_view name);
// The option names of a chip and a matrix, as --chip and --matrix take them.
std::string_view chipOptionName(Chip chip);
std::string_view matrixOptionName(Matrix matrix);

} // namespace tavrix
