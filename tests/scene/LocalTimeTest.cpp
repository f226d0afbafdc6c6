// Local date and time: text round trips, unreadable texts, spans and the injectable clock.
#include "platform/time/LocalTime.h"

#include <gtest/gtest.h>

using engine::DateTime;

TEST(LocalTime, TextRoundTripsToTheSecond) {
    // The dates sit on calendar edges: a leap day, the first and last day of a year, and 1 March
    // 2100, which follows 28 February because 2100 is not a leap year.
    const DateTime cases[] = {{2026, 12, 23, 11, 24, 2},
                              {2024, 2, 29, 23, 59, 59},
                              {2000, 1, 1, 0, 0, 0},
                              {1999, 12, 31, 12, 0, 1},
                              {2100, 3, 1, 6, 7, 8}};
    for (const auto& t : cases) {
        const std::string text = engine::DateToText(t);
        auto back = engine::TextToDate(text);
        // Reading an empty optional is undefined, so a failed parse must end the test here.
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, t) << text;
    }
    EXPECT_EQ(engine::DateToText({2026, 1, 2, 3, 4, 5}), "2026-01-02 03:04:05");
    // Blanks around the text are accepted, though a stray letter after it is not, as the next test
    // shows.
    EXPECT_TRUE(engine::TextToDate("  2026-01-02 03:04:05 ").has_value());
}

TEST(LocalTime, UnreadableTextIsAbsent) {
    // Nearly right texts matter most here: 2023 has no 29 February, "2026-1-01" lacks a padding
    // zero, and "+026" fills four places but is not four digits.
    for (const char* bad : {"", "yesterday", "2026-13-01 00:00:00", "2026-02-30 10:00:00",
                            "2023-02-29 10:00:00", "2026-01-01 24:00:00", "2026-01-01 10:60:00",
                            "2026-1-01 10:00:00", "2026-01-01T10:00:00", "2026-01-01 10:00",
                            "12/23/2026 11:24:02", "2026-01-01 10:00:00x", "+026-01-01 10:00:00"}) {
        EXPECT_FALSE(engine::TextToDate(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(LocalTime, SpansCountCalendarTime) {
    const DateTime a{2026, 12, 30, 20, 0, 0};
    struct Case {
        DateTime later;
        double days;
        double hours;
        int wholeDays;
    };
    // From 20:00 to 07:59:59 is 11 h 59 min 59 s, or 11.99972 hours. From 30 December to 1 March
    // is 1 + 31 + 28 + 1 = 61 days, or 1464 hours.
    for (const Case& c : {Case{{2026, 12, 31, 20, 0, 0}, 1.0, 24.0, 1},
                          Case{{2027, 1, 1, 8, 0, 0}, 1.5, 36.0, 1}, // across a year end
                          Case{{2026, 12, 31, 7, 59, 59}, 11.99972 / 24, 11.99972, 0},
                          Case{{2027, 3, 1, 20, 0, 0}, 61.0, 1464.0, 61}}) { // across February
        auto span = c.later - a;
        EXPECT_NEAR(span.TotalDays(), c.days, 1e-4);
        EXPECT_NEAR(span.TotalHours(), c.hours, 1e-3);
        // Days drops the fraction: 1.5 days counts as 1, and just under half a day as 0.
        EXPECT_EQ(span.Days(), c.wholeDays);
    }
    EXPECT_EQ(a.AddHours(12), (DateTime{2026, 12, 31, 8, 0, 0}));
    EXPECT_LT((a - a.AddDays(2)).TotalDays(), 0) << "a span backwards in time is negative";
}

TEST(LocalTime, TheClockCanBeInstalled) {
    engine::SetLocalClock([] { return DateTime{2030, 6, 1, 12, 0, 0}; });
    EXPECT_EQ(engine::LocalNow(), (DateTime{2030, 6, 1, 12, 0, 0}));
    // The installed clock outlives this test unless removed; an empty function restores the system
    // clock for whatever runs next.
    engine::SetLocalClock({});
    EXPECT_GE(engine::LocalNow().year, 2024) << "the system clock is back";
}
