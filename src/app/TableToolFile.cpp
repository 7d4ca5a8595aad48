// check, save and new: the File commands of the editor without the window.

#include "HeaderBlock.h"
#include "SourceFile.h"
#include "TableToolCommands.h"
#include "TableToolCommon.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {
namespace {

int PositionsInUse(const TKeyTable& table, TPlainGrid& grid) {
    int count = 0;
    ForEachPositionInUse(table.TableType, grid, [&](int, int, int, const TPlainSlot&) { ++count; });
    return count;
}

// The type the file is read as: the options', else the one its header names.
std::optional<TTableType> NamedType(const TToolOptions& options) {
    if (options.Type)
        return options.Type;
    std::vector<std::string> lines;
    std::string error;
    TKeyTable table;
    if (LoadSourceLines(options.File, lines, error) && DetectTableType(lines, table))
        return table.TableType;
    return std::nullopt;
}

} // namespace

int RunCheck(const TToolOptions& options, TReporter& reporter, const TClock& clock) {
    TTableDocument document(reporter, clock);
    if (const int status = OpenTable(options, document); status != ExitOk) {
        // A batch check still learns which table the rejected file holds.
        if (status == ExitRejected)
            if (const std::optional<TTableType> type = NamedType(options))
                std::cout << TableDescription(*type, options.File) << '\n';
        return status;
    }
    TPlainGrid grid = ShowTable(document);
    const TKeyTable& table = document.Table();
    std::cout << TableDescription(table.TableType, document.FileName()) << '\n';
    std::cout << "length " << table.Length << ", levels " << LevelCount(table.TableType)
              << ", positions in use " << PositionsInUse(table, grid);
    if (MacroCount(table.TableType.Chip) > 0) {
        int macros = 0;
        for (bool inUse : table.MacrosInUse)
            macros += inUse ? 1 : 0;
        std::cout << ", macros in use " << macros;
    }
    std::cout << '\n';
    return ExitOk;
}

int RunSave(const TToolOptions& options, TReporter& reporter, const TClock& clock) {
    TTableDocument document(reporter, clock);
    if (const int status = OpenTable(options, document); status != ExitOk)
        return status;
    TPlainGrid grid = ShowTable(document);
    return SaveTable(document, grid, options.Output);
}

int RunNew(const TToolOptions& options, TReporter& reporter, const TClock& clock) {
    TTableDocument document(reporter, clock);
    // -o names the file outright, so an existing file there is replaced, as
    // save -o does.
    document.New(*options.Type, *options.Output);
    TPlainGrid grid = ShowTable(document);
    return SaveTable(document, grid, std::nullopt);
}

} // namespace tavrix
