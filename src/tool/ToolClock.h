#pragma once

#include "document/Clock.h"

#include <optional>
#include <string>

namespace tavrix {

// The system clock, or a fixed time from SOURCE_DATE_EPOCH (seconds since
// 1970, UTC) so that written files come out the same on every run.
class ToolClock final : public Clock {
public:
    // False, with the reason, when SOURCE_DATE_EPOCH is set but no number.
    bool init(const char* sourceDateEpoch, std::string& error);
    DateTime now() const override;

private:
    std::optional<DateTime> fixed;
};

} // namespace tavrix
