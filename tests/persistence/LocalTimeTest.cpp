/*
 * Checks the conversions between calendar parts, ticks of 100 ns, system clock time points and
 * date text. Ticks describe the local wall clock, so the expected results don't depend on the
 * machine's time zone. TicksFromParts is checked first against fixed numbers, and the later tests
 * use it to work out their own expected values.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/LocalTime.h"

namespace {

using namespace PuzzleGame::LocalTime;

// For 1970-01-01 the count is 719162 days times 864000000000 ticks a day, which gives
// 621355968000000000. The last case is the final second of year 9999.
TEST(LocalTime, TicksCountFromTheFirstDayOfYearOne) {
    struct Case {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
    };
    // Reference counts of 100 ns units since 0001-01-01 00:00.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1, 1, 2, 0, 0, 0, TicksPerDay},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
        {2024, 2, 29, 12, 30, 15, 638'448'066'150'000'000},
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(TicksFromParts(c.year, c.month, c.day, c.hour, c.minute, c.second), c.ticks);
    }
}

TEST(LocalTime, ImpossibleDatesHaveNoTicks) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // 1900 divides by 100 but not by 400, so it has no 29 February. Hour 24 and minute 60 are
    // refused rather than carried over, and year, month and day start at 1.
    const Case cases[] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
                          {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                          {0, 1, 1, 0, 0, 0},     {2024, 0, 1, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_FALSE(TicksFromParts(c.year, c.month, c.day, c.hour, c.minute, c.second))
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
    }
    EXPECT_TRUE(TicksFromParts(2000, 2, 29));  // divisible by 400: a leap year
}

TEST(LocalTime, TimePointsAndTicksAgreeOnTheLocalWallClock) {
    // Converts there and back through the local zone, so the same parts must return whatever the
    // offset.
    const std::int64_t ticks = *TicksFromParts(2026, 7, 14, 9, 5, 30);
    const auto moment = TimePointFrom(ticks);
    EXPECT_EQ(TicksFrom(moment), ticks);
    EXPECT_EQ(Format(moment), "2026-07-14 09:05:30");
}

TEST(LocalTime, TodayIsALocalMidnight) {
    const std::int64_t today = TodayTicks();
    EXPECT_EQ(today % TicksPerDay, 0);
    // Read after today's value, so it can't be the smaller one unless the clock is set back.
    const std::int64_t now = TicksFrom(std::chrono::system_clock::now());
    EXPECT_GE(now, today);
    EXPECT_LT(now - today, TicksPerDay + TicksPerSecond);  // a second of slack for midnight
}

TEST(LocalTime, ParsesTheDateTextFormsAndRejectsOthers) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> ticks;
    };
    // Time is optional, but once given it needs hour and minute; seconds may be left out. Outer
    // spaces and a T separator are accepted. Each part needs its full digits, so 2026-12-1 fails,
    // and so does trailing text.
    const Case cases[] = {
        {"2026-12-01 00:00:00", TicksFromParts(2026, 12, 1)},
        {"2026-12-01", TicksFromParts(2026, 12, 1)},
        {"2026-12-01T10:15", TicksFromParts(2026, 12, 1, 10, 15)},
        {"  2026-12-01 10:15:59 ", TicksFromParts(2026, 12, 1, 10, 15, 59)},
        {"2026-02-30 00:00:00", std::nullopt},
        {"2026-12-01 25:00", std::nullopt},
        {"2026-12-1", std::nullopt},
        {"2026/12/01", std::nullopt},
        {"2026-12-01 10", std::nullopt},
        {"2026-12-01 10:15:5", std::nullopt},
        {"2026-12-01 10:15:00x", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = Parse(c.text);
        // Stops on a mismatch, so that neither optional is read while empty.
        ASSERT_EQ(parsed.has_value(), c.ticks.has_value());
        if (parsed) {
            EXPECT_EQ(TicksFrom(*parsed), *c.ticks);
        }
    }
}

}  // namespace
