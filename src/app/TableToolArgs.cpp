/*
 * Turns the words behind the program name into a ToolOptions or a line of error text; it opens no
 * file and prints nothing. parseToolArguments looks for a help request, finds the command, then
 * runs three steps that stop at the first failure: collectArguments sorts the words into
 * RawOptions, checkAgainstCommand holds them against the command's table row, and resolveType
 * builds the TableType. Names of chips and matrices are looked up by their position in two arrays,
 * which therefore have to keep the order of the enums.
 */
#include "app/TableToolArgs.h"

#include "document/HeaderBlock.h"

#include <array>
#include <cctype>

namespace tavrix {
namespace {

// The index is the enumerator's value: "sylvo" at index 1 becomes static_cast<Chip>(1). The names
// have to be lower case, since indexOf lowers only the text it looks for.
constexpr std::array<std::string_view, chipCount> chipOptionNames = {"bevra", "sylvo", "pentra",
                                                                     "quesk", "mirsk"};
constexpr std::array<std::string_view, matrixCount> matrixOptionNames = {"8x8", "16x8", "20x12"};

// What a command accepts. A FILE or a --to that is accepted is also required, while takesOutput
// only permits -o; that new cannot do without -o is a separate test in checkAgainstCommand.
struct CommandInfo {
    std::string_view name;
    ToolCommand command;
    bool takesFile;
    bool takesOutput;
    bool takesTarget;
};

constexpr std::array<CommandInfo, 5> commands = {{
    {"check", ToolCommand::Check, true, false, false},
    {"save", ToolCommand::Save, true, true, false},
    {"new", ToolCommand::New, false, true, false},
    {"dump", ToolCommand::Dump, true, false, false},
    {"convert", ToolCommand::Convert, true, true, true},
}};

// Each char passes through unsigned char because std::tolower is undefined for negative values,
// which a non-ASCII byte can have.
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

// The options as they stand on the command line, checked afterwards against
// the command.
struct RawOptions {
    std::vector<std::string> files;
    // Empty optionals mean "not given", which differs from an empty value: "--to=" sets target to
    // "" and fails later as an unknown chip.
    std::optional<std::string> output, chip, matrix, target;
    bool combo = false;
};

bool isHelp(std::string_view arg) {
    return arg == "-h" || arg == "--help";
}

// Splits "--chip=sylvo" into the option and its value.
bool collectArguments(const std::vector<std::string>& args, RawOptions& raw, std::string& error) {
    bool optionsEnded = false;
    // Starts at 1 because args[0] is the command.
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string arg = args[i];
        // A lone "-", an empty argument and whatever follows "--" count as files. Past this test
        // arg has at least two characters, so arg[1] below exists.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            raw.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--combo") {
            raw.combo = true;
            continue;
        }
        std::optional<std::string> value;
        // Only the double-dash form is split: "-o=x" stays whole and ends as an unknown option.
        if (const auto equals = arg.find('='); equals != std::string::npos && arg[1] == '-') {
            value = arg.substr(equals + 1);
            arg.resize(equals);
        }
        std::optional<std::string>* slot = arg == "-o"         ? &raw.output
                                           : arg == "--chip"   ? &raw.chip
                                           : arg == "--matrix" ? &raw.matrix
                                           : arg == "--to"     ? &raw.target
                                                               : nullptr;
        if (!slot) {
            error = "unknown option '" + arg + "'";
            return false;
        }
        // The next argument is taken as the value even when it starts with '-', so "--chip
        // --matrix" reads "--matrix" as a chip name. The ++i keeps the loop from reading the value
        // again as an argument.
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

// With neither --chip nor --matrix, options.type stays empty and the file's header decides. One
// without the other is an error, and so is --combo alone.
bool resolveType(const RawOptions& raw, ToolOptions& options, std::string& error) {
    if (!raw.chip && !raw.matrix) {
        if (raw.combo)
            error = "--combo needs --chip C --matrix M";
        return !raw.combo;
    }
    if (!raw.chip || !raw.matrix) {
        error = "--chip and --matrix are given together";
        return false;
    }
    const std::optional<Chip> chip = chipByOptionName(*raw.chip);
    if (!chip) {
        error = "unknown chip '" + *raw.chip + "' (" + joinNames(chipOptionNames) + ")";
        return false;
    }
    const std::optional<Matrix> matrix = matrixByOptionName(*raw.matrix);
    if (!matrix) {
        error = "unknown matrix '" + *raw.matrix + "' (" + joinNames(matrixOptionNames) + ")";
        return false;
    }
    const TableType type{*chip, *matrix, raw.combo};
    error = whyTypeIsRefused(type);
    if (!error.empty())
        return false;
    options.type = type;
    return true;
}

// Reports the first mismatch only. The result is read off error, so error has to be empty on
// entry. For new, a missing --matrix passes here and is caught by resolveType.
bool checkAgainstCommand(const CommandInfo& info, const RawOptions& raw, std::string& error) {
    const std::string name(info.name);
    if (raw.output && !info.takesOutput)
        error = "-o is not an option of " + name;
    else if (raw.target && !info.takesTarget)
        error = "--to is not an option of " + name;
    else if (info.takesFile && raw.files.empty())
        error = name + " needs a FILE";
    else if (!info.takesFile && !raw.files.empty())
        error = name + " takes no FILE ('" + raw.files.front() + "')";
    else if (raw.files.size() > 1)
        error = "more than one FILE ('" + raw.files[0] + "', '" + raw.files[1] + "')";
    else if (info.command == ToolCommand::New && !raw.chip)
        error = "new needs --chip C --matrix M";
    else if (info.command == ToolCommand::New && !raw.output)
        error = "new needs -o OUT";
    else if (info.takesTarget && !raw.target)
        error = name + " needs --to CHIP";
    return error.empty();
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

// Whether the type exists is tested before the Combo rule, so a matrix the chip lacks is answered
// with the list of those it has, with or without --combo.
std::string whyTypeIsRefused(TableType type) {
    const std::string chip(chipNames[type.chip]);
    if (!typeExists(type)) {
        std::string matrices;
        for (int m = 0; m < matrixCount; ++m)
            if (typeExists({type.chip, static_cast<Matrix>(m), false}))
                matrices.append(matrices.empty() ? "" : ", ").append(matrixOptionNames[m]);
        return chip + " has no " + std::string(matrixOptionNames[type.matrix]) + " table (it has " +
               matrices + ")";
    }
    // The wording takes it that a chip other than Mirsk is refused Combo only because of its 20x12
    // matrix; a new rule in comboAllowed needs its own text here.
    if (type.combo && !comboAllowed(type))
        return type.chip == Chip::Mirsk ? chip + " tables cannot be Combo"
                                        : "20x12 tables cannot be Combo";
    return {};
}

// After a false answer options may be partly filled, for instance with a type when --to names an
// unknown chip, so its contents count only after true.
bool parseToolArguments(const std::vector<std::string>& args, ToolOptions& options,
                        std::string& error) {
    options = ToolOptions{};
    // Help wins over every other error: "frob --help" answers true with just help set, so a caller
    // has to look at help before command. The scan stops at "--", behind which "-h" is a file
    // name.
    for (const std::string& arg : args)
        if (arg == "--")
            break;
        else if (isHelp(arg)) {
            options.help = true;
            return true;
        }
    if (args.empty()) {
        error = "no command given";
        return false;
    }
    const CommandInfo* info = nullptr;
    for (const CommandInfo& candidate : commands)
        if (candidate.name == args[0])
            info = &candidate;
    if (!info) {
        error = "unknown command '" + args[0] + "'";
        return false;
    }
    RawOptions raw;
    // The command is checked before names are resolved, so "check --to xyz" complains about the
    // option and not about the chip.
    if (!collectArguments(args, raw, error) || !checkAgainstCommand(*info, raw, error) ||
        !resolveType(raw, options, error))
        return false;
    options.command = info->command;
    if (!raw.files.empty())
        options.file = raw.files.front();
    options.output = raw.output;
    if (raw.target) {
        // Only a command that takes --to gets here with a target, and such a command cannot pass
        // without one. runConvert relies on this when it dereferences options.target.
        options.target = chipByOptionName(*raw.target);
        if (!options.target) {
            error = "unknown chip '" + *raw.target + "' (" + joinNames(chipOptionNames) + ")";
            return false;
        }
    }
    return true;
}

// Commands, chips and matrices are written out by hand here, so a change to the arrays above has
// to be repeated in this text.
std::string toolUsage() {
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
