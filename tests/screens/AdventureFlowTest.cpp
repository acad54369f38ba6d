// The adventure side of the in-game flow, against a scripted adventure level: the revive offer
// and interstitial thresholds of the early levels, the cleared popup and the level that follows,
// and the adventure revive with its events.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "InGameFlowFixture.h"
#include "adventure/AdventureGame.h"
#include "adventure/state/GameStateViredOdeza_Adventure.h"
#include "core/BaseGameController.h"
#include "persistence/CommonText.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectGeometry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "playkit/popup/PopupController.h"
#include "screens/goals/CollectGoalDisplay.h"
#include "screens/goals/CollectQuestElement.h"
#include "screens/goals/GoalDisplayLook.h"
#include "screens/goals/QuestIcon.h"
#include "screens/goals/ScoreGoalDisplay.h"
#include "screens/hud/CoinTweenTemplate.h"
#include "screens/hud/SlingTweenObject.h"
#include "screens/hud/TweenObjectController.h"
#include "screens/ingame/GameTemplateRegistry.h"
#include "screens/ingame/InGameController.h"
#include "screens/popups/ContinuePopup.h"
#include "screens/popups/GameOverFailPopup.h"
#include "screens/popups/MissionPopup.h"
#include "screens/popups/SuccessPopup.h"

namespace ScreensTesting {
namespace {

using Engine::FullscreenAdKind;
using PuzzleGame::UserProgress;

// Runs an adventure level from start to end through the real in-game flow, with the board replaced
// by a level that answers from plain fields. A test picks the level index, starts the scene, sets
// those fields and calls OnGameOver or OnGameClear. It then steps the world's frames and checks
// popups, logged events, ad requests and stored progress. Later tests add a goal display and an
// icon pool, and follow the icons from their start to their quest row. The fields have to be set
// before the end is raised, since the flow reads its answers from then on.
constexpr int kFail = 900;
constexpr int kContinue = 901;
constexpr int kSuccess = 950;
constexpr int kLevelFailed = 951;
constexpr int kLevelCleared = 952;

// An adventure level whose answers the test sets.
class FakeAdventureLevel : public PuzzleGame::Gameplay::BaseGameController, public IAdventureGame {
public:
    // There is no board to start or save, so these do nothing. The progress the tests read back is
    // kept by UserProgress, not by the level.
    void StartGame() override {}
    void SaveGame() override {}
    void SaveGameState() override {}

    int ReviveCount() const override { return reviveCount; }
    void SetReviveCount(int value) override { reviveCount = value; }
    int Level() const override { return level; }
    bool IsReviveAvailable() const override { return reviveAvailable; }
    bool IsHardLevel() const override { return hard; }
    // Fixed, so the events can be compared exactly: this is the 31.0 expected as "playtime" in the
    // event checks below.
    int PlayTime() const override { return 31; }
    float RemainRate() const override { return remainRate; }
    // Differs on purpose from the 999 in results, so a text that reads "800" can only have come
    // from here.
    int Score() const override { return 800; }
    bool IsScoreQuestMode() const override { return scoreQuest; }
    // Two entries, which is why the cleared popup of a Collect level is expected to hold two quest
    // images.
    std::vector<int> QuestTargetIndexes() const override { return {1, 4}; }
    std::vector<PuzzleGame::Gameplay::QuestData> Results() const override { return results; }
    PuzzleGame::QuestType LevelQuestType() const override { return questType; }
    void ResetGameTryCount() override { ++gameTryResets; }
    void ContinueAfterRevive() override { ++continuedAfterRevive; }
    // Keeps the argument of each deal in order, so a test sees both how often figures were dealt
    // and with which value.
    void SpawnNewFiguresWithRule(int specificLevel) override { deals.push_back(specificLevel); }
    // Hands out the level's own event by reference, so a test can invoke `collected` directly and
    // reach whatever the flow has subscribed.
    Engine::Event<const CollectedBrick&>& BrickCollected() override { return collected; }

    int reviveCount = 0;
    int level = 0;
    bool reviveAvailable = true;
    bool hard = false;
    bool scoreQuest = true;
    // The share of the goal still open: 1 means nothing was reached, 0 means nothing is left. It
    // is logged as "remain" and picks the words of the fail popup.
    float remainRate = 0.25f;
    int gameTryResets = 0;
    int continuedAfterRevive = 0;
    std::vector<int> deals;
    Engine::Event<const CollectedBrick&> collected;
    // The second number is the target for a Score quest and the count still missing for a Collect
    // quest, where 0 marks the row as complete.
    std::vector<PuzzleGame::Gameplay::QuestData> results{{999, 1000}};
    PuzzleGame::QuestType questType = PuzzleGame::QuestType::Score;
};

// Puts the scripted level in place of the real adventure game for the length of one test, and
// offers StartLevel as the way into the scene.
class AdventureFlowTest : public InGameFlowTest {
protected:
    // The base set-up has to run first, because the scene registration at the end needs its world.
    // Mode, template and pack name must all be in place before StartLevel starts the scene.
    void SetUp() override {
        InGameFlowTest::SetUp();
        GameConfig::SetCurrentGameMode(GameMode::Adventure);
        // The flow finds its game by this name, so registering the fake under it is what makes the
        // flow create the fake on the new root object.
        GameTemplateRegistry::Register(
            "ViredOdeza_Adventure",
            {"Adventure", [](Engine::Object& root) { root.AddComponent<FakeAdventureLevel>(); }});
        UserProgress::Current().SetPackName("Spring");
        // The results leave for the main scene; an empty one stands in for it.
        world->RegisterScene(CommonText::NAME_SCENE_MAIN, [](Engine::Scene&) {});
    }
    void TearDown() override {
        // The registry is reached through static calls and is not part of the world, so the entry
        // is taken out here rather than left for the next test.
        GameTemplateRegistry::Unregister("ViredOdeza_Adventure");
        InGameFlowTest::TearDown();
    }

    // Starts the scene on the level with that index.
    FakeAdventureLevel& StartLevel(int level) {
        // The stored index comes first because the starting scene works from it. The fake gets its
        // own copy only after the start, so until then its Level() answers 0.
        UserProgress::Current().SetLevelIndex(level);
        StartScene();
        // The scene owns the level, so the returned reference holds only until that scene is
        // unloaded.
        auto* game = dynamic_cast<FakeAdventureLevel*>(Flow()->CurrentGameController());
        game->level = level;
        return *game;
    }
};

TEST_F(AdventureFlowTest, ShowsTheAdventurePanelAndNamesTheGameAfterItsPreset) {
    StartLevel(0);
    EXPECT_TRUE(adventurePanel->ActiveSelf());
    EXPECT_FALSE(classicPanel->ActiveSelf());
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), "ViredOdeza_Adventure");
}

// One way for a level to fail and what should follow. The level is the zero-based index, so 2 is
// the third level. An offer and an interstitial never go together in these cases, since an open
// offer has not ended the level yet.
struct LevelCase {
    int level;
    bool reviveAvailable;
    int reviveCount;
    bool offered;
    bool interstitial;
};

class AdventureGameOverTest : public AdventureFlowTest,
                              public ::testing::WithParamInterface<LevelCase> {};

// Follows a failed level up to the first point where the paths part: either the revive offer
// opens, or the failure is logged and the ad is requested or left out.
TEST_P(AdventureGameOverTest, OffersReviveAndInterstitialFromTheThirdLevelOn) {
    const LevelCase& c = GetParam();
    FakeAdventureLevel& game = StartLevel(c.level);
    // Set after the scene has started but before the end is raised, which is when the flow has to
    // decide on the offer.
    game.reviveAvailable = c.reviveAvailable;
    game.reviveCount = c.reviveCount;
    game.OnGameOver();
    ASSERT_NE(OpenPopup(kFail), nullptr);
    // Waits for either outcome, so a wrong choice shows up in the comparison below and not as a
    // timeout.
    ASSERT_TRUE(
        RunUntil([this] { return OpenPopup(kContinue) || CountQuillo("LEVEL_FAIL") > 0; }, 5));
    EXPECT_EQ(OpenPopup(kContinue) != nullptr, c.offered);
    EXPECT_EQ(CountQuillo("REWARD"), 0) << "an adventure offer logs nothing when it opens";
    // With the offer still open the level has not failed for good, so the fail event and the ad
    // are checked only in the cases without one.
    if (c.offered)
        return;
    // The whole list is compared, so an added, missing or reordered parameter fails the test. The
    // level is logged by its zero-based index.
    EXPECT_EQ(ParamsOf("LEVEL_FAIL"), (std::vector<Param>{Days(),
                                                          {"playtime", 31.0},
                                                          {"pack", std::string("Spring")},
                                                          {"level", double(c.level)},
                                                          {"remain", 0.25}}));
    EXPECT_EQ(ShowRequests(FullscreenAdKind::Interstitial), c.interstitial ? 1 : 0);
    EXPECT_EQ(CountQuillo("INTERSTITIAL_CALL_ADVENTURE"), c.interstitial ? 1 : 0);
}

// Indexes 0 and 1 get neither offer nor ad, even with a revive available. Index 2 gets the offer,
// or the interstitial when no revive is available. Index 3 with one revive already used goes
// straight to the interstitial, so an adventure level offers a single revive.
INSTANTIATE_TEST_SUITE_P(Levels, AdventureGameOverTest,
                         ::testing::Values(LevelCase{0, true, 0, false, false},
                                           LevelCase{1, true, 0, false, false},
                                           LevelCase{2, true, 0, true, false},
                                           LevelCase{2, false, 0, false, true},
                                           LevelCase{3, true, 1, false, true}));

// Checks the order of a clear: progress is stored inside OnGameClear, the cheer popup opens, the
// event is logged, and the popup for the next level comes last.
TEST_F(AdventureFlowTest, AClearedLevelIsKeptAtOnceThenCheersAndShowsTheNextLevel) {
    FakeAdventureLevel& game = StartLevel(0);
    game.OnGameClear();
    EXPECT_TRUE(fieldBlocker->ActiveSelf());
    EXPECT_EQ(game.gameTryResets, 1);
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 1)
        << "the clear is stored before any popup or interstitial could be cut short";
    // Reads the preference text itself, because the check above would also pass if the new index
    // were held in memory only.
    EXPECT_EQ(Engine::ParseJson(Engine::PlayerPrefs::GetString(UserProgress::kPreferenceKey))
                  ->at("levelIndex"),
              1);
    // A repeated clear must not advance the index again, or the player would skip a level: it
    // stays 1 and does not become 2.
    game.OnGameClear();
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 1) << "one clear per level";
    auto* cheer = OpenPopupAs<SuccessPopup>(kSuccess);
    ASSERT_NE(cheer, nullptr);
    EXPECT_TRUE(cheer->scoreContentObject->ActiveSelf());

    ASSERT_TRUE(RunUntil([this] { return CountQuillo("LEVEL_CLEAR") > 0; }, 5));
    // By the time the clear is logged the popup's score has reached its final value, so no further
    // wait is needed.
    EXPECT_EQ(cheer->scoreText->GetText(), "800");
    // The level here is 0, the one just cleared, although the stored index already reads 1. Taking
    // the index from the progress at this point would log the wrong level.
    EXPECT_EQ(ParamsOf("LEVEL_CLEAR"),
              (std::vector<Param>{
                  Days(), {"playtime", 31.0}, {"pack", std::string("Spring")}, {"level", 0.0}}));
    EXPECT_EQ(ShowRequests(FullscreenAdKind::Interstitial), 0);
    // The next popup opens on the frame after the clear is logged, not within the same step.
    world->RunFrame();
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 1);
    EXPECT_NE(OpenPopup(kLevelCleared), nullptr);
}

// The Collect side of the cheer, on a level late enough for the interstitial, followed through to
// the end of that ad.
TEST_F(AdventureFlowTest, ACollectLevelShowsItsQuestColours) {
    FakeAdventureLevel& game = StartLevel(4);
    // Chooses between the two contents of the cheer popup, so it has to be set before the clear
    // opens it.
    game.scoreQuest = false;
    game.OnGameClear();
    auto* cheer = OpenPopupAs<SuccessPopup>(kSuccess);
    ASSERT_NE(cheer, nullptr);
    EXPECT_TRUE(cheer->collectContentObject->ActiveSelf());
    // The quest images are revealed some time after the popup opens, so their container is waited
    // for before they are counted.
    ASSERT_TRUE(RunUntil([cheer] { return cheer->questImageContainerTransform->ActiveSelf(); }, 2));
    EXPECT_EQ(cheer->questTargetImages.size(), 2u);
    ASSERT_TRUE(RunUntil([this] { return ShowRequests(FullscreenAdKind::Interstitial) == 1; }, 5))
        << "level 5 is past the interstitial threshold";
    EXPECT_EQ(CountQuillo("INTERSTITIAL_CALL_ADVENTURE"), 1);
    // The ad's closing is raised by hand. Its completion is checked one frame later, since the
    // flow goes on from its own update and not from the ad's callback.
    RaiseFullscreen(FullscreenAdKind::Interstitial, "hidden");
    world->RunFrame();
    EXPECT_EQ(ParamsOf("INTERSTITIAL_COMPLETE_ADVENTURE"),
              (std::vector<Param>{Days(), {"playtime", 31.0}}));
    // The index moved from 4 to 5 once, and the interstitial in between did not move it again.
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 5);
}

TEST_F(AdventureFlowTest, AFailedLevelShowsTheGoalReachedAndRetriesTheSameLevel) {
    FakeAdventureLevel& game = StartLevel(1);
    // The fail popup goes by the quest type: scoreQuest is still true here, and yet the collect
    // content is the one shown.
    game.questType = PuzzleGame::QuestType::Collect;
    // Row 0 has nothing missing and gets the complete mark. Row 1 still lacks 4, which is the
    // number its text shows.
    game.results = {{2, 0}, {5, 4}};
    game.OnGameOver();
    ASSERT_TRUE(WaitForPopup(kLevelFailed));
    auto* result = OpenPopupAs<GameOverFailPopup>(kLevelFailed);
    // The rows appear over time, so the test waits until the reveal has ended with both rows
    // active before it looks at them.
    ASSERT_TRUE(RunUntil(
        [result] {
            return !result->collectGoalDisplay->IsRevealing() &&
                   result->collectGoalDisplay->ActivateCount() == 2;
        },
        2));
    EXPECT_TRUE(result->collectContentObjet->ActiveSelf());
    EXPECT_FALSE(result->scoreContentObject->ActiveSelf());
    const auto& rows = result->collectGoalDisplay->collectQuestElements;
    EXPECT_TRUE(rows[0]->collectCompleteMarkImageObject->ActiveSelf());
    EXPECT_EQ(rows[1]->collectCountText->GetText(), "4");

    // The popup takes no input while it is still opening, so the press is held back until it does.
    RunUntil([result] { return result->IsTakingInput(); }, 1);
    Press(FindButton(*result, "retryButton"));
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 1) << "a retry plays the same level";
    EXPECT_EQ(world->PendingSceneLoad(), std::optional<std::string>(CommonText::NAME_SCENE_IN_GAME))
        << "a retry reloads the level";
}

// A share of the goal still open and the words expected for it.
struct CaptionCase {
    float remainRate;
    const char* caption;
};

class AdventureFailCaptionTest : public AdventureFlowTest,
                                 public ::testing::WithParamInterface<CaptionCase> {};

// Only remainRate changes between the cases, so a difference in the words can come from nothing
// else.
TEST_P(AdventureFailCaptionTest, TheFailedLevelsWordsFollowHowMuchOfTheGoalWasReached) {
    FakeAdventureLevel& game = StartLevel(0);
    game.remainRate = GetParam().remainRate;
    game.OnGameOver();
    ASSERT_TRUE(WaitForPopup(kLevelFailed));
    auto* result = OpenPopupAs<GameOverFailPopup>(kLevelFailed);
    ASSERT_NE(result->captionText, nullptr);
    EXPECT_EQ(result->captionText->GetText(), GetParam().caption) << GetParam().remainRate;
}

// The less is left, the warmer the words: 1.0 and 0.8 share the first text, 0.5 has the middle
// one, and 0.25 and 0 share the last. Cases are named by their index because a test name may not
// contain the dots of the shares.
INSTANTIATE_TEST_SUITE_P(Shares, AdventureFailCaptionTest,
                         ::testing::Values(CaptionCase{1.0f, "Try again! Your goal:"},
                                           CaptionCase{0.8f, "Try again! Your goal:"},
                                           CaptionCase{0.5f, "Good try! Your goal:"},
                                           CaptionCase{0.25f, "So close! Your goal:"},
                                           CaptionCase{0.0f, "So close! Your goal:"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(AdventureFlowTest, AFailedScoreLevelCountsItsScoreUpAgainstTheTarget) {
    FakeAdventureLevel& game = StartLevel(0);
    // The goal text takes the 1600 from here, while the running score comes from Score(). The 999
    // must not show up in either.
    game.results = {{999, 1600}};
    game.OnGameOver();
    ASSERT_TRUE(WaitForPopup(kLevelFailed));
    auto* result = OpenPopupAs<GameOverFailPopup>(kLevelFailed);
    // The score counts up from a lower value, so its text is polled until it reaches 800 instead
    // of being read once.
    ASSERT_TRUE(RunUntil(
        [result] { return result->scoreGoalDisplay->currentScoreText->GetText() == "800"; }, 3));
    EXPECT_EQ(result->scoreGoalDisplay->goalScoreText->GetText(), "1600");
    EXPECT_TRUE(result->scoreContentObject->ActiveSelf());
    RunUntil([result] { return result->IsTakingInput(); }, 1);
    Press(FindButton(*result, "returnButton"));
    EXPECT_EQ(world->PendingSceneLoad(), std::optional<std::string>(CommonText::NAME_SCENE_MAIN));
}

// Walks one revive from the offer to the reward, and checks at each step that the adventure events
// are logged with their own parameters.
TEST_F(AdventureFlowTest, AnAdventureReviveLogsItsOwnEventsAndDealsSingleCells) {
    FakeAdventureLevel& game = StartLevel(3);
    // Needed for the offer to show its hard mode content. It has to be set before the game over
    // that opens the popup.
    game.hard = true;
    game.OnGameOver();
    ASSERT_TRUE(WaitForPopup(kContinue));
    auto* offer = OpenPopupAs<ContinuePopup>(kContinue);
    EXPECT_TRUE(offer->hardModeContentObject->ActiveSelf());
    RunUntil([offer] { return offer->IsTakingInput(); }, 1);

    Press(FindButton(*offer, "reviveButton"));
    // The sequence counts from 1: the revive count is still 0 at the press, so this is the first.
    EXPECT_EQ(ParamsOf("REWARD_CLICK_ADVENTURE"),
              (std::vector<Param>{Days(),
                                  {"pack", std::string("Spring")},
                                  {"level", 3.0},
                                  {"remain", 0.25},
                                  {"sequence", 1.0}}));
    EXPECT_EQ(ParamsOf("REWARD_CALL_ADVENTURE"), std::vector<Param>{});
    // The event of the classic game must not be logged alongside the adventure one.
    EXPECT_EQ(CountQuillo("REWARD_CLICK"), 0);

    RaiseFullscreen(FullscreenAdKind::Rewarded, "displayed");
    RaiseFullscreen(FullscreenAdKind::Rewarded, "reward");
    // Here "continue" carries the share left, 0.25, and not a number of revives.
    EXPECT_EQ(ParamsOf("REWARD_COMPLETE_ADVENTURE"),
              (std::vector<Param>{Days(), {"continue", 0.25}, {"level", 3.0}, {"playtime", 31.0}}));
    // Exactly one deal, asked for with level 0 although the level played is 3.
    EXPECT_EQ(game.deals, std::vector<int>{0});
    EXPECT_EQ(game.reviveCount, 1);
    EXPECT_EQ(game.continuedAfterRevive, 1) << "the revived attempt is stored as going on";
    EXPECT_TRUE(Flow()->IsRewardedAdShown());
    // The blocker has to go with the revive, or the player would be back in a game that takes no
    // touches.
    EXPECT_FALSE(fieldBlocker->ActiveSelf());
}

// The scene with the goal of a two-quest Collect level over the board and the pool of flying
// icons above the popups, as the program builds it.
class AdventureFlightTest : public AdventureFlowTest {
protected:
    // The quests and the hook must both be ready before StartLevel, because the scene picks them
    // up as it starts. Row 0 collects index 2 and row 1 index 5. The hook fills `display`, which
    // is null until the scene has been made.
    void SetUp() override {
        AdventureFlowTest::SetUp();
        auto state = std::make_shared<
            PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza_Adventure>();
        state->SetQuests(std::make_shared<std::vector<PuzzleGame::Gameplay::QuestData>>(
            std::vector<PuzzleGame::Gameplay::QuestData>{{2, 6}, {5, 3}}));
        UserProgress::Current().SetGameState(UserProgress::kAdventureGameId, state);
        adjustFlow = [this](InGameController& flow) {
            display = &GoalDisplayLook::AddCollectGoalDisplay(*adventurePanel, {0, 700}, false);
            flow.collectGoalDisplay = display;
        };
    }

    // Adds the pool in a canvas of its own after the base scene is built. `pool` is set anew
    // whenever this scene is built.
    void BuildScene(Engine::Scene& scene) override {
        AdventureFlowTest::BuildScene(scene);
        Engine::Object* canvas = world->CreateObject("Flying Icon Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::Object* container = world->CreateObject("Tween Container", canvas);
        pool = container->AddComponent<TweenObjectController>();
        pool->tweenContainerTransform = container;
        pool->slingTweenObjectTemplate = MakeCoinTweenTemplate();
        pool->worldUnit = 100;
    }

    // The icon of the pool's list at `index` (nullptr when the pool has not made that many).
    SlingTweenObject* Icon(std::size_t index) const {
        const auto& icons = pool->SlingTweenObjects();
        return index < icons.size() ? icons[index]->GetComponent<SlingTweenObject>() : nullptr;
    }
    // Measures the icon's offset transform, since that is the part the flight moves.
    static Engine::Vec2 WorldOf(const SlingTweenObject& icon) {
        return Engine::RectGeometry::WorldPosition(*icon.offsetTransform);
    }
    bool Sparks(int row) const {
        return display->GetCollectQuestElement(row)->collectEffect->IsAlive();
    }

    // Both pointers refer to objects of the scene and are not owned here, so they must not be used
    // once the scene or the object is gone.
    CollectGoalDisplay* display = nullptr;
    TweenObjectController* pool = nullptr;
    const Engine::Vec2 brickAt{-300, -400};
};

TEST_F(AdventureFlightTest, ACollectedBrickFliesFromItsCellToItsQuestRowWhichSparksOnLanding) {
    FakeAdventureLevel& game = StartLevel(0);
    ASSERT_EQ(display->ActivateCount(), 2);
    // The three values are the quest's row, the index of its picture and the world position where
    // the flight starts.
    game.collected.Invoke({1, 5, brickAt});
    SlingTweenObject* icon = Icon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetObject()->ActiveSelf());
    EXPECT_EQ(icon->iconImage->Sprite(), QuestIconSprite(5));
    // Checked before a frame has run: the icon is placed on the cell at once and does not flash up
    // somewhere else first.
    EXPECT_NEAR(WorldOf(*icon).x, brickAt.x, 1e-3);
    EXPECT_NEAR(WorldOf(*icon).y, brickAt.y, 1e-3);

    // The two steps bracket the landing: at 0.7 seconds the icon is still flying, at 0.8 it has
    // passed the 0.75 and is back in the pool.
    RunSeconds(0.7);
    EXPECT_TRUE(icon->GetObject()->ActiveSelf()) << "a flight takes 0.75 seconds";
    EXPECT_FALSE(Sparks(1));
    RunSeconds(0.1);
    EXPECT_FALSE(icon->GetObject()->ActiveSelf()) << "landed, it is back in the pool";
    const Engine::Vec2 row = display->GetCollectQuestIconPositionFrom(1);
    EXPECT_NEAR(WorldOf(*icon).x, row.x, 1e-3);
    EXPECT_NEAR(WorldOf(*icon).y, row.y, 1e-3);
    EXPECT_TRUE(Sparks(1));
    EXPECT_FALSE(Sparks(0)) << "only the quest's own row";

    // Two at once need two icons; after they land, the next one takes the first again.
    game.collected.Invoke({0, 2, brickAt});
    game.collected.Invoke({0, 2, brickAt});
    RunSeconds(1);
    game.collected.Invoke({1, 5, brickAt});
    EXPECT_TRUE(icon->GetObject()->ActiveSelf());
    // Four flights made do with two icons. The pool grows only when no idle icon is left, and the
    // last flight took the first icon again.
    EXPECT_EQ(pool->SlingTweenObjects().size(), 2u);
}

TEST_F(AdventureFlightTest, AQuestPastTheLastRowFliesToTheDisplayItself) {
    FakeAdventureLevel& game = StartLevel(0);
    // Row 7 does not exist in a display of two rows, so the flight needs another target and must
    // not read past the rows.
    game.collected.Invoke({7, 2, brickAt});
    RunSeconds(1);
    const Engine::Vec2 own = Engine::RectGeometry::WorldPosition(*display->GetObject());
    EXPECT_NEAR(WorldOf(*Icon(0)).x, own.x, 1e-3);
    EXPECT_NEAR(WorldOf(*Icon(0)).y, own.y, 1e-3);
    EXPECT_FALSE(Icon(0)->GetObject()->ActiveSelf());
}

TEST_F(AdventureFlightTest, AnIconInTheAirOutlivesTheDisplayItFliesTo) {
    FakeAdventureLevel& game = StartLevel(0);
    game.collected.Invoke({0, 2, brickAt});
    RunSeconds(0.3);
    // The display goes 0.3 seconds into the flight. The 0.6 that follow pass the landing at 0.75,
    // so the icon has to finish without asking the destroyed row for its position.
    world->Destroy(display->GetObject());
    RunSeconds(0.6);
    EXPECT_FALSE(Icon(0)->GetObject()->ActiveSelf()) << "it landed where the row was";
}

// The second after the load runs past the time both icons would have landed, so a flight that
// outlived its scene would touch destroyed objects there.
TEST_F(AdventureFlightTest, IconsInTheAirGoWithTheirScene) {
    FakeAdventureLevel& game = StartLevel(0);
    game.collected.Invoke({0, 2, brickAt});
    game.collected.Invoke({1, 5, brickAt});
    RunSeconds(0.3);
    ASSERT_TRUE(world->LoadScene(CommonText::NAME_SCENE_MAIN));
    RunSeconds(1);
    EXPECT_FALSE(TweenObjectController::IsLive());
    EXPECT_FALSE(InGameController::IsLive());
}

TEST_F(AdventureFlightTest, TheMissionSendsEveryShownQuestIconToItsRowAsItCloses) {
    StartLevel(0);
    auto* mission =
        dynamic_cast<MissionPopup*>(PopupController::GetPopup(PopupType::Popup_Mission_Adventure));
    ASSERT_NE(mission, nullptr);
    // False stands for a Collect mission, whose icons fly, and true for a Score mission, as in the
    // second half.
    mission->Init(false);
    mission->Open();
    // The icons set off as the popup starts to close, so this is the first frame on which their
    // starting points can be compared.
    ASSERT_TRUE(RunUntil([mission] { return mission->IsClosing(); }, 3));
    ASSERT_EQ(mission->collectGoalDisplay->ActivateCount(), 2);
    for (std::size_t i = 0; i < 2; ++i) {
        const CollectQuestElement& from = *mission->collectGoalDisplay->GetCollectQuestElement(i);
        SlingTweenObject* icon = Icon(i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(icon->iconImage->Sprite(), from.CurrentImageSprite());
        const Engine::Vec2 start =
            Engine::RectGeometry::WorldPosition(*from.CollectQuestElementOffsetObject());
        // Its first frame has barely moved it.
        EXPECT_NEAR(WorldOf(*icon).x, start.x, 0.5);
        EXPECT_NEAR(WorldOf(*icon).y, start.y, 0.5);
    }
    // Longer than the 0.75 seconds of a flight, so both icons have landed by now.
    RunSeconds(0.8);
    for (std::size_t i = 0; i < 2; ++i) {
        const Engine::Vec2 row = display->GetCollectQuestIconPositionFrom(static_cast<int>(i));
        EXPECT_FALSE(Icon(i)->GetObject()->ActiveSelf()) << i;
        EXPECT_NEAR(WorldOf(*Icon(i)).x, row.x, 1e-3);
        EXPECT_NEAR(WorldOf(*Icon(i)).y, row.y, 1e-3);
        EXPECT_FALSE(Sparks(static_cast<int>(i))) << "the mission's icons only show the way";
    }

    // A Score level's mission sends nothing.
    ASSERT_TRUE(RunUntil([mission] { return !mission->IsClosing(); }, 2));
    mission->Init(true);
    mission->Open();
    ASSERT_TRUE(RunUntil([mission] { return mission->IsClosing(); }, 3));
    // No icon was woken and none was added: the two in the pool are those of the Collect mission.
    EXPECT_FALSE(Icon(0)->GetObject()->ActiveSelf());
    EXPECT_EQ(pool->SlingTweenObjects().size(), 2u);
}

}  // namespace
}  // namespace ScreensTesting
