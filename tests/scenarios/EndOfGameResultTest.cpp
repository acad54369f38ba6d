// The end of a classic game as the player meets it: the short fail popup, the revive offer
// when the game has earned one, the interstitial from the sixth game on, the result popup,
// and the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "EndOfGameScenario.h"

namespace {

using Engine::Json;
using Scenario::EndingGame;
using Scenario::EndOfGameRun;

bool Contains(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// A plain substring search, so "ad" is found on its own as well as in "902 ad".
bool Shows(const std::string& screens, const std::string& part) {
    return screens.find(part) != std::string::npos;
}

// In these cases the offer (901) appears from the third try on while fewer than two revives are
// used, and the interstitial from the sixth try on. The two rules are independent: the sixth game
// without a revive gets both, the offer first.
TEST(EndOfGameResult, TheTryCountAndTheRevivesUsedDecideOnTheOfferAndTheInterstitial) {
    struct Case {
        int gameTryCount;
        int reviveCount;
        const char* screens;
    };
    // The countdown runs out on every offer; the interstitial runs its default five seconds
    // and pays, and the result opens under it.
    const Case cases[] = {
        {1, 0, "900 > - > 902"},
        {2, 0, "900 > - > 902"},
        {3, 0, "900 > - > 901 > - > 902"},
        {5, 1, "900 > - > 901 > - > 902"},
        {5, 2, "900 > - > 902"},
        {6, 2, "900 > - > ad > 902 ad"},
        {6, 0, "900 > - > 901 > - > ad > 902 ad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gameTryCount " + std::to_string(c.gameTryCount) + ", reviveCount " +
                     std::to_string(c.reviveCount));
        EndOfGameRun run({.gameTryCount = c.gameTryCount, .reviveCount = c.reviveCount});
        // Long enough for the slowest case: 5.1 s of offer and 5 s of ad leave almost 4 s for the
        // fail popup and the gaps between screens.
        EXPECT_EQ(run.WatchScreens(14), c.screens);
        const std::vector<std::string> events = run.TakeEvents();
        EXPECT_EQ(Scenario::EventsNamed(events, "RESULT").size(), 1u);
        // The expected event counts are derived from the screen text, so a new case in the table
        // needs no counts of its own.
        EXPECT_EQ(Scenario::EventsNamed(events, "INTERSTITIAL_CALL").size(),
                  Shows(c.screens, "ad") ? 1u : 0u);
        EXPECT_EQ(Scenario::EventsNamed(events, "REWARD").size(),
                  Shows(c.screens, "901") ? 1u : 0u);
    }
}

TEST(EndOfGameResult, TheOfferCountsDownFiveSecondsAndATenthThenTheResultOpens) {
    EndOfGameRun run({.gameTryCount = 3});
    const std::optional<Json> offered = run.AdvanceUntilPopup(Scenario::kContinuePopup, 3);
    ASSERT_TRUE(offered);
    // Empties the sound list at the moment the offer appears, so that the ticks counted below
    // belong to this countdown.
    run.Send({{"cmd", "sounds"}, {"clear", true}});
    const std::optional<Json> result = run.AdvanceUntilPopup(Scenario::kResultPopup, 7);
    ASSERT_TRUE(result);
    // Measured with the times the game reports in its state, so the speed of the machine running
    // the test does not matter.
    const double waited = (*result)["time"].get<double>() - (*offered)["time"].get<double>();
    // The offer closes when its 5.1 s run out; the result follows on the next frame.
    EXPECT_GE(waited, 5.1 - Scenario::kFrame / 2);
    // The upper limit leaves room for the frame on which the offer closes, the next one on which
    // the result opens, and one to spare.
    EXPECT_LE(waited, 5.1 + 3 * Scenario::kFrame);
    EXPECT_FALSE(Scenario::HasPopup(*result, Scenario::kContinuePopup));

    const std::vector<std::string> sounds =
        run.Send({{"cmd", "sounds"}})["sounds"].get<std::vector<std::string>>();
    // With the last tick at 5.1 s and one second between them, the five fall at 1.1, 2.1, 3.1, 4.1
    // and 5.1 s.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Timer Tic"), 5)
        << "one tick a second, the last at 5.1 s";
}

// A game below the best adds one to the stored try count, up to 5; equalling or beating the best
// sets it back to 0. A new best also gets its own popup and, within the brackets, one attribution
// event.
TEST(EndOfGameResult, TheScoreAgainstTheBestChoosesThePopupAndMovesTheHighScoreTryCount) {
    struct Case {
        const char* what;
        int score;
        int topScore;
        // This flag, not the two scores, marks a new best: 100 against 100 without it opens the
        // ordinary result, 1200 against 1200 with it the best one.
        bool isHighScored;
        int highScoreTriesBefore;
        int popup;
        int highScoreTriesAfter;
        // At the bound the line still says "increased to 5", although the count was 5 before.
        std::string logLine;
        // The event carries the upper end of the bracket: a best of 1 reports "score 1000", 1200
        // reports "score 2000", and 90000 lies above them all and reports nothing.
        const char* milestone;  // the attribution event of the new best's bracket, if any
    };
    const std::string increasedTo = "System: HighScore try count increased to ";
    const std::string reset = "System: HighScore try count reset.";
    const Case cases[] = {
        {"below the best, first miss", 40, 100, false, 0, Scenario::kResultPopup, 1,
         increasedTo + "1", nullptr},
        {"below the best, reaching the bound", 40, 100, false, 4, Scenario::kResultPopup, 5,
         increasedTo + "5", nullptr},
        {"below the best at the bound", 40, 100, false, 5, Scenario::kResultPopup, 5,
         increasedTo + "5", nullptr},
        {"equal to the best", 100, 100, false, 3, Scenario::kResultPopup, 0, reset, nullptr},
        {"a new best", 1200, 1200, true, 5, Scenario::kBestResultPopup, 0, reset, "score 2000"},
        {"a new best of 1", 1, 1, true, 2, Scenario::kBestResultPopup, 0, reset, "score 1000"},
        {"a new best above every bracket", 90000, 90000, true, 1, Scenario::kBestResultPopup, 0,
         reset, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two tries: no offer and no interstitial stand between the game over and the result.
        EndOfGameRun run({.gameTryCount = 2,
                          .score = c.score,
                          .topScore = c.topScore,
                          .isHighScored = c.isHighScored,
                          .highScoreTryCount = c.highScoreTriesBefore});
        // The wait is not told which of the two result popups the case expects; the count after it
        // settles that.
        const std::optional<Json> result = run.AdvanceUntilResult(4);
        ASSERT_TRUE(result);
        EXPECT_EQ(Scenario::PopupCount(*result, c.popup), 1);
        EXPECT_EQ(run.StoredGame()["highScoreTryCount"], c.highScoreTriesAfter);
        EXPECT_TRUE(Contains(run.TakeLog(), c.logLine));

        std::vector<std::string> milestones;
        for (const std::string& line : run.TakeEvents()) {
            // Collects all score events instead of looking for the wanted one, so a wrong bracket
            // or a second event fails the comparison too.
            if (line.starts_with("attribution score"))
                milestones.push_back(line);
        }
        const std::vector<std::string> expected =
            c.milestone ? std::vector<std::string>{std::string("attribution ") + c.milestone}
                        : std::vector<std::string>{};
        EXPECT_EQ(milestones, expected);
    }
}

// Follows the replay in two steps: the state and events right after the press, then the board,
// tray and stored game half a second later.
TEST(EndOfGameResult, ReplayStartsAFreshGameAndKeepsTheBestScore) {
    EndOfGameRun run({.gameTryCount = 2, .score = 40, .topScore = 100});
    ASSERT_TRUE(run.AdvanceUntilButton("replayButton", 4));
    // Throws away the events of the finished game, so that the comparison after the press sees
    // nothing but the new start.
    run.TakeEvents();

    run.Press("replayButton");
    // The scene reloads within the press; asking at once must not find a half-built game.
    const Json reloading = run.State();
    EXPECT_EQ(reloading["scene"], "In Game Scene");
    // The start event still counts the finished game as its playcount, 2, while the stored try
    // count checked below has already moved on to 3.
    EXPECT_EQ(run.TakeEvents(),
              std::vector<std::string>{
                  R"(quillo START connected_days=0 highscore=100 playcount=2 category="result")"});

    run.Advance(0.5);
    const Json fresh = run.State();
    EXPECT_EQ(fresh["popups"], Json::array());
    EXPECT_TRUE(Scenario::HasButton(fresh, "settingButton"));
    // Eight rows of eight zeros: nothing of the old board may survive the reload.
    EXPECT_EQ(fresh["board"], Json(std::vector<std::vector<int>>(8, std::vector<int>(8, 0))));
    ASSERT_EQ(fresh["tray"].size(), 3u);
    for (const Json& slot : fresh["tray"])
        EXPECT_TRUE(slot.is_object()) << "a full new wave: " << fresh["tray"];
    // The saved game has to be reset along with the scene, with the best score as the one value
    // carried over unchanged.
    const Json stored = run.StoredGame();
    EXPECT_EQ(stored["gameTryCount"], 3);
    EXPECT_EQ(stored["score"], 0);
    EXPECT_EQ(stored["topScore"], 100);
    EXPECT_EQ(stored["reviveCount"], 0);
    EXPECT_EQ(stored["isGameOver"], false);
}

}  // namespace
