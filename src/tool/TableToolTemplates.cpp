// templates, and new --template: tables made from the installed templates.

#include "document/CoreText.h"
#include "document/FileWrite.h"
#include "document/HeaderBlock.h"
#include "document/PosixFile.h"
#include "templates/TemplateFiles.h"
#include "templates/TemplateFolders.h"
#include "tool/TableToolCommands.h"
#include "tool/TableToolCommon.h"

#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>

namespace tavrix {
namespace {

// "bevra 8x8", "sylvo 16x8 combo": the type as --chip and --matrix take it.
std::string typeWords(TableType type) {
    std::string words =
        std::string(chipOptionName(type.chip)) + " " + std::string(matrixOptionName(type.matrix));
    return type.combo ? words + " combo" : words;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

} // namespace

int runTemplates(const ToolOptions&, Reporter&, const Clock&) {
    const std::vector<std::string> folders = templateFolders();
    const std::vector<std::string> languages = templateLanguages();
    int status = exitOk;
    for (const std::string& name : templateNames(folders)) {
        std::string error;
        // The grid is listed as the smallest it can be.
        const std::string loaded = name == gridListName ? "grid-1x1" : name;
        const std::optional<TableTemplate> found = loadTemplate(folders, loaded, error);
        if (!found) {
            printToolError(error);
            status = exitUsage;
            continue;
        }
        std::cout << std::left << std::setw(12) << name << "  " << std::setw(17)
                  << typeWords(found->type) << "  " << found->description(languages) << '\n';
    }
    return status;
}

int runNewFromTemplate(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    std::string error;
    const std::optional<TableTemplate> found =
        loadTemplate(templateFolders(), *options.templateName, error);
    if (!found) {
        printToolError("new: " + error);
        return exitUsage;
    }
    const TableType type = options.type.value_or(found->type);
    if (const std::string misfit = templateMisfit(*found, type); !misfit.empty()) {
        printToolError(fillArguments(coreText("TableTool", "new: template %1: %2"),
                                     {found->name, misfit}));
        return exitUsage;
    }
    const std::string& table = *options.output;
    const std::string layout = layoutFileBeside(table);
    if (layout == table) {
        printToolError(fillArguments(
            coreText("TableTool",
                     "new: \"%1\" is the name of the template's layout; name the table *.asm"),
            {table}));
        return exitUsage;
    }
    // Both are refused before either is written: a half-made pair helps no one.
    if (refusesOutput(table) || refusesOutput(layout))
        return exitUsage;
    for (const auto& [path, what] :
         {std::pair{table, CORE_TEXT_NOOP("TableTool", "new: \"%1\" exists; give --force to "
                                                       "replace it with the template's table")},
          std::pair{layout, CORE_TEXT_NOOP("TableTool", "new: \"%1\" exists; give --force to "
                                                        "replace it with the template's layout")}})
        if (!options.force && exists(path)) {
            printToolError(fillArguments(coreText("TableTool", what), {path}));
            return exitUsage;
        }
    const bool layoutWasThere = exists(layout);
    const WriteOptions writing{.withoutBackup = options.noBackup};
    if (writeFileBytes(layout, found->layoutJson, error, nullptr, writing) !=
        WriteStatus::Written) {
        printToolError(error);
        return exitUsage;
    }
    TableDocument document(reporter, clock);
    document.newTable(type, table);
    enterTemplateKeys(document, *found);
    document.setLayoutPath(posix::baseNameOf(layout));
    const int status = saveTable(document, std::nullopt, options);
    // A layout without its table is taken away again; one that was there
    // before has been replaced, as --force asked.
    if (status != exitOk && !layoutWasThere)
        std::remove(layout.c_str());
    return status;
}

} // namespace tavrix
