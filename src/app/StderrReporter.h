#pragma once

#include "document/Reporter.h"

#include <string>
#include <string_view>

namespace tavrix {

// The text of a message box as a line for a terminal: a line break becomes a
// blank, and the blanks that pad a short text out to a box's width go.
std::string messageLine(std::string_view text);

// Each message as one line on stderr.
class StderrReporter final : public Reporter {
public:
    void showMessage(const std::string& text) override;
};

} // namespace tavrix
