// The adventure's goal displays: live, they follow the level's state (the score against its
// target with the gauge, one row per quest counting down to a check mark); by hand, in the
// result popups, they count up or reveal their rows over time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "adventure/state/GameStateViredOdeza_Adventure.h"
#include "core/theme/ThemeArt.h"
#include "core/theme/ThemeController.h"
#include "persistence/CommonValue.h"
#include "platform/art/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "playkit/FlowTestFixture.h"
#include "screens/goals/CollectGoalDisplay.h"
#include "screens/goals/CollectQuestElement.h"
#include "screens/goals/GoalDisplayLook.h"
#include "screens/goals/ScoreGoalDisplay.h"
#include "support/ScratchFolder.h"

namespace {

using PuzzleGame::UserProgress;
using PuzzleGame::Gameplay::QuestData;
using PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza_Adventure;

// Turns the seconds given to RunSeconds into frames: 0.5 s becomes 30 calls of RunFrame. The
// timings checked in the by-hand tests hold only while one frame stands for a sixtieth of a
// second.
constexpr int kFramesPerSecond = 60;

// The live tests write the level files, file a state and only then build the display, so both are
// in place when its first frame runs. The by-hand score test files its state after the display on
// purpose.
class GoalDisplaysTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Level records are cached for the process: every test reads a pack of its own.
        static int packNumber = 0;
        // gtest builds a new fixture for each test, so the counter has to be static to carry on:
        // Goals1, Goals2 and so on.
        pack_ = "Goals" + std::to_string(++packNumber);
        // The name and the index have to match the files WriteLevel saves, which are named after
        // pack_ and level 0.
        UserProgress::Current().SetPackName(pack_);
        UserProgress::Current().SetLevelIndex(0);
    }

    // A one-level pack whose level asks for `quests`.
    void WriteLevel(std::vector<PuzzleGame::QuestData> quests) {
        // Both folders are made before anything is saved into them; create_directories also makes
        // missing parents and accepts a folder that is already there.
        std::filesystem::create_directories(PuzzleGame::MapFiles::PackFolder(assets_.Path()));
        std::filesystem::create_directories(PuzzleGame::MapFiles::LevelFolder(assets_.Path()));
        PuzzleGame::PackData record;
        record.name = pack_;
        record.width = record.height = record.levelCount = 1;
        record.mapData = {{1}};
        PuzzleGame::DataFileController::SaveFile(
            PuzzleGame::MapFiles::PackFilePath(assets_.Path(), pack_), record);
        PuzzleGame::LevelData level;
        level.name = pack_;
        level.width = level.height = 8;
        // Eight rows of eight zeros, which has to agree with the width and height set above.
        level.mapData = PuzzleGame::MapGrid(8, std::vector<int>(8, 0));
        level.questData = std::move(quests);
        PuzzleGame::DataFileController::SaveFile(
            PuzzleGame::MapFiles::LevelFilePath(assets_.Path(),
                                                PuzzleGame::MapFiles::LevelName(pack_, 0)),
            level);
    }

    // Files an adventure state with these quests as the current game's.
    std::shared_ptr<GameStateViredOdeza_Adventure> Play(std::vector<QuestData> quests) {
        // The caller and the progress record share this state, so a test can change the score or
        // the quests after filing it and watch the display react.
        auto state = std::make_shared<GameStateViredOdeza_Adventure>();
        state->SetQuests(std::make_shared<std::vector<QuestData>>(std::move(quests)));
        // A second call files its state under the same id and so takes the place of the first,
        // which is how a test restarts a level.
        UserProgress::Current().SetGameState(UserProgress::kAdventureGameId, state);
        UserProgress::Current().SetCurrentGameId(UserProgress::kAdventureGameId);
        return state;
    }

    // Display is deduced from the builder passed in, so one helper serves both kinds of goal
    // display. The frame run at the end lets the new object start up before the test looks at it.
    template <typename Display>
    Display& Make(Display& (*add)(Engine::Object&, Engine::Vec2, bool), bool manual) {
        Display* display = nullptr;
        // The lambda writes to a local through a reference, so it has to run before Make returns;
        // the pointer is dereferenced right after the frame.
        world->Instantiate(
            {"Canvas", [&](Engine::Object& root) { display = &add(root, {}, manual); }});
        world->RunFrame();
        return *display;
    }

    void RunSeconds(double seconds) {
        // The cast drops any part of a frame; 0.3 s gives 18 frames and 0.6 s gives 36.
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i)
            world->RunFrame();
    }

    static float GaugeWidth(const ScoreGoalDisplay& display) {
        return display.gaugeBarImageRect->Rect().sizeDelta.x;
    }
    // Gives what the player can read, row by row: the check mark wins over the count, and the text
    // is read only where no mark is shown.
    static std::vector<std::string> RowTexts(const CollectGoalDisplay& display) {
        std::vector<std::string> texts;
        for (const CollectQuestElement* row : display.collectQuestElements) {
            // Rows left over from a longer quest list stay in the vector switched off, so they
            // must not count as shown.
            if (!row->GetObject()->ActiveSelf())
                continue;
            texts.push_back(row->collectCompleteMarkImageObject->ActiveSelf()
                                ? "check"
                                : row->collectCountText->GetText());
        }
        return texts;
    }

private:
    TestSupport::ScratchFolder assets_{TestSupport::ScratchFolder::Role::AssetData};
    std::string pack_;
};

TEST_F(GoalDisplaysTest, TheScoreGoalFollowsTheLevelScoreAgainstItsTarget) {
    WriteLevel({{CommonValue::INDEX_QUEST_SCORE, 500}});
    auto state = Play({{CommonValue::INDEX_QUEST_SCORE, 500}});
    state->SetScore(250);
    auto& display = Make(&GoalDisplayLook::AddScoreGoalDisplay, false);
    const float full = display.MaxGaugeLength();
    // With a gauge length of zero the width checks below would pass without proving anything, so
    // the test stops here in that case.
    ASSERT_GT(full, 0);
    EXPECT_EQ(display.currentScoreText->GetText(), "250");
    EXPECT_EQ(display.goalScoreText->GetText(), "500");
    // 250 of 500 fills half the gauge.
    EXPECT_FLOAT_EQ(GaugeWidth(display), full / 2);

    // No frame runs between the change and the checks, so the display has to follow within the
    // SetScore call. 600 of 500 would be 1.2 gauge lengths and is held at one.
    state->SetScore(600);
    EXPECT_EQ(display.currentScoreText->GetText(), "600");
    EXPECT_FLOAT_EQ(GaugeWidth(display), full) << "past the target the gauge stays full";
}

TEST_F(GoalDisplaysTest, ALevelWithoutAScoreQuestFirstHasNoTarget) {
    WriteLevel({{3, 8}});
    Play({{3, 8}})->SetScore(300);
    auto& display = Make(&GoalDisplayLook::AddScoreGoalDisplay, false);
    EXPECT_EQ(display.MaxValue(), 0);
    // Dividing the score of 300 by a target of 0 would give no usable width; the gauge has to stay
    // at exactly 0.
    EXPECT_EQ(GaugeWidth(display), 0);
}

TEST_F(GoalDisplaysTest, QuestRowsCountDownToACheckMarkAndFollowAReplacedState) {
    WriteLevel({{1, 3}, {4, 2}, {6, 5}});
    auto state = Play({{1, 3}, {4, 2}, {6, 5}});
    auto& display = Make(&GoalDisplayLook::AddCollectGoalDisplay, false);
    EXPECT_EQ(display.collectQuestElements.size(), 3u) << "two rows copied from the first";
    EXPECT_EQ(RowTexts(display), (std::vector<std::string>{"3", "2", "5"}));

    // The list is copied, changed and handed back through SetQuests, so the display is told of a
    // new list instead of having its old one altered behind it.
    auto counted = std::make_shared<std::vector<QuestData>>(*state->Quests());
    (*counted)[1].requireCount = 0;
    state->SetQuests(counted);
    EXPECT_EQ(RowTexts(display), (std::vector<std::string>{"3", "check", "5"}));

    // A restarted level files a new state; the display moves to it with the next update.
    Play({{2, 7}});
    // No frame runs before the next check, so it is this save that brings the display over to the
    // new state.
    UserProgress::Current().Save();
    EXPECT_EQ(RowTexts(display), std::vector<std::string>{"7"});
    // Three rows were in use before; the new level has one quest, so the other two have to be
    // switched off.
    EXPECT_EQ(display.ActivateCount(), 1);
}

TEST_F(GoalDisplaysTest, QuestIconsFollowAChangeOfThemeInTheMiddleOfALevel) {
    using PuzzleGame::Gameplay::ThemeController;
    const auto themes = PuzzleGame::Gameplay::ThemesCollection::Shipped().themes;
    for (const auto& theme : themes)
        PuzzleGame::Gameplay::RegisterThemeArt(*theme, Engine::Art::SpriteLibrary::Shared());
    WriteLevel({{1, 3}, {4, 2}});
    Play({{1, 3}, {4, 2}});
    auto& display = Make(&GoalDisplayLook::AddCollectGoalDisplay, false);
    // Going to the last theme and then back to the first makes the second pass a real change
    // whenever there is more than one theme.
    for (const auto& theme : {themes.back(), themes.front()}) {
        SCOPED_TRACE(theme->name);
        ThemeController::Instance()->SetCurrentTheme(theme);
        ASSERT_EQ(display.collectQuestElements.size(), 2u);
        // The icon goes by the quest's index, 1 and 4 here, and not by the row's position. It has
        // to be swapped within SetCurrentTheme, as no frame runs in between.
        EXPECT_EQ(display.collectQuestElements[0]->CurrentImageSprite(),
                  theme->GetIconSprite(1)->name);
        EXPECT_EQ(display.collectQuestElements[1]->CurrentImageSprite(),
                  theme->GetIconSprite(4)->name);
    }
}

TEST_F(GoalDisplaysTest, ByHandTheScoreCountsUpOverASecondThenReportsDone) {
    WriteLevel({{CommonValue::INDEX_QUEST_SCORE, 400}});
    auto& display = Make(&GoalDisplayLook::AddScoreGoalDisplay, true);
    // A live score of 999, well past the target, would show up at once if the display still
    // listened to the state.
    Play({{CommonValue::INDEX_QUEST_SCORE, 400}})->SetScore(999);
    UserProgress::Current().Save();
    display.Reset();
    EXPECT_EQ(display.currentScoreText->GetText(), "0") << "by hand it ignores the live state";
    EXPECT_EQ(display.goalScoreText->GetText(), "400");

    // Counting to 0 has nothing to move, yet it must take its full time before reporting done,
    // just as counting to 300 does.
    for (const int value : {0, 300}) {
        bool done = false;
        display.InitAndShow(value, 400, [&done] { done = true; });
        RunSeconds(0.5);
        EXPECT_FALSE(done);
        // Halfway through the second, 300 has reached 150, so the count runs evenly.
        EXPECT_EQ(display.currentScoreText->GetText(), value == 0 ? "0" : "150") << value;
        // 36 frames on top of the first 30 make 66, a little past the 60 of the count.
        RunSeconds(0.6);
        EXPECT_TRUE(done) << value;
        EXPECT_EQ(display.currentScoreText->GetText(), std::to_string(value));
        // The product is a float before it is divided, so 300 / 400 gives three quarters and not
        // an integer zero.
        EXPECT_FLOAT_EQ(GaugeWidth(display), display.MaxGaugeLength() * value / 400);
    }
}

TEST_F(GoalDisplaysTest, ByHandTheRowsAppearAQuarterSecondApartAndOnlyMetQuestsPop) {
    auto& display = Make(&GoalDisplayLook::AddCollectGoalDisplay, true);
    // A remaining count of 0 means the quest is met, so the first row gets the check mark and the
    // second still shows 3.
    display.InitAndShow({{1, 0}, {4, 3}});
    ASSERT_EQ(display.ActivateCount(), 2);
    auto icon = [&display](int i) {
        return display.collectQuestElements[i]->CollectQuestElementOffsetObject();
    };
    EXPECT_TRUE(icon(0)->ActiveSelf());
    EXPECT_FALSE(icon(1)->ActiveSelf());
    world->RunFrame();
    EXPECT_GT(icon(0)->Rect().scale.x, 1) << "the met quest pops";
    // This list has one quest; had it been accepted, the active rows would drop from 2 to 1.
    display.InitAndShow({{2, 1}});
    EXPECT_EQ(display.ActivateCount(), 2) << "a reveal under way is not restarted";

    // 18 frames after the first one come to about 0.32 s, past the quarter second at which the
    // second row appears.
    RunSeconds(0.3);
    EXPECT_TRUE(icon(1)->ActiveSelf());
    EXPECT_EQ(icon(1)->Rect().scale.x, 1) << "an unmet quest does not";
    RunSeconds(0.3);
    EXPECT_FALSE(display.IsRevealing());
    EXPECT_EQ(RowTexts(display), (std::vector<std::string>{"check", "3"}));
}

}  // namespace
