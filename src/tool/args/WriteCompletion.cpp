// Writes the bash completion of tavrix-table from its template, with the
// words the option rows give: the commands, the chips and matrices, each
// command's options and the options that take a value. Run by the build:
//
//   tavrix_write_completion TEMPLATE OUTPUT

#include "tool/args/ToolOptionRows.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

using namespace tavrix;

namespace {

std::string join(const std::vector<std::string_view>& words, std::string_view between) {
    std::string text;
    for (std::string_view word : words)
        text.append(text.empty() ? "" : between).append(word);
    return text;
}

// "        check) options='--chip --matrix --combo --json' values='--chip|--matrix' ;;"
std::string commandCase(const CommandRow& command) {
    std::vector<std::string_view> options, values;
    for (const OptionRow& row : toolOptionRows())
        if (row.takenBy(command.command)) {
            options.push_back(row.name);
            if (row.takesValue())
                values.push_back(row.name);
        }
    std::string line = "        " + std::string(command.name) + ") options='" + join(options, " ") +
                       "' values='" + join(values, "|") + "'";
    if (!command.takesFile)
        line += " takes_file=''";
    return line + " ;;";
}

std::map<std::string, std::string> completionWords() {
    std::vector<std::string_view> commands, chips, matrices, valueOptions, programOptions;
    std::string cases;
    for (const CommandRow& command : toolCommandRows()) {
        commands.push_back(command.name);
        cases.append(cases.empty() ? "" : "\n").append(commandCase(command));
    }
    for (int c = 0; c < chipCount; ++c)
        chips.push_back(chipOptionName(static_cast<Chip>(c)));
    for (int m = 0; m < matrixCount; ++m)
        matrices.push_back(matrixOptionName(static_cast<Matrix>(m)));
    for (const OptionRow& row : toolOptionRows()) {
        if (row.takesValue())
            valueOptions.push_back(row.name);
        if (row.commands == 0)
            programOptions.push_back(row.name);
    }
    return {{"COMMANDS", join(commands, " ")},
            {"CHIPS", join(chips, " ")},
            {"MATRICES", join(matrices, " ")},
            {"VALUE_OPTIONS", join(valueOptions, " | ")},
            {"PROGRAM_OPTIONS", join(programOptions, " ")},
            {"COMMAND_CASES", cases}};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tavrix_write_completion TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const std::map<std::string, std::string> words = completionWords();
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('@', at);
        const std::size_t close = open == std::string::npos ? open : text.find('@', open + 1);
        const auto word = close == std::string::npos
                              ? words.end()
                              : words.find(text.substr(open + 1, close - open - 1));
        if (word == words.end()) {
            // Not a word of ours ("@(pdf|svg|png)"): as it stands.
            const std::size_t end = open == std::string::npos ? text.size() : open + 1;
            out.append(text, at, end - at);
            at = end;
            continue;
        }
        out.append(text, at, open - at).append(word->second);
        at = close + 1;
    }
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    if (!(file << out) || !file.flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
