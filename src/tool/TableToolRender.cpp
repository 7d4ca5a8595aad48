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

// The option each group shows, as KeyLayout::shownKeys takes them: those
// the table's layout line keeps, each --option over them (the last for a
// group named twice), 0 for a group named nowhere.
std::vector<int> chosenOptions(std::vector<int> chosen,
                               const std::vector<std::pair<int, int>>& given) {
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
    if (layout) {
        const std::string warning =
            outsideMatrixWarning(keysOutsideMatrix(*layout, type.matrix), type.matrix);
        if (!warning.empty())
            std::cerr << warning << '\n' << std::flush;
    }

    const KeyMapDrawing drawing(
        document.table(), document.fileName(), layout ? &*layout : nullptr,
        chosenOptions(options.layout ? std::vector<int>{} : document.layoutOptions(),
                      options.layoutOptions));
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
