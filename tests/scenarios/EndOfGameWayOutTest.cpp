// The ways a player leaves the end of a classic game: declining the revive, going home from the
// result, and the tap that lands a moment too late on a popup that has just appeared.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "EndOfGameScenario.h"

namespace {

using Engine::Json;
using Scenario::EndOfGameRun;

// The open clip of a popup, and the pause after it before its buttons take a tap.
constexpr double kOpenClip = 0.3;
constexpr double kLateTapGuard = 0.35;

struct Point {
    double x;
    double y;
};

Point CentreOf(const Json& rect) {
    return {rect[0].get<double>() + rect[2].get<double>() / 2,
            rect[1].get<double>() + rect[3].get<double>() / 2};
}

void Pointer(EndOfGameRun& run, const char* action, Point at) {
    run.Send({{"cmd", "pointer"}, {"action", action}, {"x", at.x}, {"y", at.y}});
}

TEST(EndOfGameWayOut, NoThanksEndsTheOfferAtOnceAndGoesOnAsTheCountdownRunningOutWould) {
    struct Case {
        int gameTryCount;
        const char* screensAfter;  // from the frame of the press on
    };
    // The offer is gone with the press; from the sixth game on the interstitial comes before the
    // result, as after a countdown.
    const Case cases[] = {{3, "- > 902"}, {6, "- > ad > 902 ad"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("gameTryCount " + std::to_string(c.gameTryCount));
        EndOfGameRun run({.gameTryCount = c.gameTryCount});
        const std::optional<Json> offered = run.AdvanceUntilButton("noThanksButton", 3);
        ASSERT_TRUE(offered);
        run.TakeEvents();
        run.Press("noThanksButton");
        EXPECT_EQ(run.WatchScreens(8), c.screensAfter);

        const std::vector<std::string> events = run.TakeEvents();
        EXPECT_EQ(Scenario::EventsNamed(events, "RESULT").size(), 1u) << "one result, not two";
        EXPECT_TRUE(Scenario::EventsNamed(events, "REWARD_CLICK").empty());
        const Json stored = run.StoredGame();
        EXPECT_EQ(stored["isGameOver"], true);
        EXPECT_EQ(stored["reviveCount"], 0);
    }
}

TEST(EndOfGameWayOut, NoThanksTakesTheResultLongBeforeTheCountdownWouldHave) {
    EndOfGameRun run({.gameTryCount = 3});
    ASSERT_TRUE(run.AdvanceUntilButton("noThanksButton", 3));
    const double pressed = run.Time();
    run.Press("noThanksButton");
    const std::optional<Json> result = run.AdvanceUntilPopup(Scenario::kResultPopup, 2);
    ASSERT_TRUE(result);
    EXPECT_LT((*result)["time"].get<double>() - pressed, 0.5) << "the countdown lasts 5.1 s";
    // The countdown is gone with the offer: its ticks stop and its end brings no second result.
    run.Send({{"cmd", "sounds"}, {"clear", true}});
    run.Advance(6);
    const std::vector<std::string> sounds =
        run.Send({{"cmd", "sounds"}})["sounds"].get<std::vector<std::string>>();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Timer Tic"), 0);
    EXPECT_EQ(Scenario::EventsNamed(run.TakeEvents(), "RESULT").size(), 1u);
    EXPECT_EQ(run.Screen(), "902");
}

TEST(EndOfGameWayOut, HomeFromEitherResultGoesToTheMainSceneAndClassicThenStartsANewGame) {
    struct Case {
        int score;
        int topScore;
        bool isHighScored;
        int popup;
    };
    const Case cases[] = {{40, 100, false, Scenario::kResultPopup},
                          {150, 150, true, Scenario::kBestResultPopup}};
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        EndOfGameRun run({.gameTryCount = 2,
                          .score = c.score,
                          .topScore = c.topScore,
                          .isHighScored = c.isHighScored});
        const std::optional<Json> result = run.AdvanceUntilButton("homeButton", 4);
        ASSERT_TRUE(result);
        EXPECT_TRUE(Scenario::HasPopup(*result, c.popup));
        EXPECT_TRUE(Scenario::HasButton(*result, "replayButton")) << "replay stays beside it";
        run.TakeEvents();

        run.Press("homeButton");
        run.Advance(0.5);
        const Json home = run.State();
        EXPECT_EQ(home["scene"], "Main Scene");
        EXPECT_EQ(home["popups"], Json::array());
        EXPECT_TRUE(Scenario::EventsNamed(run.TakeEvents(), "START").empty())
            << "going home starts nothing";

        run.Press("classicModePlayButton");
        run.Advance(0.5);
        const Json fresh = run.State();
        EXPECT_EQ(fresh["scene"], "In Game Scene");
        EXPECT_EQ(fresh["board"], Json(std::vector<std::vector<int>>(8, std::vector<int>(8, 0))));
        const Json stored = run.StoredGame();
        EXPECT_EQ(stored["gameTryCount"], 3);
        EXPECT_EQ(stored["score"], 0);
        EXPECT_EQ(stored["topScore"], c.topScore) << "the best score stays";
        EXPECT_EQ(stored["isGameOver"], false);
    }
}

// The countdown runs out just as the player reaches for REVIVE; the result's PLAY AGAIN now lies
// under the finger. Only a tap made once the result takes input may start a new game.
TEST(EndOfGameWayOut, ATapOnTheResultBeforeItTakesInputStartsNoNewGame) {
    enum class Tap { EveryFrameWhileItAppears, PressedWhileItAppearsReleasedLater, OnceReady };
    const struct {
        Tap tap;
        const char* what;
    } cases[] = {
        {Tap::EveryFrameWhileItAppears, "taps on every frame while it appears"},
        {Tap::PressedWhileItAppearsReleasedLater, "a press while it appears, released later"},
        {Tap::OnceReady, "a tap once it takes input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EndOfGameRun run({.gameTryCount = 3});
        const std::optional<Json> offer = run.AdvanceUntilButton("reviveButton", 3);
        ASSERT_TRUE(offer);
        const Point revive = CentreOf((*offer)["buttonScreens"]["reviveButton"]);
        const std::optional<Json> result = run.AdvanceUntilPopup(Scenario::kResultPopup, 7);
        ASSERT_TRUE(result);
        const double appeared = (*result)["time"].get<double>();
        run.TakeEvents();

        if (c.tap == Tap::EveryFrameWhileItAppears) {
            for (int frame = 0; frame < 120 && !Scenario::HasButton(run.State(), "replayButton");
                 ++frame) {
                Pointer(run, "down", revive);
                Pointer(run, "up", revive);
            }
            EXPECT_GE(run.Time() - appeared, kOpenClip + kLateTapGuard - Scenario::kFrame);
        } else if (c.tap == Tap::PressedWhileItAppearsReleasedLater) {
            Pointer(run, "down", revive);
            ASSERT_TRUE(run.AdvanceUntilButton("replayButton", 2));
            Pointer(run, "up", revive);
        } else {
            const std::optional<Json> ready = run.AdvanceUntilButton("replayButton", 2);
            ASSERT_TRUE(ready);
            const Json replay = (*ready)["buttonScreens"]["replayButton"];
            ASSERT_GE(revive.x, replay[0].get<double>()) << "REVIVE's place is on PLAY AGAIN";
            ASSERT_LE(revive.x, replay[0].get<double>() + replay[2].get<double>());
            Pointer(run, "down", revive);
            Pointer(run, "up", revive);
        }
        run.Advance(0.5);
        const bool replayed = c.tap == Tap::OnceReady;
        EXPECT_EQ(Scenario::EventsNamed(run.TakeEvents(), "START").size(), replayed ? 1u : 0u);
        EXPECT_EQ(run.Screen(), replayed ? "-" : "902");
        EXPECT_EQ(run.StoredGame()["gameTryCount"], replayed ? 4 : 3);
    }
}

}  // namespace
