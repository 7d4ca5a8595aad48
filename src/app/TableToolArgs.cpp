#include "TableToolArgs.h"

#include "HeaderBlock.h"

#include <array>
#include <cctype>

namespace tavrix {
namespace {

constexpr std::array<std::string_view, ChipCount> ChipOptionNames = {"bevra", "sylvo", "pentra",
                                                                     "quesk", "mirsk"};
constexpr std::array<std::string_view, MatrixCount> MatrixOptionNames = {"8x8", "16x8", "20x12"};

struct TCommandInfo {
    std::string_view Name;
    TToolCommand Command;
    bool TakesFile;
    bool TakesOutput;
    bool TakesTarget;
};

constexpr std::array<TCommandInfo, 5> Commands = {{
    {"check", TToolCommand::Check, true, false, false},
    {"save", TToolCommand::Save, true, true, false},
    {"new", TToolCommand::New, false, true, false},
    {"dump", TToolCommand::Dump, true, false, false},
    {"convert", TToolCommand::Convert, true, true, true},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    const std::string lower = Lower(name);
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == lower)
            return static_cast<int>(i);
    return std::nullopt;
}

template <std::size_t N> std::string JoinNames(const std::array<std::string_view, N>& names) {
    std::string text;
    for (std::string_view name : names)
        text.append(text.empty() ? "" : ", ").append(name);
    return text;
}

// The options as they stand on the command line, checked afterwards against
// the command.
struct TRawOptions {
    std::vector<std::string> Files;
    std::optional<std::string> Output, Chip, Matrix, Target;
    bool Combo = false;
};

bool IsHelp(std::string_view arg) {
    return arg == "-h" || arg == "--help";
}

// Splits "--chip=sylvo" into the option and its value.
bool CollectArguments(const std::vector<std::string>& args, TRawOptions& raw, std::string& error) {
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            raw.Files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--combo") {
            raw.Combo = true;
            continue;
        }
        std::optional<std::string> value;
        if (const auto equals = arg.find('='); equals != std::string::npos && arg[1] == '-') {
            value = arg.substr(equals + 1);
            arg.resize(equals);
        }
        std::optional<std::string>* slot = arg == "-o"         ? &raw.Output
                                           : arg == "--chip"   ? &raw.Chip
                                           : arg == "--matrix" ? &raw.Matrix
                                           : arg == "--to"     ? &raw.Target
                                                               : nullptr;
        if (!slot) {
            error = "unknown option '" + arg + "'";
            return false;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                error = "option '" + arg + "' needs a value";
                return false;
            }
            value = args[++i];
        }
        if (*slot) {
            error = "option '" + arg + "' given twice";
            return false;
        }
        *slot = *value;
    }
    return true;
}

bool ResolveType(const TRawOptions& raw, TToolOptions& options, std::string& error) {
    if (!raw.Chip && !raw.Matrix) {
        if (raw.Combo)
            error = "--combo needs --chip C --matrix M";
        return !raw.Combo;
    }
    if (!raw.Chip || !raw.Matrix) {
        error = "--chip and --matrix are given together";
        return false;
    }
    const std::optional<TTavrixChip> chip = ChipByOptionName(*raw.Chip);
    if (!chip) {
        error = "unknown chip '" + *raw.Chip + "' (" + JoinNames(ChipOptionNames) + ")";
        return false;
    }
    const std::optional<TTavrixMatrix> matrix = MatrixByOptionName(*raw.Matrix);
    if (!matrix) {
        error = "unknown matrix '" + *raw.Matrix + "' (" + JoinNames(MatrixOptionNames) + ")";
        return false;
    }
    const TTableType type{*chip, *matrix, raw.Combo};
    error = WhyTypeIsRefused(type);
    if (!error.empty())
        return false;
    options.Type = type;
    return true;
}

bool CheckAgainstCommand(const TCommandInfo& info, const TRawOptions& raw, std::string& error) {
    const std::string name(info.Name);
    if (raw.Output && !info.TakesOutput)
        error = "-o is not an option of " + name;
    else if (raw.Target && !info.TakesTarget)
        error = "--to is not an option of " + name;
    else if (info.TakesFile && raw.Files.empty())
        error = name + " needs a FILE";
    else if (!info.TakesFile && !raw.Files.empty())
        error = name + " takes no FILE ('" + raw.Files.front() + "')";
    else if (raw.Files.size() > 1)
        error = "more than one FILE ('" + raw.Files[0] + "', '" + raw.Files[1] + "')";
    else if (info.Command == TToolCommand::New && !raw.Chip)
        error = "new needs --chip C --matrix M";
    else if (info.Command == TToolCommand::New && !raw.Output)
        error = "new needs -o OUT";
    else if (info.TakesTarget && !raw.Target)
        error = name + " needs --to CHIP";
    return error.empty();
}

} // namespace

std::optional<TTavrixChip> ChipByOptionName(std::string_view name) {
    const std::optional<int> index = IndexOf(ChipOptionNames, name);
    return index ? std::optional(static_cast<TTavrixChip>(*index)) : std::nullopt;
}

std::optional<TTavrixMatrix> MatrixByOptionName(std::string_view name) {
    const std::optional<int> index = IndexOf(MatrixOptionNames, name);
    return index ? std::optional(static_cast<TTavrixMatrix>(*index)) : std::nullopt;
}

std::string WhyTypeIsRefused(TTableType type) {
    const std::string chip(ChipNames[type.Chip]);
    if (!TypeExists(type)) {
        std::string matrices;
        for (int m = 0; m < MatrixCount; ++m)
            if (TypeExists({type.Chip, static_cast<TTavrixMatrix>(m), false}))
                matrices.append(matrices.empty() ? "" : ", ").append(MatrixOptionNames[m]);
        return chip + " has no " + std::string(MatrixOptionNames[type.Matrix]) + " table (it has " +
               matrices + ")";
    }
    if (type.Combo && type.Chip == txcMirsk)
        return chip + " tables cannot be Combo";
    if (type.Combo && type.Matrix == txm20x12)
        return "20x12 tables cannot be Combo";
    return {};
}

bool ParseToolArguments(const std::vector<std::string>& args, TToolOptions& options,
                        std::string& error) {
    options = TToolOptions{};
    for (const std::string& arg : args)
        if (arg == "--")
            break;
        else if (IsHelp(arg)) {
            options.Help = true;
            return true;
        }
    if (args.empty()) {
        error = "no command given";
        return false;
    }
    const TCommandInfo* info = nullptr;
    for (const TCommandInfo& candidate : Commands)
        if (candidate.Name == args[0])
            info = &candidate;
    if (!info) {
        error = "unknown command '" + args[0] + "'";
        return false;
    }
    TRawOptions raw;
    if (!CollectArguments(args, raw, error) || !CheckAgainstCommand(*info, raw, error) ||
        !ResolveType(raw, options, error))
        return false;
    options.Command = info->Command;
    if (!raw.Files.empty())
        options.File = raw.Files.front();
    options.Output = raw.Output;
    if (raw.Target) {
        options.Target = ChipByOptionName(*raw.Target);
        if (!options.Target) {
            error = "unknown chip '" + *raw.Target + "' (" + JoinNames(ChipOptionNames) + ")";
            return false;
        }
    }
    return true;
}

std::string ToolUsage() {
    return R"(Usage: tavrix-table COMMAND [OPTIONS]

Commands:
  check FILE      read FILE as the editor opens it; print its type and what the
                  reader found (errors and warnings on stderr)
  save FILE       open FILE and save it again, as the editor's File, Save does
  new             write an empty table (needs --chip, --matrix and -o)
  dump FILE       print every key position in use and, for Pentra and Quesk
                  tables, the macro list
  convert FILE    convert FILE to another chip, as Options, Change table type does

Options:
  --chip C        chip: bevra, sylvo, pentra, quesk, mirsk
  --matrix M      matrix: 8x8, 16x8, 20x12
  --combo         a Combo table (mouse buttons assignable)
  --to C          the chip that convert makes of the table
  -o OUT          write OUT instead of FILE (save, convert); the file new writes
  -h, --help      print this help

--chip and --matrix go together. They override the type that the file's header
names, and a file whose header names no type needs them.

Environment:
  SOURCE_DATE_EPOCH  seconds since 1970 (UTC) to write as the header dates,
                     for files that come out the same on every run

Exit status: 0 success (warnings allowed), 1 the file was rejected or the
conversion refused, 2 a usage error or a file that cannot be read or written.
)";
}

} // namespace tavrix
