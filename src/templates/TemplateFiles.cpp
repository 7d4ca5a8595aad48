#include "templates/TemplateFiles.h"

#include "document/CoreText.h"
#include "document/PosixFile.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace tavrix {
namespace {

constexpr std::string_view keysExtension = ".keys";
constexpr std::string_view gridName = "grid";

std::string tooLargeTemplate(std::optional<long long>) {
    return fillArguments(coreText("TemplateFiles", "is larger than %1 bytes, too large for a "
                                                   "template"),
                         {std::to_string(maxTemplateFileSize)});
}

bool readTemplateFile(const std::string& path, std::string& bytes, std::string& error) {
    return posix::readRegularFile(path, maxTemplateFileSize, tooLargeTemplate, bytes, error);
}

} // namespace

bool validTemplateName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && name.front() != '-' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
           });
}

std::vector<std::string> templateNames(const std::vector<std::string>& folders) {
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code failure;
        for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
            const std::string file = entry.path().filename().string();
            if (!file.ends_with(keysExtension))
                continue;
            const std::string name = file.substr(0, file.size() - keysExtension.size());
            if (validTemplateName(name))
                names.insert(name == gridName ? std::string(gridListName) : name);
        }
    }
    return {names.begin(), names.end()};
}

std::string templateFolder(const std::vector<std::string>& folders, std::string_view name) {
    for (const std::string& folder : folders) {
        std::error_code failure;
        if (std::filesystem::exists(folder + "/" + std::string(name) + std::string(keysExtension),
                                    failure))
            return folder;
    }
    return {};
}

std::optional<TableTemplate> loadTemplate(const std::vector<std::string>& folders,
                                          std::string_view name, std::string& error) {
    const std::optional<std::pair<int, int>> grid = gridSize(name);
    if (!grid && name.starts_with("grid-")) {
        error = fillArguments(coreText("TemplateFiles", "'%1' is no grid: grid-RxC has 1 to %2 "
                                                        "rows and 1 to %3 columns"),
                              {std::string(name), std::to_string(maxRows),
                               std::to_string(maxColumns)});
        return std::nullopt;
    }
    const std::string fileName = grid ? std::string(gridName) : std::string(name);
    const std::string folder = validTemplateName(fileName) ? templateFolder(folders, fileName) : "";
    if (folder.empty()) {
        error = fillArguments(coreText("TemplateFiles", "no template is named '%1'"),
                              {std::string(name)});
        return std::nullopt;
    }
    const std::string stem = folder + "/" + fileName;
    std::string text;
    if (!readTemplateFile(stem + std::string(keysExtension), text, error))
        return std::nullopt;
    std::string problem;
    std::optional<TableTemplate> result = parseTemplateKeys(fileName, text, problem);
    if (!result) {
        error = stem + std::string(keysExtension) + ": " + problem;
        return std::nullopt;
    }
    if (result->grid != grid.has_value()) {
        error = fillArguments(coreText("TemplateFiles", "no template is named '%1'"),
                              {std::string(name)});
        return std::nullopt;
    }
    if (grid)
        return sizedGrid(*result, grid->first, grid->second, error);
    if (!readTemplateFile(stem + ".json", result->layoutJson, error))
        return std::nullopt;
    return result;
}

} // namespace tavrix
