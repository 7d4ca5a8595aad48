#include "app/StderrReporter.h"

#include <iostream>

namespace tavrix {

void StderrReporter::showMessage(const std::string& text) {
    // One message, one line: a line break inside becomes a blank.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    std::cerr << line << '\n' << std::flush;
}

} // namespace tavrix
