/*
 * Gives the tool its time, the system clock's or a fixed one; init has to run before now() if
 * SOURCE_DATE_EPOCH is to count.
 */
#include "tool/ToolClock.h"

#include "document/CoreText.h"

#include <charconv>
#include <cstring>
#include <ctime>

namespace tavrix {

bool ToolClock::init(const char* sourceDateEpoch, std::string& error) {
    fixed.reset();
    if (!sourceDateEpoch || !*sourceDateEpoch)
        return true;
    const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
    long long seconds = -1;
    const auto [stop, failure] = std::from_chars(sourceDateEpoch, end, seconds);
    std::tm utc{};
    const std::time_t when = static_cast<std::time_t>(seconds);
    // from_chars stops at the first character that is no digit, so '12x' leaves stop short of end.
    if (failure != std::errc{} || stop != end || seconds < 0 || !gmtime_r(&when, &utc)) {
        error = fillArguments(
            coreText("TableTool", "SOURCE_DATE_EPOCH is not a number of seconds: '%1'"),
            {sourceDateEpoch});
        return false;
    }
    // tm counts years from 1900 and months from 0: 86400 gives 1970-01-02 00:00:00.
    fixed = DateTime{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour,        utc.tm_min,     utc.tm_sec > 59 ? 59 : utc.tm_sec};
    return true;
}

DateTime ToolClock::now() const {
    return fixed ? *fixed : systemClock().now();
}

} // namespace tavrix
