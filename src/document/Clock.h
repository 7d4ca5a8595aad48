#pragma once

// The wall clock behind the header dates, replaceable so that tests are
// deterministic.

#include <string>

namespace tavrix {

struct DateTime {
    int year = 2000, month = 1, day = 1; // Month 1..12
    int hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The local time of this machine.
const Clock& systemClock();

// "d mmm yyyy hh:nn:ss", e.g. "5 Mar 2007 14:03:09".
std::string formatHeaderDate(const DateTime& when);

} // namespace tavrix
