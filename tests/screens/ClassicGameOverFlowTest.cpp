// The end of a classic game through the in-game flow, with the real classic controller: the
// fail popup, the revive offer and its rewarded ad, the interstitial, the result popups,
// the events of these steps, and the restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "InGameFlowFixture.h"
#include "ads/AdvertisementController.h"
#include "classic/GameControllerViredOdeza.h"
#include "persistence/CommonText.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playkit/Timer.h"
#include "playkit/popup/BasePopup.h"
#include "screens/ingame/InGameController.h"
#include "screens/popups/ContinuePopup.h"
#include "screens/popups/GameOverPopup.h"
#include "screens/settings/SettingPopup.h"

namespace ScreensTesting {
namespace {

using Engine::FullscreenAdKind;
using PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza;

// Stores a classic game that is already lost and starts the scene on it, so the real controller
// and flow walk through the end by themselves. The fail popup comes first, then the revive offer,
// the interstitial or neither, and at last one result popup. The tests raise the ad service's
// outcomes by hand and step the frames between them. Two counts in the stored game decide the
// path: how many games were tried and how many revives were used. Many tests keep running after
// the result has opened, to prove that no late ad event or leftover countdown opens it again.
constexpr int kFail = 900;
constexpr int kContinue = 901;
constexpr int kResult = 902;
constexpr int kBestResult = 903;
constexpr int kAdFail = 998;
// The length of one frame in seconds, used as the tolerance when a wait is timed, because a wait
// can only end on a frame.
constexpr double kFrame = 1.0 / kFramesPerSecond;

// Adds the shortcuts for a classic game to the shared fixture. The game is looked up on every
// call, so the answer stays right after the scene has been loaded again.
class ClassicGameOverTest : public InGameFlowTest {
protected:
    // Null while no flow is live or while its game is of another kind.
    GameControllerViredOdeza* Game() const {
        return Flow() ? dynamic_cast<GameControllerViredOdeza*>(Flow()->CurrentGameController())
                      : nullptr;
    }

    // The continue popup once it takes input.
    ContinuePopup* WaitForOffer() {
        // Null when the offer never opens, so callers assert on the result before they use it.
        if (!WaitForPopup(kContinue))
            return nullptr;
        auto* offer = OpenPopupAs<ContinuePopup>(kContinue);
        // Presses do not count while the popup is still opening, so at most one more second is run
        // until they do.
        RunUntil([offer] { return offer->IsTakingInput(); }, 1);
        return offer;
    }

    void PressRevive(ContinuePopup& offer) { Press(FindButton(offer, "reviveButton")); }

    // Throws if the banner unit was never created, so a missing banner fails the test and does not
    // pass as a hidden one.
    bool BannerVisible() const { return ads->Banners().at(kBannerUnit).visible; }
};

// The shortest path to the result: with two tries there is neither an offer nor an ad, and their
// events must be missing as well.
TEST_F(ClassicGameOverTest, BelowTheReviveThresholdTheResultFollowsTheFailPopup) {
    // The stored game is over already, so starting the scene is enough to set off its end.
    StoreLostGame({.gameTryCount = 2});
    StartScene();

    ASSERT_NE(OpenPopup(kFail), nullptr);
    EXPECT_TRUE(fieldBlocker->ActiveSelf());
    ASSERT_TRUE(WaitForPopup(kResult));
    EXPECT_EQ(OpenCount(kFail), 1);
    EXPECT_EQ(OpenCount(kContinue), 0);
    EXPECT_EQ(ShowRequests(FullscreenAdKind::Interstitial), 0);
    EXPECT_EQ(CountQuillo("REWARD"), 0);
    EXPECT_EQ(CountQuillo("INTERSTITIAL_CALL"), 0);
    EXPECT_EQ(CountQuillo("INTERSTITIAL_COMPLETE"), 0);
    EXPECT_GE(Game()->PlayTime(), 43) << "the play timer ran until the result step";
    // The play timer has to be removed by the result step, or it would go on counting a game that
    // has ended.
    EXPECT_FALSE(Timer::Exists(CommonText::NAME_TIMER_PLAYTIME));
    // The play time is read from the game, since it depends on how long the steps took. The other
    // values are those of the stored game.
    EXPECT_EQ(ParamsOf("RESULT"), (std::vector<Param>{Days(),
                                                      {"highscore", 500.0},
                                                      {"score", 120.0},
                                                      {"playtime", double(Game()->PlayTime())},
                                                      {"combo", 3.0},
                                                      {"line", 7.0},
                                                      {"continue", 0.0},
                                                      {"wave", 9.0}}));
}

// The two stored counts that decide on the offer, and whether it should be made.
struct OfferCase {
    int gameTryCount;
    int reviveCount;
    bool offered;
};

class ReviveOfferTest : public ClassicGameOverTest,
                        public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ReviveOfferTest, IsMadeBelowTheReviveLimitFromTheThirdTryOn) {
    const OfferCase& c = GetParam();
    StoreLostGame({.gameTryCount = c.gameTryCount, .reviveCount = c.reviveCount});
    StartScene();
    // Stops at whichever popup comes first, so both answers can be compared without running into a
    // timeout.
    ASSERT_TRUE(RunUntil([this] { return OpenPopup(kContinue) || OpenPopup(kResult); }, 5));
    EXPECT_EQ(OpenPopup(kContinue) != nullptr, c.offered);
    // Unlike in an adventure level, opening the offer is logged here. The result is logged only
    // when the offer is skipped.
    EXPECT_EQ(CountQuillo("REWARD"), c.offered ? 1 : 0);
    EXPECT_EQ(CountQuillo("RESULT"), c.offered ? 0 : 1);
}

// Two tries are too few and three are enough. With three tries, 0 or 1 revives still allow an
// offer and 2 do not, and more tries do not lift that limit, as the case with 12 shows.
INSTANTIATE_TEST_SUITE_P(Thresholds, ReviveOfferTest,
                         ::testing::Values(OfferCase{2, 0, false}, OfferCase{3, 0, true},
                                           OfferCase{3, 1, true}, OfferCase{3, 2, false},
                                           OfferCase{12, 2, false}));

// One long run through two game overs of the same scene: the first is revived by an ad, the second
// ends in the result without an interstitial.
TEST_F(ClassicGameOverTest, ARevivePaidByARewardedAdDealsSingleCellsAndSkipsTheNextInterstitial) {
    // Six tries are enough for an interstitial, so its absence at the end is owed to the revive
    // and not to a low count.
    StoreLostGame({.gameTryCount = 6});
    StartScene();
    ContinuePopup* offer = WaitForOffer();
    ASSERT_NE(offer, nullptr);
    // The offer and the press on it log the same parameters, so one list serves for both.
    const std::vector<Param> offerParams{
        Days(), {"highscore", 500.0}, {"score", 120.0}, {"sequence", 1.0}};
    EXPECT_EQ(ParamsOf("REWARD"), offerParams);

    PressRevive(*offer);
    EXPECT_EQ(ParamsOf("REWARD_CLICK"), offerParams);
    EXPECT_EQ(ParamsOf("REWARD_CALL"), std::vector<Param>{});
    EXPECT_EQ(ShowRequests(FullscreenAdKind::Rewarded), 1);
    // The countdown stops at the press, before the ad is on screen. Otherwise it could run out
    // while the ad is still loading.
    EXPECT_TRUE(offer->IsCountdownPaused());
    EXPECT_TRUE(offer->loadingContentObject->ActiveSelf());

    // The loading sign covers only the time between the press and the ad's start.
    RaiseFullscreen(FullscreenAdKind::Rewarded, "displayed");
    EXPECT_FALSE(offer->loadingContentObject->ActiveSelf());
    const std::string shown = offer->countDownText->GetText();
    RunSeconds(6);  // longer than the countdown: it stands still while the ad plays
    EXPECT_EQ(offer->countDownText->GetText(), shown);
    EXPECT_NE(OpenPopup(kContinue), nullptr);

    RaiseFullscreen(FullscreenAdKind::Rewarded, "reward");
    GameControllerViredOdeza* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(ParamsOf("REWARD_COMPLETE"),
              (std::vector<Param>{Days(),
                                  {"highscore", 500.0},
                                  {"score", 120.0},
                                  {"playtime", double(game->PlayTime())}}));
    EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"ads_reward"});
    EXPECT_EQ(game->ReviveCount(), 1);
    EXPECT_TRUE(Flow()->IsRewardedAdShown());
    // The reward handler has to be gone after its one use, or the reward of a later ad would run
    // it again.
    EXPECT_TRUE(AdvertisementController::ReceiveRewardAction.Empty());
    // A revive deals a single cell to each of the three slots, the easiest figure to place on a
    // full board.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(game->figureControllers[slot]->bricks.size(), 1u) << "slot " << slot;
    EXPECT_FALSE(fieldBlocker->ActiveSelf());

    // The events that trail the reward must neither reopen the offer nor end the revived game.
    RaiseFullscreen(FullscreenAdKind::Rewarded, "paid");
    RaiseFullscreen(FullscreenAdKind::Rewarded, "hidden");
    RunSeconds(1);
    EXPECT_EQ(OpenPopup(kContinue), nullptr);

    // The next game over of this scene: a second offer, left to run out, then no interstitial.
    game->OnGameOver();
    // One revive is used, which is still below two, so a second offer is made. It is logged with
    // sequence 2.
    ASSERT_NE(WaitForOffer(), nullptr);
    EXPECT_EQ(
        ParamsOf("REWARD"),
        (std::vector<Param>{Days(), {"highscore", 500.0}, {"score", 120.0}, {"sequence", 2.0}}));
    ASSERT_TRUE(WaitForPopup(kResult));
    EXPECT_EQ(ShowRequests(FullscreenAdKind::Interstitial), 0);
    EXPECT_EQ(CountQuillo("INTERSTITIAL_CALL"), 0);
    EXPECT_EQ(CountQuillo("INTERSTITIAL_COMPLETE"), 0);
    // Entry 6 is "continue", counted from 0 with the days entry first. It holds the number of
    // revives used.
    EXPECT_EQ(ParamsOf("RESULT")->at(6), (Param{"continue", 1.0}));
    // The whole log in order. The interstitial events are absent, and the second offer was never
    // clicked.
    EXPECT_EQ(QuilloEvents(), (std::vector<std::string>{"REWARD", "REWARD_CLICK", "REWARD_CALL",
                                                        "REWARD_COMPLETE", "REWARD", "RESULT"}));
}

// Times the offer from its first number to the result, with nobody pressing anything.
TEST_F(ClassicGameOverTest, TheCountdownRunningOutLeadsToTheResult) {
    StoreLostGame({.gameTryCount = 3});
    StartScene();
    ASSERT_TRUE(WaitForPopup(kContinue));
    auto* offer = OpenPopupAs<ContinuePopup>(kContinue);
    EXPECT_EQ(offer->countDownText->GetText(), "5");
    // Ticks may have sounded before this point, so the sound is counted as a difference.
    const long ticks = CountEffect(CommonText::NAME_SFX_TIMER_TIC);

    const std::optional<double> took = WaitForPopup(kResult, 8);
    ASSERT_TRUE(took);
    // The time for the five numbers to run down, with three frames allowed for the steps that end
    // on a frame.
    EXPECT_NEAR(*took, 5.1, 3 * kFrame);
    // One tick for every step of the text from "5" down to "0".
    EXPECT_EQ(CountEffect(CommonText::NAME_SFX_TIMER_TIC) - ticks, 5);
    EXPECT_EQ(offer->countDownText->GetText(), "0");
    // Time for a second result to open by mistake, if the end of the countdown were handled twice.
    RunSeconds(3);
    EXPECT_EQ(OpenCount(kResult), 1);
    EXPECT_EQ(OpenPopup(kContinue), nullptr);
    EXPECT_EQ(ShowRequests(FullscreenAdKind::Interstitial), 0);
}

// Declining is the player's while the offer runs; under its ad, or once a failed ad has sent the
// game on to its result, a press on "No thanks" ends nothing a second time.
enum class NoThanksWhen { CountingDown, AdPlaying, AdFailed };

class NoThanksTest : public ClassicGameOverTest,
                     public ::testing::WithParamInterface<NoThanksWhen> {};

// Presses "No thanks" at three moments and checks that every path ends in one result and one
// logged RESULT.
TEST_P(NoThanksTest, EndsOnlyAnOfferWhoseCountdownRuns) {
    const NoThanksWhen when = GetParam();
    StoreLostGame({.gameTryCount = 3});
    StartScene();
    ContinuePopup* offer = WaitForOffer();
    ASSERT_NE(offer, nullptr);
    // Both ad cases begin with the press on revive, which pauses the countdown. From there on the
    // ad's outcome decides.
    if (when != NoThanksWhen::CountingDown) {
        PressRevive(*offer);
        ASSERT_TRUE(offer->IsCountdownPaused());
    }
    if (when == NoThanksWhen::AdFailed)
        RaiseFullscreen(FullscreenAdKind::Rewarded, "failed");
    // The handler itself, as a press that got through would run it.
    FindButton(*offer, "noThanksButton")->OnClick().Invoke();
    RunSeconds(0.5);
    // Half a second is enough for a declined offer to reach its result. After a failed ad the
    // notice is still showing, so the result must not be there yet.
    EXPECT_EQ(OpenPopup(kResult) != nullptr, when == NoThanksWhen::CountingDown);
    if (when == NoThanksWhen::AdPlaying) {
        EXPECT_NE(OpenPopup(kContinue), nullptr) << "the ad's outcome decides";
        // The ad closes without a reward, which ends the offer and leads to the result with no
        // revive.
        RaiseFullscreen(FullscreenAdKind::Rewarded, "hidden");
    }
    ASSERT_TRUE(WaitForPopup(kResult, 8));
    // Longer than the whole countdown of five, so a countdown that was still running would have
    // opened a second result by now.
    RunSeconds(6);
    EXPECT_EQ(OpenCount(kResult), 1);
    EXPECT_EQ(CountQuillo("RESULT"), 1);
    EXPECT_EQ(CountQuillo("REWARD_COMPLETE"), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, NoThanksTest,
                         ::testing::Values(NoThanksWhen::CountingDown, NoThanksWhen::AdPlaying,
                                           NoThanksWhen::AdFailed),
                         [](const auto& info) {
                             // Gives the cases readable names in the test report in place of
                             // numbers.
                             switch (info.param) {
                                 case NoThanksWhen::CountingDown:
                                     return "CountingDown";
                                 case NoThanksWhen::AdPlaying:
                                     return "AdPlaying";
                                 case NoThanksWhen::AdFailed:
                                     return "AdFailed";
                             }
                             // Reached only by a value outside the three above. It keeps a return
                             // on every path.
                             return "Unknown";
                         });

TEST_F(ClassicGameOverTest, ReviveWithoutALoadedAdShowsTheAdFailureNoticeAndTheCountdownGoesOn) {
    // Has to be set before the press, which is when the flow looks for a loaded ad.
    ads->SetAdReady(FullscreenAdKind::Rewarded, kRewardedUnit, false);
    StoreLostGame({.gameTryCount = 3});
    StartScene();
    ContinuePopup* offer = WaitForOffer();
    ASSERT_NE(offer, nullptr);
    // The scene may have asked for ads already, so the new request is counted from here.
    const int loads = LoadRequests(FullscreenAdKind::Rewarded);

    PressRevive(*offer);
    EXPECT_NE(OpenPopup(kAdFail), nullptr);
    // The failed attempt asks for a new ad at once, so a later press can find one.
    EXPECT_EQ(LoadRequests(FullscreenAdKind::Rewarded), loads + 1);
    EXPECT_EQ(ShowRequests(FullscreenAdKind::Rewarded), 0);
    // The press itself is logged, but REWARD_CALL stands for an ad that was really asked to show,
    // and none was.
    EXPECT_EQ(CountQuillo("REWARD_CLICK"), 1);
    EXPECT_EQ(CountQuillo("REWARD_CALL"), 0);
    EXPECT_FALSE(offer->loadingContentObject->ActiveSelf());
    // Nothing was shown, so the offer stays open and its time goes on under the notice.
    EXPECT_TRUE(offer->IsCountingDown());
    EXPECT_FALSE(offer->IsCountdownPaused());

    const std::string before = offer->countDownText->GetText();
    // Long enough for the notice to close and for the countdown to move on by at least one number.
    RunSeconds(1.7);
    EXPECT_EQ(OpenPopup(kAdFail), nullptr) << "the notice closes itself";
    EXPECT_NE(OpenPopup(kContinue), nullptr);
    EXPECT_NE(offer->countDownText->GetText(), before);

    ASSERT_TRUE(WaitForPopup(kResult, 5));
    RunSeconds(3);
    EXPECT_EQ(OpenCount(kResult), 1);
    EXPECT_EQ(CountQuillo("RESULT"), 1);
}

// The rewarded ad fails to show, by the service's word or by not starting in time: the notice,
// then exactly one result, and a late reward revives nothing.
class RewardedAdFailureTest : public ClassicGameOverTest,
                              public ::testing::WithParamInterface<bool> {};

// False has the service report the failure. True leaves the ad without an answer until the flow
// gives up on it by itself.
TEST_P(RewardedAdFailureTest, LeadsToOneResult) {
    const bool timesOut = GetParam();
    StoreLostGame({.gameTryCount = 3});
    StartScene();
    ContinuePopup* offer = WaitForOffer();
    ASSERT_NE(offer, nullptr);
    PressRevive(*offer);

    // Nothing is raised in this case. The notice has to come from the flow's own time limit, which
    // ends within these 3.5 seconds.
    if (timesOut)
        ASSERT_TRUE(WaitForPopup(kAdFail, 3.5));
    else
        RaiseFullscreen(FullscreenAdKind::Rewarded, "failed");
    ASSERT_NE(OpenPopup(kAdFail), nullptr);
    // The countdown is stopped for good here, so that it cannot lead to a second result beside the
    // one that follows the notice.
    EXPECT_FALSE(offer->IsCountingDown());

    const std::optional<double> took = WaitForPopup(kResult, 5);
    ASSERT_TRUE(took);
    // The result follows the notice directly. Waiting for the rest of the countdown would take
    // longer than this.
    EXPECT_LT(*took, 2.0);
    RunSeconds(8);
    EXPECT_EQ(OpenCount(kResult), 1);
    EXPECT_EQ(CountQuillo("RESULT"), 1);
    EXPECT_EQ(OpenPopup(kContinue), nullptr);

    // A late ad plays out in full after the result. The offer must have let go of its handlers by
    // then, or the reward would revive a finished game.
    RaiseFullscreen(FullscreenAdKind::Rewarded, "displayed");
    RaiseFullscreen(FullscreenAdKind::Rewarded, "reward");
    RaiseFullscreen(FullscreenAdKind::Rewarded, "hidden");
    RunSeconds(1);
    EXPECT_EQ(Game()->ReviveCount(), 0);
    EXPECT_EQ(CountQuillo("REWARD_COMPLETE"), 0);
    EXPECT_EQ(OpenCount(kResult), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, RewardedAdFailureTest, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "TimedOut" : "DisplayFailed";
                         });

// From the sixth try on, without a revive, the interstitial plays before the result, and the
// result opens on the frame after the first outcome of the ad.
class InterstitialTest : public ClassicGameOverTest,
                         public ::testing::WithParamInterface<std::string> {};

// Runs the same checks for every way the ad can end, because the flow has to go on to the result
// from each of them.
TEST_P(InterstitialTest, TheResultOpensOnTheFrameAfterTheAdEnds) {
    const std::string outcome = GetParam();
    // Two revives are the limit, so no offer is made and the interstitial follows the fail popup.
    StoreLostGame({.gameTryCount = 6, .reviveCount = 2});
    StartScene();
    ASSERT_TRUE(RunUntil([this] { return ShowRequests(FullscreenAdKind::Interstitial) == 1; }, 5));
    EXPECT_EQ(ParamsOf("INTERSTITIAL_CALL"), std::vector<Param>{});
    EXPECT_TRUE(Flow()->IsInterstitialAdShown());

    if (outcome == "timeout") {
        const std::optional<double> took =
            RunUntil([this] { return Flow()->IsResultPopupDue(); }, 4);
        ASSERT_TRUE(took);
        // With no word from the service, the flow stops waiting after three seconds. Two frames
        // are allowed for the timing.
        EXPECT_NEAR(*took, 3.0, 2 * kFrame);
    } else {
        // Less than the three seconds of the time limit, so the outcome raised next is what ends
        // the wait.
        RunSeconds(2);
        EXPECT_EQ(OpenCount(kResult), 0);
        RaiseFullscreen(FullscreenAdKind::Interstitial, outcome);
    }
    EXPECT_EQ(OpenCount(kResult), 0) << "never from inside the ad callback";
    world->RunFrame();
    EXPECT_EQ(OpenCount(kResult), 1);
    // Logged for every outcome, failure and timeout included. The event marks the end of the step,
    // not an ad that was watched.
    EXPECT_EQ(ParamsOf("INTERSTITIAL_COMPLETE"),
              (std::vector<Param>{Days(),
                                  {"highscore", 500.0},
                                  {"score", 120.0},
                                  {"playtime", double(Game()->PlayTime())}}));
    EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"ads_interstitial"});

    // The ad's other outcomes change nothing.
    for (const char* later : {"paid", "hidden", "failed"})
        RaiseFullscreen(FullscreenAdKind::Interstitial, later);
    RunSeconds(1);
    EXPECT_EQ(OpenCount(kResult), 1);
    // RESULT is logged before the ad is called although the popup opens last, so the event does
    // not tell when the popup was shown.
    EXPECT_EQ(QuilloEvents(),
              (std::vector<std::string>{"RESULT", "INTERSTITIAL_CALL", "INTERSTITIAL_COMPLETE"}));
}

// The first three are outcomes the service can raise. "timeout" is no event but picks the branch
// that waits.
INSTANTIATE_TEST_SUITE_P(Outcomes, InterstitialTest,
                         ::testing::Values("paid", "hidden", "failed", "timeout"));

// Raises the interstitial's end from its Update when asked: an ad service that reports from the
// frame loop, ahead of the in-game controller in the update order.
class AdEndRaiser : public Engine::Component {
public:
    // Empty until a test arms it. While it is empty, Update does nothing.
    std::function<void()> raise;

protected:
    void Update() override {
        // Empties the member before calling it, so the end is raised once and the callback may arm
        // another without losing it.
        if (raise)
            std::exchange(raise, nullptr)();
    }
};

TEST_F(ClassicGameOverTest, AnAdEndingDuringAnEarlierUpdateStillOpensTheResultOnTheNextFrame) {
    Engine::Object* pump = world->CreateObject("Ad Service Pump");
    // The pump must survive the scene load in StartScene. Being created first, it also updates
    // ahead of the in-game controller, which is the order under test.
    world->DontDestroyOnLoad(pump);
    auto* raiser = pump->AddComponent<AdEndRaiser>();
    StoreLostGame({.gameTryCount = 7, .reviveCount = 2});
    StartScene();
    ASSERT_TRUE(RunUntil([this] { return ShowRequests(FullscreenAdKind::Interstitial) == 1; }, 5));
    // Armed only now, so the ad ends inside the next frame's updates and not between two frames.
    raiser->raise = [this] { RaiseFullscreen(FullscreenAdKind::Interstitial, "hidden"); };
    world->RunFrame();
    // The controller updates after the pump in this same frame. It must leave the result for the
    // next frame, even though the ad has already ended.
    EXPECT_TRUE(Flow()->IsResultPopupDue());
    EXPECT_EQ(OpenCount(kResult), 0);
    world->RunFrame();
    EXPECT_EQ(OpenCount(kResult), 1);
}

// A final score, whether it is a new best, the popup it should open and the score events it should
// send.
struct BestScoreCase {
    int score;
    bool isHighScored;
    int popup;
    std::vector<std::string> milestones;
};

class BestScoreTest : public ClassicGameOverTest,
                      public ::testing::WithParamInterface<BestScoreCase> {};

TEST_P(BestScoreTest, ANewBestScoreGetsTheCrownedResultAndItsBracket) {
    const BestScoreCase& c = GetParam();
    // A new best is stored as its own top score. Any other score is kept 100 below the best, so it
    // is no tie.
    StoreLostGame({.score = c.score,
                   .topScore = c.isHighScored ? c.score : c.score + 100,
                   .isHighScored = c.isHighScored});
    StartScene();
    ASSERT_TRUE(WaitForPopup(c.popup));
    // Just one of the two result popups may open, whichever it is.
    EXPECT_EQ(OpenCount(kResult) + OpenCount(kBestResult), 1);
    EXPECT_EQ(AttributionEvents(), c.milestones);
    auto* result = OpenPopupAs<GameOverPopup>(c.popup);
    ASSERT_NE(result, nullptr);
    // The score in the popup counts up, so its text is read after the count has ended.
    RunSeconds(1.2);
    EXPECT_EQ(result->currentScoreText->GetText(), std::to_string(c.score));
}

// A new best is reported under the upper end of its bracket: 1 goes to 1000 and 1001 to 2000,
// while 50000 still belongs to its own. A best of 90000 lies above the last bracket and sends
// nothing, and neither does a score that is no best.
INSTANTIATE_TEST_SUITE_P(Brackets, BestScoreTest,
                         ::testing::Values(BestScoreCase{1, true, kBestResult, {"score 1000"}},
                                           BestScoreCase{1001, true, kBestResult, {"score 2000"}},
                                           BestScoreCase{50000, true, kBestResult, {"score 50000"}},
                                           BestScoreCase{90000, true, kBestResult, {}},
                                           BestScoreCase{400, false, kResult, {}}));

// Score and best score, the try count before and after the end, and the line the log should hold.
struct TryCountCase {
    int score;
    int topScore;
    int before;
    int after;
    const char* logLine;
};

class HighScoreTryCountTest : public ClassicGameOverTest,
                              public ::testing::WithParamInterface<TryCountCase> {};

TEST_P(HighScoreTryCountTest, GrowsBelowTheBestScoreUpToItsBoundAndResetsOtherwise) {
    const TryCountCase& c = GetParam();
    StoreLostGame({.score = c.score, .topScore = c.topScore, .highScoreTryCount = c.before});
    StartScene();
    ASSERT_TRUE(WaitForPopup(kResult));
    EXPECT_EQ(Game()->HighScoreTryCount(), c.after);
    // The fallback of -1 matches no expected count, so a key missing from the stored state fails
    // the test.
    EXPECT_EQ(StoredClassicState().value("highScoreTryCount", -1), c.after)
        << "kept for the next start";
    EXPECT_TRUE(log.Contains(c.logLine));
}

// Below the best the count grows by one up to five: 4 becomes 5, and 5 stays 5 with the same log
// line. A score equal to the best counts as reaching it and sets 3 back to 0.
INSTANTIATE_TEST_SUITE_P(
    Counts, HighScoreTryCountTest,
    ::testing::Values(TryCountCase{100, 500, 0, 1, "System: HighScore try count increased to 1"},
                      TryCountCase{100, 500, 4, 5, "System: HighScore try count increased to 5"},
                      TryCountCase{100, 500, 5, 5, "System: HighScore try count increased to 5"},
                      TryCountCase{500, 500, 3, 0, "System: HighScore try count reset."}));

TEST_F(ClassicGameOverTest, HighScoreTryCountFollowsTheTunedBound) {
    // The tuned bound of 2 has to be in place before the scene starts. Under the bound of the
    // cases above, the count would have grown to 3.
    UseConfig(MakeConfig({{"_maxHighScoreTryCount", 2}}));
    StoreLostGame({.highScoreTryCount = 2});
    StartScene();
    ASSERT_TRUE(WaitForPopup(kResult));
    EXPECT_EQ(Game()->HighScoreTryCount(), 2);
}

TEST_F(ClassicGameOverTest, TheBannerHidesWhileTheResultShowsAndReturnsAfterIt) {
    StoreLostGame({});
    StartScene();
    EXPECT_TRUE(BannerVisible());
    ASSERT_TRUE(WaitForPopup(kResult));
    EXPECT_FALSE(BannerVisible());
    // Closing the result is what brings the banner back. The second that follows gives the popup
    // time to close.
    OpenPopup(kResult)->Close();
    RunSeconds(1);
    EXPECT_TRUE(BannerVisible());
}

TEST_F(ClassicGameOverTest, ReplayFromTheResultLogsTheStartAndRestartsWithAFreshGame) {
    // Two tries keep the offer and the interstitial out of the way, so the result follows the fail
    // popup directly.
    StoreLostGame({.gameTryCount = 2});
    StartScene();
    ASSERT_TRUE(WaitForPopup(kResult));
    auto* result = OpenPopupAs<GameOverPopup>(kResult);
    RunUntil([result] { return result->IsTakingInput(); }, 1);

    Press(FindButton(*result, "replayButton"));
    // The play count is still 2, that of the finished game. It grows to 3 only when the new game
    // starts.
    EXPECT_EQ(ParamsOf("START"), (std::vector<Param>{Days(),
                                                     {"highscore", 500.0},
                                                     {"playcount", 2.0},
                                                     {"category", std::string("result")}}));
    // The new game starts fresh because it finds this mark, so it must be stored before the scene
    // is loaded again.
    EXPECT_TRUE(StoredClassicState().value("isGameOver", false)) << "the state is left marked over";
    EXPECT_FALSE(fieldBlocker->ActiveSelf());
    EXPECT_EQ(world->PendingSceneLoad(),
              std::optional<std::string>(CommonText::NAME_SCENE_IN_GAME));

    world->RunFrame();  // the scene loads again
    world->RunFrame();  // and its game starts
    // Looked up again, since the controller of the first scene is gone with it.
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GameTryCount(), 3);
    EXPECT_EQ(Game()->Score(), 0);
    EXPECT_EQ(Game()->GetOccupancy(), 0u);
    // The fallback is true so that a missing key fails here, just as false does in the check
    // before the reload.
    EXPECT_FALSE(StoredClassicState().value("isGameOver", true));
    EXPECT_EQ(OpenPopup(kResult), nullptr);
}

TEST_F(ClassicGameOverTest, TheSettingsReplayRestartsTheScene) {
    StoreLostGame({});
    StartScene();
    // Raises the request as the settings would, without opening them, so only the flow's answer to
    // it is tested.
    SettingPopup::ReplayRequested().Invoke();
    EXPECT_TRUE(StoredClassicState().value("isGameOver", false));
    EXPECT_EQ(world->PendingSceneLoad(),
              std::optional<std::string>(CommonText::NAME_SCENE_IN_GAME));
}

TEST_F(ClassicGameOverTest, APendingInterstitialLeavesNoHandlerBehindWhenTheSceneGoes) {
    StoreLostGame({.gameTryCount = 6, .reviveCount = 2});
    StartScene();
    ASSERT_TRUE(RunUntil([this] { return ShowRequests(FullscreenAdKind::Interstitial) == 1; }, 5));
    // Leaves the scene while the ad is still pending. The next frame loads it again with a new
    // flow.
    InGameController::Replay();
    world->RunFrame();
    ASSERT_NE(Flow(), nullptr);
    // The old ad ends only now. A handler left by the first flow would run on a destroyed object,
    // and the new flow must not take the event for its own.
    RaiseFullscreen(FullscreenAdKind::Interstitial, "hidden");
    world->RunFrames(2);
    EXPECT_FALSE(Flow()->IsResultPopupDue());
    EXPECT_EQ(OpenCount(kResult), 0);
}

}  // namespace
}  // namespace ScreensTesting
