#pragma once

// The user as the source tests stand in for it: every message is kept in
// order. The clock is the fixed one of every test.

#include "FixedClock.h"
#include "document/Reporter.h"

#include <string>
#include <vector>

namespace tavrix::test {

class RecordingReporter final : public Reporter {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

} // namespace tavrix::test
