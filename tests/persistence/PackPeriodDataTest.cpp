/*
 * Checks which pack period is live at a given moment. Each test writes its periods as texts, turns
 * the moment into a time point with At and looks at the key of the period that GetAvailablePackAt
 * returns, or at its absence. The moment is passed in, so the results do not depend on the day the
 * tests run.
 */
#include <gtest/gtest.h>

#include "persistence/LocalTime.h"
#include "persistence/PackPeriodData.h"

namespace {

// The parse result is used without a check, so the text must be a valid time. The seconds may be
// left out, and so may the whole time of day.
std::chrono::system_clock::time_point At(const char* text) {
    return *PuzzleGame::LocalTime::Parse(text);
}

TEST(PackPeriodData, BothEndsOfAPeriodAreLive) {
    const std::vector<PackPeriodData> periods = {
        {"Morning", "2026-03-10 10:00:00", "2026-03-10 12:00:00"}};
    struct Case {
        const char* now;
        bool live;
    };
    // The first and last cases lie one second outside the period, the second and fourth exactly on
    // its ends.
    const Case cases[] = {{"2026-03-10 09:59:59", false},
                          {"2026-03-10 10:00:00", true},
                          {"2026-03-10 11:00:00", true},
                          {"2026-03-10 12:00:00", true},
                          {"2026-03-10 12:00:01", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const auto live = GetAvailablePackAt(periods, At(c.now));
        ASSERT_EQ(live.has_value(), c.live);
        if (live) {
            EXPECT_EQ(live->key, "Morning");
        }
    }
}

TEST(PackPeriodData, ThePeriodsEndingSecondRunsToItsLastInstantSoTheNextFollowsWithoutAGap) {
    const std::vector<PackPeriodData> periods = {
        {"Old", "2026-03-01 00:00:00", "2026-03-31 23:59:59"},
        {"New", "2026-04-01 00:00:00", "2026-04-30 23:59:59"}};
    using std::chrono::milliseconds;
    struct Case {
        milliseconds afterLastSecond;
        const char* live;
    };
    // At 999 ms the time is still within 23:59:59, so Old is live; 1000 ms makes it midnight of 1
    // April, where New starts.
    const Case cases[] = {{milliseconds(0), "Old"},
                          {milliseconds(500), "Old"},
                          {milliseconds(999), "Old"},
                          {milliseconds(1000), "New"},
                          {milliseconds(1500), "New"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.afterLastSecond.count());
        const auto live =
            GetAvailablePackAt(periods, At("2026-03-31 23:59:59") + c.afterLastSecond);
        ASSERT_TRUE(live);
        EXPECT_EQ(live->key, c.live);
    }
    // This is one millisecond before Old starts, so rounding up would wrongly make it live.
    EXPECT_FALSE(GetAvailablePackAt(periods, At("2026-02-28 23:59:59") + milliseconds(999)))
        << "the start is whole seconds too";
}

TEST(PackPeriodData, TheFirstListedOfOverlappingPeriodsWins) {
    const std::vector<PackPeriodData> periods = {
        {"Early", "2026-01-01", "2026-01-31 23:59:59"},
        {"Wide", "2025-12-01", "2026-12-31"},
        {"Late", "2026-01-15", "2026-02-15"},
    };
    // All three periods cover this day, and Wide began before Early, so the order in the list
    // decides and not the start date.
    EXPECT_EQ(GetAvailablePackAt(periods, At("2026-01-20 08:00"))->key, "Early");
    // Early is over by now; Wide and Late both cover the day, and Wide is listed first.
    EXPECT_EQ(GetAvailablePackAt(periods, At("2026-02-01 08:00"))->key, "Wide");
    EXPECT_FALSE(GetAvailablePackAt(periods, At("2027-01-01 00:00")));
}

TEST(PackPeriodData, APeriodWithATextThatIsNoDateIsNeverLive) {
    const std::vector<PackPeriodData> periods = {
        {"Broken", "someday", "2030-01-01"},
        {"Fine", "2020-01-01", "2030-01-01"},
    };
    // Only the start is unreadable. The end in 2030 does not make the period live, and the search
    // goes on to the next one.
    EXPECT_FALSE(periods[0].StartDate());
    EXPECT_EQ(GetAvailablePackAt(periods, At("2025-06-01"))->key, "Fine");
}

}  // namespace
