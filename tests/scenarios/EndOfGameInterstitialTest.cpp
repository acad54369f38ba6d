// The interstitial before the result of the sixth and later games: however the attempt ends,
// the result opens once, on the frame after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EndOfGameScenario.h"

namespace {

using Engine::Json;
using Scenario::EndOfGameRun;

// Six tries and both revives used: the game over goes straight to the result step.
constexpr Scenario::EndingGame kSixthGameWithoutRevives{.gameTryCount = 6, .reviveCount = 2};

TEST(EndOfGameInterstitial, TheResultOpensOnTheFrameAfterTheAttemptEndsHoweverItEnds) {
    struct Case {
        const char* what;
        Json adSettings;
        double closeAfter;  // seconds after the show at which the player closes the ad; 0: never
        double attemptSeconds;  // from the show request to the attempt's end
        bool paid;
    };
    const Case cases[] = {
        // The ad starts a frame after the request and pays when its duration has run.
        {"it runs to its end", {{"duration", 2.0}}, 0, 2.0 + Scenario::kFrame, true},
        {"it fails to show", {{"displayFails", true}}, 0, Scenario::kFrame, false},
        {"it never starts: the 3 s time-out", {{"neverDisplays", true}}, 0, 3.0, false},
        // The close takes the key's frame; the network tells of it on the next.
        {"the player closes it early", Json::object(), 1.0, 1.0 + 2 * Scenario::kFrame, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndOfGameRun run(kSixthGameWithoutRevives, c.adSettings);
        // Showing takes the loaded ad; after the attempt, whatever its end, the unit reloads.
        ASSERT_TRUE(run.AdvanceUntil([&run] { return run.AdUnitState("interstitial") == "ready"; },
                                     2, "a loaded interstitial"));
        ASSERT_TRUE(run.AdvanceUntil([&run] { return run.AdUnitState("interstitial") != "ready"; },
                                     3, "interstitial request"));
        const double requestedAt = run.Time();
        if (c.closeAfter > 0) {
            run.Advance(c.closeAfter);
            ASSERT_EQ(run.Screen(), "ad");
            run.Send({{"cmd", "key"}, {"key", "Escape"}});
        }
        ASSERT_TRUE(
            run.AdvanceUntil([&run] { return run.AdUnitState("interstitial") == "loading"; }, 6,
                             "end of the interstitial attempt"));
        const Json ended = run.State();
        EXPECT_NEAR(ended["time"].get<double>() - requestedAt, c.attemptSeconds, Scenario::kFrame);
        EXPECT_FALSE(Scenario::HasPopup(ended, Scenario::kResultPopup))
            << "never inside the ad's own frame";
        run.Advance(Scenario::kFrame);
        EXPECT_EQ(Scenario::PopupCount(run.State(), Scenario::kResultPopup), 1);

        // A paid ad stays up until the player closes it; its close brings no second result.
        if (c.paid) {
            EXPECT_EQ(run.Screen(), "902 ad");
            run.Press("adCloseButton");
        }
        EXPECT_EQ(run.WatchScreens(3), "902");
        const std::vector<std::string> events = run.TakeEvents();
        EXPECT_EQ(Scenario::EventsNamed(events, "INTERSTITIAL_CALL"),
                  std::vector<std::string>{"quillo INTERSTITIAL_CALL"});
        EXPECT_EQ(Scenario::EventsNamed(events, "INTERSTITIAL_COMPLETE").size(), 1u);
        // The banner shown with the scene pays its own impression; the interstitial's is counted.
        std::vector<std::string> impressions = Scenario::EventsNamed(events, "ad_impression");
        std::erase_if(impressions, [](const std::string& line) {
            return line.find(R"(ad_format="BANNER")") != std::string::npos;
        });
        EXPECT_EQ(impressions.size(), c.paid ? 1u : 0u);
    }
}

TEST(EndOfGameInterstitial, WhileTheNetworkIsNotReadyTheShowFailsAtOnceAndTheResultFollows) {
    // Without a rewarded ad the network does not count as ready for any kind of ad.
    EndOfGameRun run(kSixthGameWithoutRevives, {{"rewardedFill", false}});
    EXPECT_EQ(run.WatchScreens(4), "900 > - > 902");
    const std::vector<std::string> log = run.TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "System: Interstitial ad display failed"),
              log.end());
    const std::vector<std::string> events = run.TakeEvents();
    EXPECT_EQ(Scenario::EventsNamed(events, "INTERSTITIAL_CALL").size(), 1u);
    EXPECT_EQ(Scenario::EventsNamed(events, "INTERSTITIAL_COMPLETE").size(), 1u);
}

}  // namespace
