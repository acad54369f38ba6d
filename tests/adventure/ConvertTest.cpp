/*
 * Tests the small conversions around quests and dates, and the choice of the pack that is live at
 * a given moment. The Local helper builds expected moments in the machine's own time zone, because
 * date text is read as local time; the results then hold in whichever zone the tests run. The pack
 * periods rest on the same date text.
 */
#include "adventure/data/Convert.h"

#include <gtest/gtest.h>

#include <ctime>

#include "persistence/PackPeriodData.h"

namespace PuzzleGame {
namespace {

using namespace std::chrono_literals;

TEST(ConvertQuestType, ScoreMapsBetweenTargetAndOptionIndexAndAllElsePassesThrough) {
    EXPECT_EQ(Convert::QuestType::GetQuestOptionIndexFrom(999), 13);
    EXPECT_EQ(Convert::QuestType::GetQuestTypeIndexFrom(13), 999);
    // Includes the direct neighbours of 13 and 999, so a range check in place of an exact match
    // would fail.
    for (int value : {-1, 0, 1, 7, 12, 14, 998, 1000}) {
        EXPECT_EQ(Convert::QuestType::GetQuestOptionIndexFrom(value), value);
        EXPECT_EQ(Convert::QuestType::GetQuestTypeIndexFrom(value), value);
    }
}

TEST(ConvertTime, ShortStringShowsTheTwoLargestComponents) {
    // Smaller parts are cut off, not rounded: 2h 59min 59s stays "2H 59M". Negative spans use the
    // minute form whatever their size. For -(2h 1min 30s) the whole minutes are -121, whose
    // remainder by 60 is -1, giving "-1M -30S".
    const std::pair<std::chrono::system_clock::duration, const char*> cases[] = {
        {24h + 5h + 3min, "1D 5H"},
        {24h, "1D 0H"},
        {3 * 24h + 23h + 59min + 59s, "3D 23H"},
        {2h, "2H 0M"},
        {2h + 59min + 59s, "2H 59M"},
        {59min + 59s, "59M 59S"},
        {0s, "0M 0S"},
        {999ms, "0M 0S"},
        {-30s, "0M -30S"},
        {-(2h + 1min + 30s), "-1M -30S"},
        {-(2 * 24h), "0M 0S"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(Convert::Time::ToShortString(span), text)
            << std::chrono::duration_cast<std::chrono::seconds>(span).count() << " s";
    }
}

DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether summer time applies; a fixed 0 would shift
    // summer dates by an hour in many zones.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(ConvertTime, ReadsLocalDateAndTimeText) {
    // The T, the seconds, the whole time and the outer spaces are optional, and 2028 is a leap
    // year.
    const std::pair<const char*, DateTime> cases[] = {
        {"2026-12-01 00:00:00", Local(2026, 12, 1)},
        {"2026-12-01 18:30:05", Local(2026, 12, 1, 18, 30, 5)},
        {"2026-12-01T18:30:05", Local(2026, 12, 1, 18, 30, 5)},
        {"2026-12-01 18:30", Local(2026, 12, 1, 18, 30)},
        {"2026-12-01", Local(2026, 12, 1)},
        {" 2028-02-29 23:59:59 ", Local(2028, 2, 29, 23, 59, 59)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Convert::Time::ToDateFrom(text), expected) << text;
}

TEST(ConvertTime, RefusesTextThatIsNoDate) {
    // mktime alone would turn 2026-04-31 into 1 May, so days that do not exist need a check of
    // their own.
    for (const char* text : {"", "soon", "2026-12-1", "2026/12/01", "2026-13-01", "2026-04-31",
                             "2027-02-29", "2026-12-01 24:00:00", "2026-12-01 10:60",
                             "2026-12-01 10", "2026-12-01 10:00:00Z", "2026-12-01  10:00"}) {
        EXPECT_EQ(Convert::Time::ToDateFrom(text), std::nullopt) << text;
    }
}

TEST(PackPeriods, BothEndsAreLiveAndTheFirstListedWins) {
    // The unreadable start makes the first entry skipped, not open-ended; otherwise it would win
    // every case before 23:00. The other two overlap, with the shorter one listed first.
    const std::vector<PackPeriodData> periods = {
        {"Broken", "whenever", "2026-06-01 23:00:00"},
        {"Morning", "2026-06-01 10:00:00", "2026-06-01 12:00:00"},
        {"Day", "2026-06-01 00:00:00", "2026-06-01 23:59:59"},
    };
    const std::pair<DateTime, const char*> cases[] = {
        {Local(2026, 6, 1, 9, 59, 59), "Day"}, {Local(2026, 6, 1, 10), "Morning"},
        {Local(2026, 6, 1, 11), "Morning"},    {Local(2026, 6, 1, 12), "Morning"},
        {Local(2026, 6, 1, 12) + 1s, "Day"},   {Local(2026, 6, 1, 23, 59, 59), "Day"},
    };
    for (const auto& [now, key] : cases) {
        const std::optional<PackPeriodData> live = GetAvailablePackAt(periods, now);
        // Stops here when nothing is live, since the next line reads through the optional.
        ASSERT_TRUE(live) << key;
        EXPECT_EQ(live->key, key);
    }
    // Midnight is one second after the last period ended.
    EXPECT_EQ(GetAvailablePackAt(periods, Local(2026, 6, 2)), std::nullopt);
    EXPECT_EQ(GetAvailablePackAt({}, Local(2026, 6, 1, 11)), std::nullopt);
}

}  // namespace
}  // namespace PuzzleGame
