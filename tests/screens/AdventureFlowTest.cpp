// The adventure side of the in-game flow, against a scripted adventure level: the revive offer
// and interstitial thresholds of the early levels, the cleared popup and the level that follows,
// and the adventure revive with its events.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "InGameFlowFixture.h"
#include "adventure/AdventureGame.h"
#include "core/BaseGameController.h"
#include "persistence/CommonText.h"
#include "persistence/UserProgress.h"
#include "platform/ui/Text.h"
#include "screens/goals/CollectGoalDisplay.h"
#include "screens/goals/CollectQuestElement.h"
#include "screens/goals/ScoreGoalDisplay.h"
#include "screens/ingame/GameTemplateRegistry.h"
#include "screens/ingame/InGameController.h"
#include "screens/popups/ContinuePopup.h"
#include "screens/popups/GameOverFailPopup.h"
#include "screens/popups/SuccessPopup.h"

namespace ScreensTesting {
namespace {

using Engine::FullscreenAdKind;
using PuzzleGame::UserProgress;

constexpr int kFail = 900;
constexpr int kContinue = 901;
constexpr int kSuccess = 950;
constexpr int kLevelFailed = 951;
constexpr int kLevelCleared = 952;

// An adventure level whose answers the test sets.
class FakeAdventureLevel : public PuzzleGame::Gameplay::BaseGameController, public IAdventureGame {
public:
    void StartGame() override {}
    void SaveGame() override {}
    void SaveGameState() override {}

    int ReviveCount() const override { return reviveCount; }
    void SetReviveCount(int value) override { reviveCount = value; }
    int Level() const override { return level; }
    bool IsReviveAvailable() const override { return reviveAvailable; }
    bool IsHardLevel() const override { return hard; }
    int PlayTime() const override { return 31; }
    float RemainRate() const override { return 0.25f; }
    int Score() const override { return 800; }
    bool IsScoreQuestMode() const override { return scoreQuest; }
    std::vector<int> QuestTargetIndexes() const override { return {1, 4}; }
    std::vector<PuzzleGame::Gameplay::QuestData> Results() const override { return results; }
    PuzzleGame::QuestType LevelQuestType() const override { return questType; }
    void ResetGameTryCount() override { ++gameTryResets; }
    void SpawnNewFiguresWithRule(int specificLevel) override { deals.push_back(specificLevel); }
    Engine::Event<const CollectedBrick&>& BrickCollected() override { return collected; }

    int reviveCount = 0;
    int level = 0;
    bool reviveAvailable = true;
    bool hard = false;
    bool scoreQuest = true;
    int gameTryResets = 0;
    std::vector<int> deals;
    Engine::Event<const CollectedBrick&> collected;
    std::vector<PuzzleGame::Gameplay::QuestData> results{{999, 1000}};
    PuzzleGame::QuestType questType = PuzzleGame::QuestType::Score;
};

class AdventureFlowTest : public InGameFlowTest {
protected:
    void SetUp() override {
        InGameFlowTest::SetUp();
        GameConfig::SetCurrentGameMode(GameMode::Adventure);
        GameTemplateRegistry::Register(
            "ViredOdeza_Adventure",
            {"Adventure", [](Engine::Object& root) { root.AddComponent<FakeAdventureLevel>(); }});
        UserProgress::Current().SetPackName("Spring");
        // The results leave for the main scene; an empty one stands in for it.
        world->RegisterScene(CommonText::NAME_SCENE_MAIN, [](Engine::Scene&) {});
    }
    void TearDown() override {
        GameTemplateRegistry::Unregister("ViredOdeza_Adventure");
        InGameFlowTest::TearDown();
    }

    // Starts the scene on the level with that index.
    FakeAdventureLevel& StartLevel(int level) {
        UserProgress::Current().SetLevelIndex(level);
        StartScene();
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

struct LevelCase {
    int level;
    bool reviveAvailable;
    int reviveCount;
    bool offered;
    bool interstitial;
};

class AdventureGameOverTest : public AdventureFlowTest,
                              public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AdventureGameOverTest, OffersReviveAndInterstitialFromTheThirdLevelOn) {
    const LevelCase& c = GetParam();
    FakeAdventureLevel& game = StartLevel(c.level);
    game.reviveAvailable = c.reviveAvailable;
    game.reviveCount = c.reviveCount;
    game.OnGameOver();
    ASSERT_NE(OpenPopup(kFail), nullptr);
    ASSERT_TRUE(
        RunUntil([this] { return OpenPopup(kContinue) || CountQuillo("LEVEL_FAIL") > 0; }, 5));
    EXPECT_EQ(OpenPopup(kContinue) != nullptr, c.offered);
    EXPECT_EQ(CountQuillo("REWARD"), 0) << "an adventure offer logs nothing when it opens";
    if (c.offered)
        return;
    EXPECT_EQ(ParamsOf("LEVEL_FAIL"), (std::vector<Param>{Days(),
                                                          {"playtime", 31.0},
                                                          {"pack", std::string("Spring")},
                                                          {"level", double(c.level)},
                                                          {"remain", 0.25}}));
    EXPECT_EQ(ShowRequests(FullscreenAdKind::Interstitial), c.interstitial ? 1 : 0);
    EXPECT_EQ(CountQuillo("INTERSTITIAL_CALL_ADVENTURE"), c.interstitial ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, AdventureGameOverTest,
                         ::testing::Values(LevelCase{0, true, 0, false, false},
                                           LevelCase{1, true, 0, false, false},
                                           LevelCase{2, true, 0, true, false},
                                           LevelCase{2, false, 0, false, true},
                                           LevelCase{3, true, 1, false, true}));

TEST_F(AdventureFlowTest, AClearedLevelCheersThenMovesTheProgressToTheNextLevel) {
    FakeAdventureLevel& game = StartLevel(0);
    game.OnGameClear();
    EXPECT_TRUE(fieldBlocker->ActiveSelf());
    EXPECT_EQ(game.gameTryResets, 1);
    auto* cheer = OpenPopupAs<SuccessPopup>(kSuccess);
    ASSERT_NE(cheer, nullptr);
    EXPECT_TRUE(cheer->scoreContentObject->ActiveSelf());

    ASSERT_TRUE(RunUntil([this] { return CountQuillo("LEVEL_CLEAR") > 0; }, 5));
    EXPECT_EQ(cheer->scoreText->GetText(), "800");
    EXPECT_EQ(ParamsOf("LEVEL_CLEAR"),
              (std::vector<Param>{
                  Days(), {"playtime", 31.0}, {"pack", std::string("Spring")}, {"level", 0.0}}));
    EXPECT_EQ(ShowRequests(FullscreenAdKind::Interstitial), 0);
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 0) << "not before the result step's frame";
    world->RunFrame();
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 1);
    EXPECT_NE(OpenPopup(kLevelCleared), nullptr);
}

TEST_F(AdventureFlowTest, ACollectLevelShowsItsQuestColours) {
    FakeAdventureLevel& game = StartLevel(4);
    game.scoreQuest = false;
    game.OnGameClear();
    auto* cheer = OpenPopupAs<SuccessPopup>(kSuccess);
    ASSERT_NE(cheer, nullptr);
    EXPECT_TRUE(cheer->collectContentObject->ActiveSelf());
    ASSERT_TRUE(RunUntil([cheer] { return cheer->questImageContainerTransform->ActiveSelf(); }, 2));
    EXPECT_EQ(cheer->questTargetImages.size(), 2u);
    ASSERT_TRUE(RunUntil([this] { return ShowRequests(FullscreenAdKind::Interstitial) == 1; }, 5))
        << "level 5 is past the interstitial threshold";
    EXPECT_EQ(CountQuillo("INTERSTITIAL_CALL_ADVENTURE"), 1);
    RaiseFullscreen(FullscreenAdKind::Interstitial, "hidden");
    world->RunFrame();
    EXPECT_EQ(ParamsOf("INTERSTITIAL_COMPLETE_ADVENTURE"),
              (std::vector<Param>{Days(), {"playtime", 31.0}}));
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 5);
}

TEST_F(AdventureFlowTest, AFailedLevelShowsTheGoalReachedAndRetriesTheSameLevel) {
    FakeAdventureLevel& game = StartLevel(1);
    game.questType = PuzzleGame::QuestType::Collect;
    game.results = {{2, 0}, {5, 4}};
    game.OnGameOver();
    ASSERT_TRUE(WaitForPopup(kLevelFailed));
    auto* result = OpenPopupAs<GameOverFailPopup>(kLevelFailed);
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

    RunUntil([result] { return !result->IsOpening(); }, 1);
    Press(FindButton(*result, "retryButton"));
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 1) << "a retry plays the same level";
    EXPECT_EQ(world->PendingSceneLoad(), std::optional<std::string>(CommonText::NAME_SCENE_IN_GAME))
        << "the retry's reload wins over the main scene the closing popup asks for";
}

TEST_F(AdventureFlowTest, AFailedScoreLevelCountsItsScoreUpAgainstTheTarget) {
    FakeAdventureLevel& game = StartLevel(0);
    game.results = {{999, 1600}};
    game.OnGameOver();
    ASSERT_TRUE(WaitForPopup(kLevelFailed));
    auto* result = OpenPopupAs<GameOverFailPopup>(kLevelFailed);
    ASSERT_TRUE(RunUntil(
        [result] { return result->scoreGoalDisplay->currentScoreText->GetText() == "800"; }, 3));
    EXPECT_EQ(result->scoreGoalDisplay->goalScoreText->GetText(), "1600");
    EXPECT_TRUE(result->scoreContentObject->ActiveSelf());
    RunUntil([result] { return !result->IsOpening(); }, 1);
    Press(FindButton(*result, "returnButton"));
    EXPECT_EQ(world->PendingSceneLoad(), std::optional<std::string>(CommonText::NAME_SCENE_MAIN));
}

TEST_F(AdventureFlowTest, AnAdventureReviveLogsItsOwnEventsAndDealsSingleCells) {
    FakeAdventureLevel& game = StartLevel(3);
    game.hard = true;
    game.OnGameOver();
    ASSERT_TRUE(WaitForPopup(kContinue));
    auto* offer = OpenPopupAs<ContinuePopup>(kContinue);
    EXPECT_TRUE(offer->hardModeContentObject->ActiveSelf());
    RunUntil([offer] { return !offer->IsOpening(); }, 1);

    Press(FindButton(*offer, "reviveButton"));
    EXPECT_EQ(ParamsOf("REWARD_CLICK_ADVENTURE"),
              (std::vector<Param>{Days(),
                                  {"pack", std::string("Spring")},
                                  {"level", 3.0},
                                  {"remain", 0.25},
                                  {"sequence", 1.0}}));
    EXPECT_EQ(ParamsOf("REWARD_CALL_ADVENTURE"), std::vector<Param>{});
    EXPECT_EQ(CountQuillo("REWARD_CLICK"), 0);

    RaiseFullscreen(FullscreenAdKind::Rewarded, "displayed");
    RaiseFullscreen(FullscreenAdKind::Rewarded, "reward");
    EXPECT_EQ(ParamsOf("REWARD_COMPLETE_ADVENTURE"),
              (std::vector<Param>{Days(), {"continue", 0.25}, {"level", 3.0}, {"playtime", 31.0}}));
    EXPECT_EQ(game.deals, std::vector<int>{0});
    EXPECT_EQ(game.reviveCount, 1);
    EXPECT_TRUE(Flow()->IsRewardedAdShown());
    EXPECT_FALSE(fieldBlocker->ActiveSelf());
}

}  // namespace
}  // namespace ScreensTesting
