#pragma once

#include <string>

namespace tavrix {

// Where the core's messages to the user go, one at a time: the editor shows
// each in a modal box, the command-line tool prints each as a line on stderr.
class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void showMessage(const std::string& text) = 0;
};

// Keeps the last message instead of showing it, for a caller that shows it
// later or together with more.
class KeptMessage final : public Reporter {
public:
    void showMessage(const std::string& message) override { text = message; }
    std::string text;
};

} // namespace tavrix
