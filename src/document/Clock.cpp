#include "document/Clock.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace tavrix {
namespace {

// The month names are the same on every desktop, so that the bytes written
// into a user's file never depend on the locale of the machine that saved it.
constexpr std::array<std::string_view, 12> monthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

class SystemClock final : public Clock {
public:
    DateTime now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        DateTime when;
        when.year = local.tm_year + 1900;
        when.month = local.tm_mon + 1;
        when.day = local.tm_mday;
        when.hour = local.tm_hour;
        when.minute = local.tm_min;
        // A leap second reads as the last second of its minute.
        when.second = local.tm_sec > 59 ? 59 : local.tm_sec;
        return when;
    }
};

} // namespace

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

std::string formatHeaderDate(const DateTime& when) {
    const int month = when.month >= 1 && when.month <= 12 ? when.month : 1;
    char text[64];
    std::snprintf(text, sizeof text, "%d %s %04d %02d:%02d:%02d", when.day,
                  monthNames[static_cast<std::size_t>(month - 1)].data(), when.year, when.hour,
                  when.minute, when.second);
    return text;
}

} // namespace tavrix
