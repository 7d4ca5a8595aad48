#pragma once

// The wall clock behind the header dates, replaceable so that tests are
// deterministic.

#include <string>

namespace tavrix {

struct TDateTime {
    int Year = 2000, Month = 1, Day = 1; // Month 1..12
    int Hour = 0, Minute = 0, Second = 0;
};

class TClock {
public:
    virtual ~TClock() = default;
    virtual TDateTime Now() const = 0;
};

// The local time of this machine.
const TClock& SystemClock();

// "d mmm yyyy hh:nn:ss", e.g. "5 Mar 2007 14:03:09".
std::string FormatHeaderDate(const TDateTime& when);

} // namespace tavrix
