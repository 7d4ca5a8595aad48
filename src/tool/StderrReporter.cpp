#include "tool/StderrReporter.h"

#include <iostream>

namespace tavrix {

std::string messageLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

void StderrReporter::showMessage(const std::string& text) {
    std::cerr << messageLine(text) << '\n' << std::flush;
}

} // namespace tavrix
