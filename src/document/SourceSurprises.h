#pragma once

// What a table source may hold that reads by the rules but not as its user
// meant: a data line one number short among lines of eight moves every later
// key by one place, and a table cut off after its first level reads as one
// padded with empty keys. Neither stops a read; a check names them.

#include <string>
#include <vector>

namespace tavrix {

struct SourceSurprise {
    std::string text;
    int line = 0;   // from 1; 0 for one about the whole file
    int column = 0; // from 1
    std::string lineText;
    long long offset = -1; // the table's byte it is about, -1 for none
};

// The surprises of `lines`, read as a table of `tableLength` bytes, in line
// order; the file-wide one last.
std::vector<SourceSurprise> findSourceSurprises(const std::vector<std::string>& lines,
                                                int tableLength);

} // namespace tavrix
