#pragma once

// A wall clock that always reads the same time, so that the header dates a
// test writes are known in advance.

#include "document/Clock.h"

namespace tavrix::test {

class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime when = {2007, 3, 5, 14, 3, 9}) : when(when) {}
    DateTime now() const override { return when; }
    DateTime when;
};

// What the default clock writes.
inline const char* fixedDate = "5 Mar 2007 14:03:09";

} // namespace tavrix::test
