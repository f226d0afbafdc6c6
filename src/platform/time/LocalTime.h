#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A span between two local date-times, with whole and fractional readings.
struct TimeSpan {
    std::int64_t seconds = 0;

    double TotalDays() const { return double(seconds) / 86400.0; }
    double TotalHours() const { return double(seconds) / 3600.0; }
    double TotalMinutes() const { return double(seconds) / 60.0; }
    // Whole components, truncated towards zero, as on a clock face.
    int Days() const { return int(seconds / 86400); }
    int Hours() const { return int((seconds / 3600) % 24); }
    int Minutes() const { return int((seconds / 60) % 60); }
    int Seconds() const { return int(seconds % 60); }
};

// A local civil date and time to the second. Subtraction counts calendar seconds between the
// two readings as a wall clock shows them.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Seconds since 1970-01-01 00:00:00 on the same civil calendar.
    std::int64_t CivilSeconds() const;
    static DateTime FromCivilSeconds(std::int64_t s);
    bool IsValid() const;

    DateTime AddSeconds(std::int64_t s) const { return FromCivilSeconds(CivilSeconds() + s); }
    DateTime AddHours(double h) const { return AddSeconds(std::int64_t(h * 3600)); }
    DateTime AddDays(double d) const { return AddSeconds(std::int64_t(d * 86400)); }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan{a.CivilSeconds() - b.CivilSeconds()};
    }
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The local date and time now, from the system clock or the clock a test installed.
DateTime LocalNow();
// Installs a clock for tests; an empty function restores the system clock.
void SetLocalClock(std::function<DateTime()> clock);

// Text form used in saved progress: "2026-12-23 11:24:02". TextToDate reads exactly that form
// back (leading and trailing blanks allowed) and returns nothing for anything else.
std::string DateToText(const DateTime& t);
std::optional<DateTime> TextToDate(std::string_view text);

} // namespace engine
