// render: a table's key map as a PDF, SVG or PNG file, drawn as the editor's
// File, Export Key Map draws it.

#include "document/CoreText.h"
#include "document/HeaderBlock.h"
#include "keymap/KeyMapDrawing.h"
#include "keymap/KeyMapExport.h"
#include "layout/KeyLayout.h"
#include "platform/LocalPath.h"
#include "tool/TableToolCommands.h"
#include "tool/StderrReporter.h"
#include "tool/TableToolCommon.h"

#include <QString>

#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace tavrix {
namespace {

// The layout to draw: --layout as given, else the one the table's own
// "; Layout:" line names, relative to the table's folder; none for the grid.
std::optional<std::string> layoutPath(const ToolOptions& options, const TableDocument& document) {
    if (options.layout)
        return options.layout;
    const std::string named = layoutOfTable(document.sourceLines());
    if (named.empty())
        return std::nullopt;
    return (std::filesystem::path(options.file).parent_path() / named).string();
}

// The layout's groups and options, under a message about one it lacks.
void printLayoutOptions(const KeyLayout& layout) {
    const std::vector<std::string> lines = layoutOptionLines(layout);
    if (lines.empty())
        return;
    std::cerr << coreText("TableTool", "The layout's options (--option GROUP,OPTION):") << '\n';
    for (const std::string& line : lines)
        std::cerr << "  " << line << '\n';
    std::cerr << std::flush;
}

// Each --option names an option the layout has, each group once; false
// after saying which does not.
bool checkGivenOptions(const KeyLayout* layout, const std::vector<std::pair<int, int>>& given) {
    if (given.empty())
        return true;
    if (!layout) {
        printToolError(coreText("TableTool", "--option needs a keyboard layout: the table's header "
                                             "names none and --layout is not given"));
        return false;
    }
    std::map<int, int> seen;
    for (const auto& [group, option] : given) {
        const std::string pair = std::to_string(group) + "," + std::to_string(option);
        std::string why = unknownLayoutOption(*layout, group, option);
        if (why.empty())
            if (const auto before = seen.find(group); before != seen.end())
                //: %1 is the group's number, %2 the option the first --option chose
                why = fillArguments(coreText("TableTool", "group %1 is chosen already by --option "
                                                          "%1,%2"),
                                    {std::to_string(group), std::to_string(before->second)});
        if (!why.empty()) {
            printToolError("--option " + pair + ": " + why);
            printLayoutOptions(*layout);
            return false;
        }
        seen.emplace(group, option);
    }
    return true;
}

// The option each group shows, as KeyLayout::shownKeys takes them: those
// the table's layout line keeps, each --option over them, 0 for a group
// named nowhere. A kept option the layout lacks (a line edited by hand) is
// warned about and drawn as option 0, as the editor shows it.
std::vector<int> chosenOptions(const KeyLayout& layout, std::vector<int> kept,
                               const std::vector<std::pair<int, int>>& given) {
    for (const auto& [group, option] : given)
        if (static_cast<std::size_t>(group) < kept.size())
            kept[static_cast<std::size_t>(group)] = 0;
    const std::vector<std::string> unknown = unknownLayoutOptions(layout, kept);
    for (const std::string& why : unknown)
        printToolWarning(fillArguments(
            coreText("TableTool", "the table's layout line chooses %1; option 0 is drawn"), {why}));
    if (!unknown.empty())
        printLayoutOptions(layout);
    std::vector<int> chosen = kept;
    for (const auto& [group, option] : given) {
        if (static_cast<std::size_t>(group) >= chosen.size())
            chosen.resize(static_cast<std::size_t>(group) + 1, 0);
        chosen[static_cast<std::size_t>(group)] = option;
    }
    return chosen;
}

} // namespace

int runRender(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    if (refusesOutput(*options.output))
        return exitUsage;
    TableDocument document(reporter, clock);
    if (const int status = openTable(options, document); status != exitOk)
        return status;
    const TableType type = document.table().tableType;
    if (options.level && !hasLevel(type, *options.level)) {
        printToolError(
            fillArguments(coreText("TableTool", "%1 has no level %2 (levels 0 to %3)"),
                          {tableDescription(type, document.fileName()),
                           std::to_string(*options.level), std::to_string(levelCount(type) - 1)}));
        return exitUsage;
    }
    std::optional<KeyLayout> layout;
    if (const std::optional<std::string> path = layoutPath(options, document))
        if (std::string error; !(layout = readKeyLayoutFile(*path, error))) {
            printToolError(error);
            return exitUsage;
        }
    if (!checkGivenOptions(layout ? &*layout : nullptr, options.layoutOptions))
        return exitUsage;
    std::vector<int> chosen;
    if (layout) {
        // The table's own options belong to the layout its line names.
        chosen =
            chosenOptions(*layout, options.layout ? std::vector<int>{} : document.layoutOptions(),
                          options.layoutOptions);
        const std::string warning =
            outsideMatrixWarning(keysOutsideMatrix(*layout, type.matrix, chosen), type.matrix);
        if (!warning.empty())
            std::cerr << warning << '\n' << std::flush;
    }

    const KeyMapDrawing drawing(document.table(), document.fileName(), layout ? &*layout : nullptr,
                                chosen);
    // The parser let only a known extension through.
    const KeyMapFormat format = *keyMapFormatOf(*options.output);
    std::vector<int> levels{options.level.value_or(0)};
    if (options.allLevels)
        levels = {KeyMapDrawing::everyLevel};
    else if (!options.level && format == KeyMapFormat::Pdf)
        levels = allLevels(drawing);
    KeyMapSize size{options.width, options.dpi, std::nullopt};
    if (options.paper) {
        size.paper = paperNamed(QString::fromStdString(*options.paper));
        if (!size.paper) {
            printToolError(fillArguments(
                coreText("TableTool",
                         "no paper is named '%1' (A4, Letter, Legal, A3, A5, B5, Tabloid...)"),
                {*options.paper}));
            return exitUsage;
        }
    }
    QString error;
    if (!writeKeyMap(drawing, platform::fromLocalPath(*options.output), format, levels, error,
                     size)) {
        printToolError(error.toStdString());
        return exitUsage;
    }
    noteSavedFile(*options.output);
    std::cout << terminalSafe(tableDescription(type, document.fileName())) << '\n';
    return exitOk;
}

} // namespace tavrix
