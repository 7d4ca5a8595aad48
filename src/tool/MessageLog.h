#pragma once

#include "document/Reporter.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrix {

// One message of the core, its parts kept apart.
struct LoggedMessage {
    std::string severity; // "error", "warning"; "info" for a message not of the reader
    std::string text;
    std::optional<int> line, column; // from 1, for a message about a source line
    std::string lineText;
    std::string kind; // the reader's "ERROR" or "WARNING"; empty for any other message
    long long offset = -1;
};

// Keeps the messages for the tool's JSON output instead of showing them.
class MessageLog final : public Reporter {
public:
    void showMessage(const std::string& text) override;
    void showSourceMessage(const SourceMessage& message) override;

    // Shows the kept messages through `reporter`, for when no JSON is written.
    void showAllThrough(Reporter& reporter) const;

    std::vector<LoggedMessage> messages;
};

} // namespace tavrix
