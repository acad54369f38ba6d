// The end-of-game popups on their own: their templates, the countdown and its ticks, the score
// count-up with its beeps, the cheer's score and quest icons, and the self-closing notices.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "InGameFlowFixture.h"
#include "persistence/CommonText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "playkit/popup/PopupController.h"
#include "screens/popups/ContinuePopup.h"
#include "screens/popups/FailPopup.h"
#include "screens/popups/GameOverPopup.h"
#include "screens/popups/SuccessPopup.h"

namespace ScreensTesting {
namespace {

// One frame of simulated time, used below as the tolerance for events that can only be noticed
// once a frame has run.
constexpr double kFrame = 1.0 / kFramesPerSecond;

// Puts a PopupController with its config and canvas into the base fixture's world. Tests then
// reach popups through Take and move time forward by hand, one frame or a stretch of seconds at
// once.
class EndOfGamePopupTest : public InGameFlowTest {
protected:
    void SetUp() override {
        // The base SetUp has to come first, because the lines after it already create objects in
        // world.
        InGameFlowTest::SetUp();
        auto* popups = world->CreateObject("Popup Controller")->AddComponent<PopupController>();
        popups->SetPopupConfig(&popupConfig);
        popups->SetPopupCanvasTransform(world->CreateObject("Popup Canvas"));
    }

    // Fetches a popup through the controller's static lookup and casts it to the class the test
    // expects. A popup of another class comes back as null, so the cast doubles as a check on
    // which template a type is bound to.
    template <class T>
    T* Take(PopupType type) {
        return dynamic_cast<T*>(PopupController::GetPopup(type));
    }
};

TEST_F(EndOfGamePopupTest, ButtonsAreNamedAfterTheirFields) {
    auto* offer = Take<ContinuePopup>(PopupType::Popup_Continue);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->reviveButton->GetObject()->Name(), "reviveButton");
    // Both result types are served by the same class, so the same button names must hold for
    // either one.
    for (PopupType type : {PopupType::Popup_GameOver, PopupType::Popup_GameOver_Best}) {
        auto* result = Take<GameOverPopup>(type);
        ASSERT_NE(result, nullptr) << ToString(type);
        EXPECT_EQ(result->replayButton->GetObject()->Name(), "replayButton");
        // Looking the button up by name must lead to the very object the field points at, not to
        // another button with the same name.
        EXPECT_EQ(FindButton(*result, "replayButton"), result->replayButton);
    }
    for (PopupType type : {PopupType::Popup_Fail, PopupType::Popup_AdFail})
        EXPECT_NE(Take<FailPopup>(type), nullptr) << ToString(type);
    EXPECT_NE(Take<SuccessPopup>(PopupType::Popup_Success), nullptr);
}

TEST_F(EndOfGamePopupTest, TheCountdownTicksEverySecondAndEndsWithTheReplayHookAt5Point1Seconds) {
    auto* offer = Take<ContinuePopup>(PopupType::Popup_Continue);
    int replays = 0;
    double replayAt = -1;
    offer->ReplayAction = [&] {
        ++replays;
        replayAt = world->GetClock().Time();
    };
    offer->Init(5);
    offer->Open();
    // No frame runs between Open and this reading, so times measured from start count from the
    // opening.
    const double start = world->GetClock().Time();
    EXPECT_EQ(offer->countDownText->GetText(), "5");
    EXPECT_FLOAT_EQ(offer->countDownCircleImage->FillAmount(), 1);

    double firstOne = -1;
    std::vector<double> ticks;
    // Sounds counted before the loop form the baseline, so only ticks heard during the countdown
    // are recorded.
    long heard = CountEffect(CommonText::NAME_SFX_TIMER_TIC);
    // Seven seconds run well past the end at 5.1, so a sixth tick or a second hook call would show
    // up in the counts below.
    for (int frame = 0; frame < 7 * kFramesPerSecond; ++frame) {
        world->RunFrame();
        const double t = world->GetClock().Time() - start;
        // The negative start value works as a latch: the first frame that shows "1" is kept and
        // later ones are ignored.
        if (firstOne < 0 && offer->countDownText->GetText() == "1")
            firstOne = t;
        // Adds one entry per new sound, so two ticks in the same frame would give two equal times
        // instead of being merged into one.
        for (long now = CountEffect(CommonText::NAME_SFX_TIMER_TIC); heard < now; ++heard)
            ticks.push_back(t);
    }
    EXPECT_NEAR(firstOne, 4.08, kFrame);
    ASSERT_EQ(ticks.size(), 5u);
    // The expected ticks fall at 1.1, 2.1, 3.1, 4.1 and 5.1 seconds, so the last one coincides
    // with the replay hook.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(ticks[i], 1.1 + i, kFrame) << "tick " << i;
    EXPECT_EQ(offer->countDownText->GetText(), "0");
    EXPECT_FLOAT_EQ(offer->countDownCircleImage->FillAmount(), 0);
    EXPECT_EQ(replays, 1);
    EXPECT_NEAR(replayAt - start, 5.1, kFrame);
    EXPECT_FALSE(offer->GetObject()->ActiveSelf()) << "it closed itself";
}

TEST_F(EndOfGamePopupTest, ANewOfferStartsAFreshCountdownThatAnOldOneCannotEnd) {
    auto* offer = Take<ContinuePopup>(PopupType::Popup_Continue);
    int replays = 0;
    offer->ReplayAction = [&] { ++replays; };
    offer->Init(5);
    offer->Open();
    RunSeconds(3);
    // The first countdown would end about 5.1 seconds after the start, the new one at about 3 +
    // 5.1 = 8.1.
    offer->Init(5);  // offered again before the first countdown ended
    // This reaches 7 seconds, past the old end but before the new one, so a leftover first
    // countdown would already have called the hook and closed the popup.
    RunSeconds(4);
    EXPECT_EQ(replays, 0);
    EXPECT_TRUE(offer->GetObject()->ActiveSelf());
    // At 8.5 seconds the second countdown is over, and a count of exactly one shows that the first
    // added nothing.
    RunSeconds(1.5);
    EXPECT_EQ(replays, 1);
}

TEST_F(EndOfGamePopupTest, AnOfferClosedByItsRevivePlaysNoReplayHook) {
    auto* offer = Take<ContinuePopup>(PopupType::Popup_Continue);
    int replays = 0;
    offer->ReplayAction = [&] { ++replays; };
    offer->Init(5);
    offer->Open();
    // Stops about 0.05 seconds short of the end at 5.1; the extra second after Close then runs
    // across that moment.
    RunSeconds(5.05);
    offer->Close();  // the reward arrives a moment before the countdown would end
    RunSeconds(1);
    EXPECT_EQ(replays, 0);
    EXPECT_FALSE(offer->IsCountingDown());
}

struct CountUpCase {
    int score;
};

class ScoreCountUpTest : public EndOfGamePopupTest,
                         public ::testing::WithParamInterface<CountUpCase> {};

// Samples the beep total at 0.3, 0.7 and 1.1 seconds. With 32 beeps overall and fewer than 5 in
// the last stretch, at least 28 must have sounded by 0.7, and more than 15 of them by 0.3.
TEST_P(ScoreCountUpTest, CountsWithBeepsThatSlowDownAndEndsWithTheResultSound) {
    const int score = GetParam().score;
    auto* result = Take<GameOverPopup>(PopupType::Popup_GameOver);
    result->Init(score, 5678);
    EXPECT_EQ(result->currentScoreText->GetText(), "0");
    EXPECT_EQ(result->bestScoreText->GetText(), "5678");
    EXPECT_TRUE(result->replayContentObject->ActiveSelf());

    RunSeconds(0.3);
    const long early = CountEffect(CommonText::NAME_SFX_BEEP);
    RunSeconds(0.4);
    const long middle = CountEffect(CommonText::NAME_SFX_BEEP);
    EXPECT_EQ(CountEffect(CommonText::NAME_SFX_RESULT), 0);
    RunSeconds(0.4);
    // Unlike early and middle, which are running totals, this is the number of beeps in the last
    // 0.4 seconds alone.
    const long late = CountEffect(CommonText::NAME_SFX_BEEP) - middle;
    EXPECT_EQ(CountEffect(CommonText::NAME_SFX_BEEP), 32);
    EXPECT_GT(early, 15) << "fast at first";
    EXPECT_LT(late, 5) << "slow towards the end";
    EXPECT_EQ(CountEffect(CommonText::NAME_SFX_RESULT), 1);
    EXPECT_EQ(result->currentScoreText->GetText(), std::to_string(score));
    EXPECT_FALSE(result->IsCountingUp());
}

// A score of 0 has nothing to count, yet must give the same 32 beeps and the result sound as 1234.
INSTANTIATE_TEST_SUITE_P(Scores, ScoreCountUpTest,
                         ::testing::Values(CountUpCase{0}, CountUpCase{1234}));

TEST_F(EndOfGamePopupTest, TheBestScoreResultHasNoSeparateBestText) {
    auto* best = Take<GameOverPopup>(PopupType::Popup_GameOver_Best);
    // This template leaves the field null, so Init has to accept a best score without writing it
    // to a text.
    EXPECT_EQ(best->bestScoreText, nullptr);
    best->Init(777, 777);
    RunSeconds(1.1);
    EXPECT_EQ(best->currentScoreText->GetText(), "777");
}

TEST_F(EndOfGamePopupTest, ReplayAndHomeButtonsPlayTheClickThenTheirOwnHook) {
    for (const PopupType type : {PopupType::Popup_GameOver, PopupType::Popup_GameOver_Best}) {
        for (const bool home : {false, true}) {
            SCOPED_TRACE(std::string(ToString(type)) + (home ? " home" : " replay"));
            auto* result = Take<GameOverPopup>(type);
            int replays = 0, homes = 0;
            // Stays at -1 if neither hook runs. The hooks store the click count at the moment they
            // are called, so a value of 1 proves that the click came before the hook.
            long clicksAtPress = -1;
            // The four passes share one world and its sound counts go on growing, so each pass
            // measures from its own baseline.
            const long clicksBefore = CountEffect(CommonText::NAME_SFX_CLICK_BUTTON);
            // Both hooks capture locals of this pass by reference, so they have to be set anew in
            // each pass.
            result->ReplayButtonAction = [&] {
                ++replays;
                clicksAtPress = CountEffect(CommonText::NAME_SFX_CLICK_BUTTON) - clicksBefore;
            };
            result->HomeButtonAction = [&] {
                ++homes;
                clicksAtPress = CountEffect(CommonText::NAME_SFX_CLICK_BUTTON) - clicksBefore;
            };
            result->Init(10, 20);
            result->Open();
            RunSeconds(1.0);
            Press(home ? result->homeButton : result->replayButton);
            EXPECT_EQ(replays, home ? 0 : 1);
            EXPECT_EQ(homes, home ? 1 : 0);
            EXPECT_EQ(clicksAtPress, 1);
            // The next pass may take the same popup type again, so this one is closed and given
            // time before that.
            result->Close();
            RunSeconds(1.0);
        }
    }
}

TEST_F(EndOfGamePopupTest, TheCheerGrowsTheScoreFromAQuarterAndClosesHalfASecondAfter) {
    auto* cheer = Take<SuccessPopup>(PopupType::Popup_Success);
    cheer->Init(true);
    EXPECT_TRUE(cheer->scoreContentObject->ActiveSelf());
    EXPECT_FALSE(cheer->collectContentObject->ActiveSelf());
    EXPECT_EQ(cheer->scoreText->GetText(), "0");
    cheer->Open();
    RunSeconds(0.5);
    cheer->Show(1000);
    // Read before another frame runs, so Show itself must set the starting scale.
    EXPECT_FLOAT_EQ(cheer->scoreGroupTransform->Rect().scale.x, 0.5f);
    world->RunFrame();
    const int first = std::stoi(cheer->scoreText->GetText());
    // A quarter of 1000 is 250, and a single frame of growth must stay below 300.
    EXPECT_GE(first, 250);
    EXPECT_LT(first, 300);
    RunSeconds(1.5);
    EXPECT_EQ(cheer->scoreText->GetText(), "1000");
    EXPECT_FLOAT_EQ(cheer->scoreGroupTransform->Rect().scale.x, cheer->maxScale);
    EXPECT_TRUE(cheer->particleEffect->IsAlive());
    // The growth is finished but the popup is still waiting on its timer, which the next 0.55
    // seconds must use up.
    EXPECT_TRUE(cheer->IsTimerRunning());
    EXPECT_FALSE(cheer->IsClosing());
    RunSeconds(0.55);
    // By now the popup may still be in its closing phase or already be inactive; either one counts
    // as closed.
    EXPECT_TRUE(cheer->IsClosing() || !cheer->GetObject()->ActiveSelf());
}

// One set of quest targets with the resting place expected for each image. Both lists have the
// same length, since the loop over positions also decides which images get checked.
struct QuestLayoutCase {
    std::vector<int> targets;
    std::vector<Engine::Vec2> positions;  // where each image ends, in image order
};

class QuestLayoutTest : public EndOfGamePopupTest,
                        public ::testing::WithParamInterface<QuestLayoutCase> {};

TEST_P(QuestLayoutTest, SpreadsTheQuestIconsAroundTheMiddle) {
    const QuestLayoutCase& c = GetParam();
    auto* cheer = Take<SuccessPopup>(PopupType::Popup_Success);
    cheer->Init(false);
    EXPECT_TRUE(cheer->collectContentObject->ActiveSelf());
    EXPECT_FALSE(cheer->questImageContainerTransform->ActiveSelf());
    cheer->Show(c.targets);
    // Gives the images time to reach their places, as the positions checked below are final ones.
    RunSeconds(0.3);
    EXPECT_TRUE(cheer->questImageContainerTransform->ActiveSelf());
    // The popup may own more images than there are targets, so just the leading ones are compared.
    ASSERT_GE(cheer->questTargetImages.size(), c.targets.size());
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
        const Engine::Object& image = *cheer->questTargetImages[i]->GetObject();
        EXPECT_TRUE(image.ActiveSelf()) << "image " << i;
        EXPECT_NEAR(image.Rect().anchoredPosition.x, c.positions[i].x, 0.01) << "image " << i;
        EXPECT_NEAR(image.Rect().anchoredPosition.y, c.positions[i].y, 0.01) << "image " << i;
        EXPECT_FALSE(cheer->questTargetImages[i]->Sprite().empty());
    }
    EXPECT_TRUE(cheer->particleEffect->IsAlive());
}

// The layout follows the number of targets: one sits in the middle, two lie 150 to either side,
// three use 200 with the third in the middle, and four go round a cross in quarter turns. The last
// case also includes target 0, which must get a sprite like the others.
INSTANTIATE_TEST_SUITE_P(
    Counts, QuestLayoutTest,
    ::testing::Values(QuestLayoutCase{{3}, {{0, 0}}},
                      QuestLayoutCase{{3, 5}, {{150, 0}, {-150, 0}}},
                      QuestLayoutCase{{3, 5, 7}, {{200, 0}, {-200, 0}, {0, 0}}},
                      QuestLayoutCase{{0, 1, 2, 3}, {{150, 0}, {0, 150}, {-150, 0}, {0, -150}}}));

TEST_F(EndOfGamePopupTest, TheNoticeClosesASecondAfterItsOpeningAndKeepsItsHook) {
    auto* notice = Take<FailPopup>(PopupType::Popup_Fail);
    int closes = 0;
    notice->AfterCloseAction = [&] { ++closes; };
    notice->Open();
    EXPECT_FALSE(notice->IsTimerRunning()) << "not before the open animation has finished";
    // Waiting for the timer first uses up the open animation, so the next wait measures the pause
    // alone.
    ASSERT_TRUE(RunUntil([notice] { return notice->IsTimerRunning(); }, 1));
    const std::optional<double> closing = RunUntil([notice] { return notice->IsClosing(); }, 3);
    ASSERT_TRUE(closing);
    // The timer's start and the closing are each noticed only on a frame, hence a tolerance of two
    // frames.
    EXPECT_NEAR(*closing, FailPopup::TIME_WAIT, 2 * kFrame);
    RunSeconds(0.5);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(notice->AfterCloseAction) << "a notice leaves clearing its hook to the hook";

    // Opened again without setting the hook a second time, so a second close call can only come
    // from the one that was kept.
    notice->Open();
    RunSeconds(2);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(CountEffect(CommonText::NAME_SFX_CLICK_BUTTON), 0) << "closing itself makes no click";
}

}  // namespace
}  // namespace ScreensTesting
