#include "tool/args/TableToolArgs.h"

#include "document/CoreText.h"
#include "document/TypeRefusal.h"
#include "keymap/KeyMapFormat.h"
#include "tool/args/ToolOptionRows.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace tavrix {
namespace {

constexpr std::array<std::string_view, chipCount> chipOptionNames = {"bevra", "sylvo", "pentra",
                                                                     "quesk", "mirsk"};

std::string toLower(std::string_view text) {
    std::string lower(text);
    // std::tolower is defined only for the values of unsigned char and EOF, so a byte above 0x7f
    // in a signed char has to be cast first.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The case of the typed name does not matter: 'Sylvo' is lowered to 'sylvo' and found at index 1.
// The whole name has to match, so 'syl' or '' finds nothing.
template <std::size_t N>
std::optional<int> indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    const std::string lowered = toLower(name);
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == lowered)
            return static_cast<int>(i);
    return std::nullopt;
}

// Gives the list that a refusal shows after a wrong name, for the matrices '8x8, 16x8, 20x12'. The
// separator goes before every name but the first, told by text still being empty.
template <std::size_t N> std::string joinNames(const std::array<std::string_view, N>& names) {
    std::string text;
    for (std::string_view name : names)
        text.append(text.empty() ? "" : ", ").append(name);
    return text;
}

std::string matrixNameList() {
    std::string text;
    for (int m = 0; m < matrixCount; ++m)
        text.append(m == 0 ? "" : ", ").append(matrixName(static_cast<Matrix>(m)));
    return text;
}

// Options that answer the same question two ways; nullptr words the
// refusal as "%1 and %2 exclude each other".
struct Exclusion {
    std::string_view one, other;
    const char* refusal;
};

constexpr Exclusion exclusions[] = {
    {"--all", "--device", nullptr},
    {"--watch", "--all", nullptr},
    {"--watch", "--device", nullptr},
    {"--level", "--levels",
     CORE_TEXT_NOOP("TableToolArgs", "--level draws one level and --levels all every "
                                     "level on each key; give one")},
    {"--width", "--dpi",
     CORE_TEXT_NOOP("TableToolArgs", "--width and --dpi both set the image's size; give one")},
};

// The arguments as read so far, with the options given among them.
class Reading {
public:
    explicit Reading(const CommandRow& command) : m_command(command) {}

    ArgumentsRead read;

    const CommandRow& command() const { return m_command; }
    // The first option given that the command does not take.
    const OptionRow* refused() const { return m_refused; }

    bool has(const OptionRow& row) const { return (m_given & bitOf(row)) != 0; }
    bool has(std::string_view name) const {
        const OptionRow* row = findOptionRow(name);
        if (!row)
            throw std::logic_error("no option " + std::string(name));
        return has(*row);
    }

    void give(const OptionRow& row) {
        if (!row.takenBy(m_command.command) && !m_refused)
            m_refused = &row;
        m_given |= bitOf(row);
    }

private:
    static std::uint64_t bitOf(const OptionRow& row) {
        return std::uint64_t{1} << (&row - toolOptionRows().data());
    }

    const CommandRow& m_command;
    const OptionRow* m_refused = nullptr;
    std::uint64_t m_given = 0;
};

bool isHelp(std::string_view arg) {
    const OptionRow* row = findOptionRow(arg);
    return row && row->name == "--help";
}

// Whether `arg` is one of the tool's options, in either spelling, or the
// "--" that ends them. As the value of an option it is a slip (a value
// forgotten, "--log --dry-run"), and read as a value in one spelling and as
// an option in the other it would make "--log=-h" and "--log -h" differ.
bool isOptionWord(std::string_view arg) {
    if (arg == "--")
        return true;
    const std::size_t equals = arg.find('=');
    const OptionRow* row = findOptionRow(arg.substr(0, equals));
    return row && (equals == std::string_view::npos || row->takesValue());
}

// Whether `arg` is an option that takes the next argument as its value.
bool takesNextArgument(std::string_view arg) {
    const OptionRow* row = findOptionRow(arg);
    return row && row->takesValue();
}

bool takesOptions(ToolCommand command) {
    for (const OptionRow& row : toolOptionRows())
        if (row.takenBy(command))
            return true;
    return false;
}

// Splits "--chip=sylvo" into the option and its value and reads it. What
// the command can tell from a single argument is refused here, where it
// stands; what needs them all waits for checkAgainstCommand.
bool collectArguments(const std::vector<std::string>& args, Reading& reading, std::string& error) {
    const CommandRow& info = reading.command();
    const std::string command(info.name);
    const bool hasOptions = takesOptions(info.command);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--" && !reading.read.optionsEnded) {
            reading.read.optionsEnded = true;
            continue;
        }
        const bool optionLike = !reading.read.optionsEnded && arg.starts_with('-');
        // To a command without options even "-" is one, not a FILE.
        if (optionLike && !hasOptions) {
            error = fillArguments(coreText("TableToolArgs", "%1 takes no options ('%2')"),
                                  {command, arg});
            return false;
        }
        if (!optionLike || arg == "-") {
            reading.read.files.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto equals = arg.find('='); equals != std::string::npos && arg[1] == '-') {
            value = arg.substr(equals + 1);
            name.resize(equals);
        }
        const OptionRow* row = findOptionRow(name);
        const bool taken = row && row->takenBy(info.command);
        // "--combo=yes" is no way to write --combo.
        if (!row || (value && !row->takesValue()) || (!taken && !row->namedWhenRefused)) {
            error = fillArguments(coreText("TableToolArgs", "unknown option '%1'"), {name});
            return false;
        }
        if (!taken && info.refusal == Refusal::AsTyped) {
            error = fillArguments(coreText("TableToolArgs", "'%1' is not an option of %2"),
                                  {arg, command});
            return false;
        }
        if (row->takesValue() && !value) {
            if (i + 1 >= args.size()) {
                error =
                    fillArguments(coreText("TableToolArgs", "option '%1' needs a value"), {name});
                return false;
            }
            value = args[++i];
        }
        if (row->takesValue() && isOptionWord(*value)) {
            error = fillArguments(
                coreText("TableToolArgs", "option '%1' needs a value, not the option '%2'"),
                {name, *value});
            return false;
        }
        // An option holds one value: a second would quietly replace the first.
        if (row->takesValue() && reading.has(*row) && !row->repeatable) {
            error = fillArguments(coreText("TableToolArgs", "option '%1' given twice"), {name});
            return false;
        }
        // An option the command does not take is refused once all is read.
        if (taken && row->read && !row->read(value.value_or(std::string()), reading.read, error))
            return false;
        reading.give(*row);
    }
    return true;
}

// convert's --matrix and --combo without --chip: the type it makes. Whether
// that type exists is for the caller to tell, with the chip of --to.
bool resolveTargetType(Reading& reading, std::string& error) {
    if (reading.has("--matrix")) {
        const std::optional<Matrix> matrix = matrixByOptionName(reading.read.matrix);
        if (!matrix) {
            error = fillArguments(coreText("TableToolArgs", "unknown matrix '%1' (%2)"),
                                  {reading.read.matrix, matrixNameList()});
            return false;
        }
        reading.read.options.targetMatrix = *matrix;
    }
    reading.read.options.targetCombo = reading.read.combo;
    return true;
}

bool resolveType(Reading& reading, std::string& error) {
    const ArgumentsRead& read = reading.read;
    // A table's own type needs its chip, so convert's --matrix and --combo
    // without one can only be about the type it makes.
    if (reading.command().command == ToolCommand::Convert && !reading.has("--chip"))
        return resolveTargetType(reading, error);
    const bool combo = read.combo;
    if (!reading.has("--chip") && !reading.has("--matrix")) {
        if (combo)
            error = coreText("TableToolArgs", "--combo needs --chip C --matrix M");
        return !combo;
    }
    if (!reading.has("--matrix")) {
        error =
            fillArguments(coreText("TableToolArgs", "--chip %1 is missing its --matrix M: a "
                                                    "table's type is given as a chip and a matrix"),
                          {read.chip});
        return false;
    }
    if (!reading.has("--chip")) {
        error =
            fillArguments(coreText("TableToolArgs", "--matrix %1 is missing its --chip C: a "
                                                    "table's type is given as a chip and a matrix"),
                          {read.matrix});
        return false;
    }
    const std::optional<Chip> chip = chipByOptionName(read.chip);
    if (!chip) {
        error = fillArguments(coreText("TableToolArgs", "unknown chip '%1' (%2)"),
                              {read.chip, joinNames(chipOptionNames)});
        return false;
    }
    const std::optional<Matrix> matrix = matrixByOptionName(read.matrix);
    if (!matrix) {
        error = fillArguments(coreText("TableToolArgs", "unknown matrix '%1' (%2)"),
                              {read.matrix, matrixNameList()});
        return false;
    }
    const TableType type{*chip, *matrix, combo};
    if (std::string why = whyTypeIsRefused(type); !why.empty()) {
        error = std::move(why);
        return false;
    }
    reading.read.options.type = type;
    return true;
}

// diff compares two files; as git's external diff program it takes git's
// seven arguments, or the one of an unmerged path.
std::string diffFilesRefusal(const Reading& reading) {
    const std::vector<std::string>& files = reading.read.files;
    const std::size_t count = files.size();
    if (reading.has("--git"))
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
    for (const std::string& file : files)
        if (file.empty())
            return coreText("TableToolArgs", "diff needs a FILE, not ''");
    return {};
}

// Not `error` itself: what the caller had in it is no refusal.
std::string filesRefusal(const Reading& reading) {
    const CommandRow& info = reading.command();
    const std::vector<std::string>& files = reading.read.files;
    const std::string name(info.name);
    // find's second word is the key it looks for.
    const std::size_t count =
        info.command == ToolCommand::Find && files.size() == 2 ? 1 : files.size();
    if (info.command == ToolCommand::Diff)
        return diffFilesRefusal(reading);
    if (info.command == ToolCommand::Find && files.size() < 2)
        return coreText("TableToolArgs", "find needs a FILE and a KEY");
    if (info.takesFile && files.empty())
        return fillArguments(coreText("TableToolArgs", "%1 needs a FILE"), {name});
    if (!info.takesFile && !files.empty())
        return fillArguments(coreText("TableToolArgs", "%1 takes no FILE ('%2')"),
                             {name, files.front()});
    if (count > 1)
        return fillArguments(coreText("TableToolArgs", "more than one FILE ('%1', '%2')"),
                             {files[0], files[1]});
    if (info.takesFile && files.front().empty())
        return fillArguments(coreText("TableToolArgs", "%1 needs a FILE, not ''"), {name});
    return {};
}

bool checkAgainstCommand(const Reading& reading, std::string& error) {
    const CommandRow& info = reading.command();
    const std::string name(info.name);
    if (const OptionRow* refused = reading.refused()) {
        error = fillArguments(coreText("TableToolArgs", "%1 is not an option of %2"),
                              {refused->name, name});
        return false;
    }
    if (std::string refusal = filesRefusal(reading); !refusal.empty()) {
        error = std::move(refusal);
        return false;
    }
    for (const OptionRow& row : toolOptionRows())
        if (row.neededFor(info.command) && !reading.has(row) &&
            (row.orInstead.empty() || !reading.has(row.orInstead))) {
            error = fillArguments(coreText("TableToolArgs", "%1 needs %2"), {name, row.needed});
            return false;
        }
    // The name tells render what to write; a name that tells nothing would
    // have it guess.
    const std::optional<std::string>& output = reading.read.options.output;
    if (info.command == ToolCommand::Render && !keyMapFormatOf(output.value_or(std::string()))) {
        error = fillArguments(
            coreText("TableToolArgs", "render writes a .pdf, .svg or .png file, not '%1'"),
            {output.value_or(std::string())});
        return false;
    }
    return true;
}

// convert's --to, with the matrix and Combo it was given for the table it makes.
bool resolveTarget(Reading& reading, std::string& error) {
    ToolOptions& options = reading.read.options;
    if (!reading.has("--to"))
        return true;
    options.target = chipByOptionName(reading.read.target);
    if (!options.target) {
        error = fillArguments(coreText("TableToolArgs", "unknown chip '%1' (%2)"),
                              {reading.read.target, joinNames(chipOptionNames)});
        return false;
    }
    std::string why;
    if (options.targetMatrix)
        why = whyTypeIsRefused({*options.target, *options.targetMatrix, options.targetCombo});
    else if (options.targetCombo && !comboAllowed({*options.target, Matrix::M8x8}))
        why = whyTypeIsRefused({*options.target, Matrix::M8x8, true});
    if (!why.empty()) {
        error =
            fillArguments(coreText("TableToolArgs", "convert cannot make that table: %1"), {why});
        return false;
    }
    return true;
}

// Which chip, all of them, or each as it arrives: one of the three; one
// level or all; a width or a resolution. Only virtual chips can be counted
// out, slowed down or made to fail.
bool checkCombinations(const Reading& reading, std::string& error) {
    for (const Exclusion& exclusion : exclusions)
        if (reading.has(exclusion.one) && reading.has(exclusion.other)) {
            error = exclusion.refusal
                        ? coreText("TableToolArgs", exclusion.refusal)
                        : fillArguments(coreText("TableToolArgs", "%1 and %2 exclude each other"),
                                        {exclusion.one, exclusion.other});
            return false;
        }
    for (const OptionRow& row : toolOptionRows())
        if (!row.needs.empty() && reading.has(row) && !reading.has(row.needs)) {
            error = fillArguments(coreText("TableToolArgs", "%1 needs %2"), {row.name, row.needs});
            return false;
        }
    const ToolOptions& options = reading.read.options;
    if (options.failChip && options.failChip->chip >= options.chips.value_or(1)) {
        error = fillArguments(
            coreText("TableToolArgs", "--fail-chip names chip %1, and the dry run has %2"),
            {std::to_string(options.failChip->chip), std::to_string(options.chips.value_or(1))});
        return false;
    }
    return true;
}

} // namespace

// Empty for an unknown name. The cast is right only while chipOptionNames follows the order of
// Chip.
std::optional<Chip> chipByOptionName(std::string_view name) {
    const std::optional<int> index = indexOf(chipOptionNames, name);
    return index ? std::optional(static_cast<Chip>(*index)) : std::nullopt;
}

std::optional<Matrix> matrixByOptionName(std::string_view name) {
    const std::string lowered = toLower(name);
    for (int m = 0; m < matrixCount; ++m)
        if (matrixName(static_cast<Matrix>(m)) == lowered)
            return static_cast<Matrix>(m);
    return std::nullopt;
}

std::string_view chipOptionName(Chip chip) {
    // at() throws std::out_of_range for a value beyond the names, where operator[] would read past
    // the end.
    return chipOptionNames.at(chip);
}

std::string_view matrixOptionName(Matrix matrix) {
    return matrixName(matrix);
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
    const CommandRow* info = nullptr;
    for (const CommandRow& candidate : toolCommandRows())
        if (candidate.name == args[0])
            info = &candidate;
    if (!info) {
        error = fillArguments(coreText("TableToolArgs", "unknown command '%1'"), {args[0]});
        return false;
    }
    Reading reading(*info);
    if (!collectArguments(args, reading, error) || !checkAgainstCommand(reading, error) ||
        !resolveType(reading, error) || !resolveTarget(reading, error) ||
        !checkCombinations(reading, error))
        return false;
    ArgumentsRead& read = reading.read;
    read.options.command = info->command;
    if (info->command == ToolCommand::Diff)
        read.options.diffArgs = read.files;
    else if (!read.files.empty())
        read.options.file = read.files.front();
    if (info->command == ToolCommand::Find)
        read.options.key = read.files[1];
    options = std::move(read.options);
    return true;
}

} // namespace tavrix
