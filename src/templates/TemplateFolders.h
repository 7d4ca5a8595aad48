#pragma once

// Where the programs find their templates: installed beside their other
// data, then in the sources of a program run from its build tree.

#include <string>
#include <vector>

namespace tavrix {

std::vector<std::string> templateFolders();

// The user's languages, most wanted first ("de_DE", "de"), for a template's
// description.
std::vector<std::string> templateLanguages();

} // namespace tavrix
