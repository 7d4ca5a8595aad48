#pragma once

// Stand-ins for the user and the wall clock in the source tests: every
// message is kept in order, and the clock always reads the same time.

#include "Clock.h"
#include "Reporter.h"

#include <string>
#include <vector>

namespace tavrix::test {

class TRecordingReporter final : public TReporter {
public:
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    std::vector<std::string> Messages;
};

class TFixedClock final : public TClock {
public:
    explicit TFixedClock(TDateTime when = {2007, 3, 5, 14, 3, 9}) : When(when) {}
    TDateTime Now() const override { return When; }
    TDateTime When;
};

inline const char* FixedDate = "5 Mar 2007 14:03:09";

} // namespace tavrix::test
