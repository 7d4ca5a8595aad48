#include "Clock.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace tavrix {
namespace {

// The month names are the same on every desktop, so that the bytes written
// into a user's file never depend on the locale of the machine that saved it.
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

class TSystemClock final : public TClock {
public:
    TDateTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        TDateTime when;
        when.Year = local.tm_year + 1900;
        when.Month = local.tm_mon + 1;
        when.Day = local.tm_mday;
        when.Hour = local.tm_hour;
        when.Minute = local.tm_min;
        // A leap second reads as the last second of its minute.
        when.Second = local.tm_sec > 59 ? 59 : local.tm_sec;
        return when;
    }
};

} // namespace

const TClock& SystemClock() {
    static const TSystemClock clock;
    return clock;
}

std::string FormatHeaderDate(const TDateTime& when) {
    const int month = when.Month >= 1 && when.Month <= 12 ? when.Month : 1;
    char text[64];
    std::snprintf(text, sizeof text, "%d %s %04d %02d:%02d:%02d", when.Day,
                  MonthNames[static_cast<std::size_t>(month - 1)].data(), when.Year, when.Hour,
                  when.Minute, when.Second);
    return text;
}

} // namespace tavrix
