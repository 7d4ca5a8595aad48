#pragma once

// The command line of tavrix-table: which command, on which file, with which
// table type and output, for a download which chip and vendor ID, and for a
// key map which layout and level.

#include "document/TableTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

enum class ToolCommand { Check, Save, New, Dump, Convert, Devices, Download, Render, UdevRule };

struct ToolOptions {
    bool help = false;
    bool version = false; // --version
    ToolCommand command = ToolCommand::Check;
    std::string file;                  // the table file; empty for new and devices
    std::optional<std::string> output; // -o
    std::optional<TableType> type;     // --chip, --matrix, --combo
    std::optional<Chip> target;        // --to
    std::size_t device = 0;            // --device: download sends to chip 'Tavrix N'
    bool dryRun = false;               // --dry-run
    bool allChips = false;             // --all: download sends to every chip at once
    std::optional<std::size_t> chips;  // --chips: the dry run's number of virtual chips
    std::optional<int> reportMs;       // --report-ms: how long a virtual chip takes a report
    bool force = false;                // --force: new may replace OUT
    std::optional<std::string> layout; // --layout: the keyboard layout render draws
    std::optional<int> level;          // --level: the one level render draws, from 0
    bool json = false;                 // --json: check and dump write one JSON object
    bool allMacros = false;            // --all-macros: dump lists unused macros too
    // --vendor-id: the chips' USB vendor ID, for devices, download and udev-rule
    std::optional<std::uint16_t> vendorId;
};

// Fills `options` from the arguments behind the program name. A usage error
// answers false with its text in `error`.
bool parseToolArguments(const std::vector<std::string>& args, ToolOptions& options,
                        std::string& error);

std::string toolUsage();

// The bounds of --chips and --report-ms: a thread per chip, and a rehearsal
// that ends within minutes.
inline constexpr std::size_t maxVirtualChips = 128;
inline constexpr int maxReportMs = 1000;

// "bevra" ... "mirsk"; "8x8" ... "20x12".
std::optional<Chip> chipByOptionName(std::string_view name);
std::optional<Matrix> matrixByOptionName(std::string_view name);
// The option names of a chip and a matrix, as --chip and --matrix take them.
std::string_view chipOptionName(Chip chip);
std::string_view matrixOptionName(Matrix matrix);

// Empty when the New dialog would offer `type`, else why not.
std::string whyTypeIsRefused(TableType type);

} // namespace tavrix
