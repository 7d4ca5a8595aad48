#pragma once

#include "document/Reporter.h"

#include <string>
#include <string_view>

namespace tavrix {

// A message as one line for a terminal: a line break (a file name may hold
// one) becomes a blank, and blanks at either end go.
std::string messageLine(std::string_view text);

// Each message as one line on stderr.
class StderrReporter final : public Reporter {
public:
    void showMessage(const std::string& text) override;
};

} // namespace tavrix
