#include "tool/MessageLog.h"

#include "document/SourceScanner.h"

#include <cctype>

namespace tavrix {

void MessageLog::showMessage(const std::string& text) {
    messages.push_back({"info", text, std::nullopt, std::nullopt, {}, text});
}

void MessageLog::showSourceMessage(const SourceMessage& message) {
    std::string severity(message.kind);
    for (char& c : severity)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    messages.push_back({severity, std::string(message.text), message.line, message.column,
                        std::string(message.lineText),
                        sourceMessageText(message.kind, message.text, message.line,
                                          message.lineText, message.column)});
}

void MessageLog::showAllThrough(Reporter& reporter) const {
    for (const LoggedMessage& message : messages)
        reporter.showMessage(message.shown);
}

} // namespace tavrix
