#pragma once

#include "document/Reporter.h"

#include <string>

namespace tavrix {

// Each message as one line on stderr, in the text a message box would show.
class StderrReporter final : public Reporter {
public:
    void showMessage(const std::string& text) override;
};

} // namespace tavrix
