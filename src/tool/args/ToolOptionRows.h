#pragma once

// Every command and option of tavrix-table, each declared once as a row: the
// parser, the usage text and the bash completion are made from these rows.
// Adding an option is adding a row (and, where it takes a value, the
// function that reads it).

#include "tool/args/TableToolArgs.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// A set of commands, a bit for each ToolCommand.
using CommandSet = unsigned;

constexpr CommandSet commandsOf(std::initializer_list<ToolCommand> commands) {
    CommandSet set = 0;
    for (const ToolCommand command : commands)
        set |= 1u << static_cast<unsigned>(command);
    return set;
}

constexpr bool inSet(CommandSet set, ToolCommand command) {
    return (set & commandsOf({command})) != 0;
}

// What the parser has read so far: the options as the caller gets them, and
// what can only be told once every argument is read.
struct ArgumentsRead {
    ToolOptions options;
    std::vector<std::string> files;   // FILE, find's KEY, diff's and git's arguments
    std::string chip, matrix, target; // --chip, --matrix, --to as written
    bool combo = false;               // --combo, for the type --chip and --matrix give
    bool optionsEnded = false;        // after "--" and --git every word is a file
};

// Reads an option's value (empty for a flag) into `read`, or answers false
// with the refusal in `error`.
using OptionReader = bool (*)(const std::string& value, ArgumentsRead& read, std::string& error);

// When a command that does not take an option meets it.
enum class Refusal {
    AfterReading, // with the value read: "-o is not an option of check"
    AsTyped,      // where it stands: "'--to=x' is not an option of download"
};

struct CommandRow {
    std::string_view name;
    ToolCommand command;
    bool takesFile;
    Refusal refusal;
};

struct OptionRow {
    std::string_view name = {};  // "--chip", "-o"
    std::string_view value = {}; // its value as the usage names it ("C"); empty for a flag
    CommandSet commands = 0;     // the commands that take it; none for --help and --version
    // Every option a command takes has one; --help and --version are
    // answered before any is read.
    OptionReader read = nullptr;
    // Its lines in the usage text (CORE_TEXT_NOOP, lines after the first
    // indented by the usage); nullptr where its command's text tells it.
    const char* help = nullptr;
    std::string_view alias = {};  // "-h" beside "--help"
    CommandSet neededBy = 0;      // the commands that cannot do without it
    std::string_view needed = {}; // as "new needs ..." writes it
    // Another option that does instead, where the command has it.
    std::string_view orInstead = {};
    // Another option it makes sense with only ("--count needs --watch").
    std::string_view needs = {};
    bool repeatable = false; // each time it is given counts (--option GROUP,OPTION)
    // A command that does not take it says so, rather than calling the
    // option unknown to it.
    bool namedWhenRefused = false;

    bool takesValue() const { return !value.empty(); }
    bool takenBy(ToolCommand command) const { return inSet(commands, command); }
    bool neededFor(ToolCommand command) const { return inSet(neededBy, command); }
};

std::span<const CommandRow> toolCommandRows();
std::span<const OptionRow> toolOptionRows();

// The row of `name` ("--chip", "-h"), nullptr for none.
const OptionRow* findOptionRow(std::string_view name);

} // namespace tavrix
