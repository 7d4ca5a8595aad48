#pragma once

// The command line of tavrix-table: which command, on which file, with which
// table type and output.

#include "TableTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

enum class TToolCommand { Check, Save, New, Dump, Convert };

struct TToolOptions {
    bool Help = false;
    TToolCommand Command = TToolCommand::Check;
    std::string File;                  // the table file; empty for new
    std::optional<std::string> Output; // -o
    std::optional<TTableType> Type;    // --chip, --matrix, --combo
    std::optional<TTavrixChip> Target; // --to
};

// Fills `options` from the arguments behind the program name. A usage error
// answers false with its text in `error`.
bool ParseToolArguments(const std::vector<std::string>& args, TToolOptions& options,
                        std::string& error);

std::string ToolUsage();

// "bevra" ... "mirsk"; "8x8" ... "20x12".
std::optional<TTavrixChip> ChipByOptionName(std::string_view name);
std::optional<TTavrixMatrix> MatrixByOptionName(std::string_view name);

// Empty when the New dialog would offer `type`, else why not.
std::string WhyTypeIsRefused(TTableType type);

} // namespace tavrix
