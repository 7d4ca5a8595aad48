#pragma once

// Telling a key table source from any other file before it is read as one:
// an image, a JSON file or a letter would otherwise read as a table whose
// first line holds no data directive, which says nothing to its user.

#include <string>
#include <vector>

namespace tavrix {

// Why `lines` cannot be a key table source, in words for a message ("no
// data lines found", "binary data"); empty when they can be one. A text
// with no data line but nothing else either (empty, comments, labels, a
// header alone) is an empty table.
std::string notTableSourceReason(const std::vector<std::string>& lines);

// "not a key table source (no data lines found)", for behind a file name.
std::string notTableSourceText(const std::string& reason);

} // namespace tavrix
