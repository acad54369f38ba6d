// The revive offer paid by a rewarded house ad: the paid revive, and the ways an ad can fail
// to pay it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EndOfGameScenario.h"
#include "GameStart.h"

namespace {

using Engine::Json;
using Scenario::EndOfGameRun;

// Seconds from the offer's opening to its end when nothing pauses it, and a little more.
constexpr double kOfferSeconds = 5.1;
constexpr double kPatience = 8;

TEST(EndOfGameRevive,
     AWatchedAdRevivesWithThreeSingleCellsAndSparesTheNextGameOverTheInterstitial) {
    // Six tries would bring an interstitial at the result; an ad longer than the countdown
    // shows that the countdown waits for it.
    EndOfGameRun run({.gameTryCount = 6, .score = 99, .topScore = 100}, {{"duration", 6.0}});
    ASSERT_TRUE(run.AdvanceUntilButton("reviveButton", 3));
    run.Press("reviveButton");
    const std::optional<Json> watched = run.AdvanceUntilButton("adCloseButton", 7);
    ASSERT_TRUE(watched);
    EXPECT_FALSE(Scenario::HasPopup(*watched, Scenario::kResultPopup))
        << "the countdown ran on under the ad";
    run.Press("adCloseButton");
    run.Advance(0.5);

    const Json revived = run.State();
    EXPECT_EQ(revived["popups"], Json::array());
    EXPECT_TRUE(Scenario::HasButton(revived, "settingButton"));
    ASSERT_EQ(revived["tray"].size(), 3u);
    for (const Json& slot : revived["tray"]) {
        ASSERT_TRUE(slot.is_object());
        EXPECT_EQ(slot["shape"], 0) << "a single cell";
    }

    for (int slot = 0; slot < 3; ++slot) {
        const Scenario::BoardCell hole = Scenario::kHolesForSingleCells[slot];
        EXPECT_EQ(
            run.Send({{"cmd", "drop"}, {"slot", slot}, {"x", hole.x}, {"y", hole.y}})["accepted"],
            true)
            << "slot " << slot;
        EXPECT_EQ(run.StoredGame()["reviveCount"], 1);
    }
    // The wave after the three single cells fits nowhere either: the next game over. A second
    // offer (one revive of two is used) runs out, and no interstitial comes before the result,
    // which is the best-score popup since the three cells lifted the score past 100.
    EXPECT_EQ(run.WatchScreens(12), "900 > - > 901 > - > 903");
    const std::vector<std::string> events = run.TakeEvents();
    const std::vector<std::string> offers = Scenario::EventsNamed(events, "REWARD");
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1], "quillo REWARD connected_days=0 highscore=102 score=102 sequence=2");
    EXPECT_TRUE(Scenario::EventsNamed(events, "INTERSTITIAL_CALL").empty());
    EXPECT_EQ(Scenario::EventsNamed(events, "RESULT").size(), 1u);
}

TEST(EndOfGameRevive, ARevivedGameResumesInTheNextProcess) {
    EndOfGameRun run({.gameTryCount = 6, .score = 99, .topScore = 100});
    ASSERT_TRUE(run.AdvanceUntilButton("reviveButton", 3));
    run.Press("reviveButton");
    ASSERT_TRUE(run.AdvanceUntilButton("adCloseButton", 7));
    run.Press("adCloseButton");
    run.Advance(0.5);
    const Scenario::BoardCell hole = Scenario::kHolesForSingleCells[0];
    ASSERT_EQ(run.Send({{"cmd", "drop"}, {"slot", 0}, {"x", hole.x}, {"y", hole.y}})["accepted"],
              true);
    const Json before = run.State();
    ASSERT_EQ(run.Quit(), 0);

    Scenario::DriverProcess again(run.DataDir());
    const Json after = Scenario::StartClassicGame(again);
    EXPECT_EQ(after["board"], before["board"]);
    EXPECT_EQ(after["tray"], before["tray"]);
    for (const char* key :
         {"score", "combo", "comboLife", "reviveCount", "waveCount", "gameTryCount"}) {
        EXPECT_EQ(after["gameState"][key], before["gameState"][key]) << key;
    }
    EXPECT_EQ(after["gameState"]["reviveCount"], 1);
    EXPECT_EQ(after["gameState"]["isGameOver"], false);
    // Still the same game and still playable: the next single cell goes into the next hole.
    const Scenario::BoardCell next = Scenario::kHolesForSingleCells[1];
    EXPECT_EQ(again.Send({{"cmd", "drop"}, {"slot", 1}, {"x", next.x}, {"y", next.y}})["accepted"],
              true);
    EXPECT_EQ(again.Send({{"cmd", "state"}})["popups"], Json::array());
}

TEST(EndOfGameRevive, WithNoRewardedAdLoadedTheAdFailureNoticeShowsAndTheCountdownGoesOn) {
    EndOfGameRun run({.gameTryCount = 3}, {{"rewardedFill", false}});
    const std::optional<Json> offered = run.AdvanceUntilPopup(Scenario::kContinuePopup, 3);
    ASSERT_TRUE(offered);
    ASSERT_TRUE(run.AdvanceUntilButton("reviveButton", 1));
    // The first load found no fill and its retry waits two seconds.
    ASSERT_EQ(run.AdUnitState("rewarded"), "idle");
    run.Press("reviveButton");
    EXPECT_EQ(run.Screen(), "901 998");
    EXPECT_EQ(run.AdUnitState("rewarded"), "loading") << "the press asks the network for an ad";

    // The notice closes by itself and the player may try again while the countdown runs.
    const std::optional<Json> again = run.AdvanceUntilButton("reviveButton", 2);
    ASSERT_TRUE(again);
    EXPECT_EQ(Scenario::PopupCount(*again, Scenario::kContinuePopup), 1);
    const std::optional<Json> result = run.AdvanceUntilPopup(Scenario::kResultPopup, kPatience);
    ASSERT_TRUE(result);
    const double waited = (*result)["time"].get<double>() - (*offered)["time"].get<double>();
    EXPECT_NEAR(waited, kOfferSeconds, 3 * Scenario::kFrame) << "the countdown never paused";

    const std::vector<std::string> events = run.TakeEvents();
    EXPECT_EQ(Scenario::EventsNamed(events, "REWARD_CLICK").size(), 1u);
    EXPECT_TRUE(Scenario::EventsNamed(events, "REWARD_CALL").empty()) << "no ad was asked to show";
    EXPECT_TRUE(Scenario::EventsNamed(events, "REWARD_COMPLETE").empty());
}

TEST(EndOfGameRevive, ARewardedAdThatPaysNothingLeadsToExactlyOneResult) {
    struct Case {
        const char* what;
        Json adSettings;
        bool closeEarly;  // the player leaves the ad before its end
        const char* screensAfter;
    };
    const Case cases[] = {
        {"it fails to show", {{"displayFails", true}}, false, "901 > 901 998 > 901 > - > 902"},
        {"it never starts: the time-out",
         {{"neverDisplays", true}},
         false,
         "901 > 901 998 > 901 > - > 902"},
        // Closing early resumes the countdown, which then runs out.
        {"the player closes it early", Json::object(), true, "901 > - > 902"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndOfGameRun run({.gameTryCount = 3}, c.adSettings);
        ASSERT_TRUE(run.AdvanceUntilButton("reviveButton", 3));
        run.Press("reviveButton");
        if (c.closeEarly) {
            ASSERT_TRUE(run.AdvanceUntil([&run] { return run.Screen() == "901 ad"; }, 1,
                                         "the rewarded ad"));
            run.Advance(1);
            run.Send({{"cmd", "key"}, {"key", "Escape"}});
        }
        EXPECT_EQ(run.WatchScreens(12), c.screensAfter);
        const std::vector<std::string> events = run.TakeEvents();
        EXPECT_EQ(Scenario::EventsNamed(events, "REWARD_CALL").size(), 1u);
        EXPECT_TRUE(Scenario::EventsNamed(events, "REWARD_COMPLETE").empty());
        EXPECT_EQ(Scenario::EventsNamed(events, "RESULT").size(), 1u);
        EXPECT_EQ(run.StoredGame()["reviveCount"], 0);
    }
}

}  // namespace
