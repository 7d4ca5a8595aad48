/*
 * Keeps each message as a record with its own strings, to be read later or replayed in order
 * through another reporter.
 */
#include "tool/MessageLog.h"

#include <cctype>

namespace tavrix {

void MessageLog::showMessage(const std::string& text) {
    messages.push_back({"info", text, std::nullopt, std::nullopt, {}, {}, -1});
}

void MessageLog::showSourceMessage(const SourceMessage& message) {
    std::string severity(message.kind);
    for (char& c : severity)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A line of 0 or less means the message has no place in the source, so the column is dropped
    // with it.
    const bool aboutLine = message.line > 0;
    messages.push_back({severity, std::string(message.text),
                        aboutLine ? std::optional(message.line) : std::nullopt,
                        aboutLine ? std::optional(message.column) : std::nullopt,
                        std::string(message.lineText), std::string(message.kind), message.offset});
}

void MessageLog::showAllThrough(Reporter& reporter) const {
    for (const LoggedMessage& message : messages) {
        // An empty kind marks a message from showMessage; the others go back as source messages, a
        // missing line or column as 0.
        if (message.kind.empty())
            reporter.showMessage(message.text);
        else
            reporter.showSourceMessage({message.kind, message.text, message.line.value_or(0),
                                        message.column.value_or(0), message.lineText,
                                        message.offset});
    }
}

} // namespace tavrix
