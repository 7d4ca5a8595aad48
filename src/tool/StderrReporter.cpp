#include "tool/StderrReporter.h"

#include "document/SourceScanner.h"

#include <iostream>

namespace tavrix {
namespace {

// A line of the file as read may hold control characters; a terminal would
// act on them, so they show as '?'. Bytes from 0x80 on stay: they are the
// file's own text in its own encoding.
std::string printable(std::string_view text) {
    std::string shown(text);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return shown;
}

} // namespace

std::string terminalSafe(std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += digits[byte >> 4];
            shown += digits[byte & 15];
        } else
            shown += c;
    }
    return shown;
}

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

std::string gnuSourceMessage(const std::string& file, const SourceMessage& message) {
    std::string text = terminalSafe(compilerStyleHeading(messageLine(file), message)) + '\n';
    if (message.line <= 0)
        return text;
    int column = 0;
    const std::string shown = printable(withTabsExpanded(message.lineText, message.column, column));
    const std::string number = std::to_string(message.line);
    const std::string gutter(number.size() + 1, ' ');
    text += ' ' + number + " | " + shown + '\n';
    text += gutter + " | " +
            std::string(static_cast<std::size_t>(column > 1 ? column - 1 : 0), ' ') + "^\n";
    return text;
}

void StderrReporter::showMessage(const std::string& text) {
    std::cerr << terminalSafe(messageLine(text)) << '\n' << std::flush;
}

void StderrReporter::showSourceMessage(const SourceMessage& message) {
    std::cerr << gnuSourceMessage(file, message) << std::flush;
}

} // namespace tavrix
