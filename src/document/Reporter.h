#pragma once

#include <string>
#include <string_view>

namespace tavrix {

// A reader's message about one line of a table source, in its parts.
struct SourceMessage {
    std::string_view kind; // "ERROR" or "WARNING"
    std::string_view text;
    int line = 0;   // from 1; 0 for a message about the whole file
    int column = 0; // from 1; the line's length + 1 is its end
    std::string_view lineText;
    // The table's byte the message is about (the first byte of its number),
    // -1 for none: a window can show the key that holds it.
    long long offset = -1;
};

// Where the core's messages to the user go, one at a time: the editor shows
// them in modal boxes (those of one file read together in one), the
// command-line tool prints each as a line on stderr.
class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void showMessage(const std::string& text) = 0;
    // A reporter that keeps the parts apart (the tool's JSON output) takes
    // the message whole; every other shows its text, "KIND: text at
    // line:column [line text]".
    virtual void showSourceMessage(const SourceMessage& message);
};

// Keeps the last message instead of showing it, for a caller that shows it
// later or together with more.
class KeptMessage final : public Reporter {
public:
    void showMessage(const std::string& message) override { text = message; }
    std::string text;
};

} // namespace tavrix
