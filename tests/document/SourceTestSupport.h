#pragma once

// Stand-ins for the user and the wall clock in the source tests: every
// message is kept in order, and the clock always reads the same time.

#include "document/Clock.h"
#include "document/Reporter.h"

#include <string>
#include <vector>

namespace tavrix::test {

class RecordingReporter final : public Reporter {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime when = {2007, 3, 5, 14, 3, 9}) : when(when) {}
    DateTime now() const override { return when; }
    DateTime when;
};

inline const char* fixedDate = "5 Mar 2007 14:03:09";

} // namespace tavrix::test
