/*
 * Checks the flags and countdown text that LivePackStatus::Of returns for a live period, the
 * player's stored pack name and end date, and a moment in time. The rows of one table share the
 * period, so a row differs only in the player's pack or the moment asked about. A second test
 * covers the case of no period at all.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "persistence/LocalTime.h"
#include "screens/main/LivePackStatus.h"

namespace {

using std::chrono::hours;

TEST(LivePackStatus, TheBadgesFollowThePlayersPackAgainstTheLivePeriod) {
    // Noon on 10 March to 17:30 on 11 March is 29 hours 30 minutes, which reads "1D 5H"; the half
    // hour isn't shown.
    const auto now = *PuzzleGame::LocalTime::Parse("2026-03-10 12:00:00");
    const PackPeriodData spring{"Spring", "2026-03-01 00:00:00", "2026-03-11 17:30:00"};
    const struct {
        const char* what;
        std::optional<PackPeriodData> period;
        const char* packName;
        const char* packEndDate;
        std::chrono::system_clock::time_point at;
        bool isNew;
        bool red;
        const char* remain;
    } cases[] = {
        {"another pack's progress", spring, "Winter", "", now, true, false, "1D 5H"},
        {"nothing opened yet", spring, "", "", now, true, false, "1D 5H"},
        {"the player's pack", spring, "Spring", "", now, false, true, "1D 5H"},
        {"the player's pack, same end", spring, "Spring", "2026-03-11 17:30:00", now, false, true,
         "1D 5H"},
        {"the same key, a new period", spring, "Spring", "2026-02-28 00:00:00", now, true, false,
         "1D 5H"},
        {"the last second", spring, "Spring", "", now + hours(29) + std::chrono::minutes(30), false,
         false, "0M 0S"},
    };
    for (const auto& c : cases) {
        const LivePackStatus status = LivePackStatus::Of(c.period, c.packName, c.packEndDate, c.at);
        // Holds for the last row too: 29 h 30 min after noon is exactly the period's end, still
        // live but without alerts.
        EXPECT_TRUE(status.isLive) << c.what;
        EXPECT_EQ(status.isNewToPlayer, c.isNew) << c.what;
        EXPECT_EQ(status.showNewAlert, c.isNew) << c.what;
        EXPECT_EQ(status.showRedAlert, c.red) << c.what;
        EXPECT_EQ(status.remainTime, c.remain) << c.what;
    }
}

TEST(LivePackStatus, WithoutALivePeriodNothingShows) {
    const LivePackStatus status = LivePackStatus::Of(std::nullopt, "Spring", "", {});
    EXPECT_FALSE(status.isLive);
    EXPECT_FALSE(status.showNewAlert);
    EXPECT_FALSE(status.showRedAlert);
    EXPECT_EQ(status.remainTime, "");
}

}  // namespace
