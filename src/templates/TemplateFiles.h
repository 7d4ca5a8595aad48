#pragma once

// The templates installed with the programs: found by name in a list of
// folders (the first that has a name wins), each read as a regular file of
// bounded size.

#include "templates/TableTemplate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// Whether `name` may name a template: lower-case letters, digits and
// hyphens, nothing that could lead out of its folder.
bool validTemplateName(std::string_view name);

// The names of the templates in `folders`, sorted, each once; the grid as
// "grid-RxC".
std::vector<std::string> templateNames(const std::vector<std::string>& folders);

// The template `name` ("numpad-17", "grid-4x6") with its layout, or nullopt
// with `error` saying why: an unknown name, a file that cannot be read, a
// key list that is no template, a layout file that is missing.
std::optional<TableTemplate> loadTemplate(const std::vector<std::string>& folders,
                                          std::string_view name, std::string& error);

// The folder of `folders` whose NAME.keys holds the template, empty if none.
std::string templateFolder(const std::vector<std::string>& folders, std::string_view name);

// "grid-RxC", as the list names the grid template.
inline constexpr std::string_view gridListName = "grid-RxC";

} // namespace tavrix
