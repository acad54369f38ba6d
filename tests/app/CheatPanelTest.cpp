/*
 * Drives the cheat panel through its controller in a bare world, and checks which controls show
 * for each kind of level and what the level control does to the player's progress. The fixture
 * opens the preferences in a temporary folder before it creates the panel; a test then calls one
 * of the controller's Show methods and reads which controls are active. Progress and preferences
 * are static, so teardown resets the one and closes the other before the next test begins.
 */
#include <gtest/gtest.h>

#include "app/CheatPanel.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "playkit/controls/ButtonControl.h"
#include "playkit/controls/ImageButtonListControl.h"
#include "playkit/controls/IntValueControl.h"
#include "screens/cheat/CheatController.h"
#include "support/TempDir.h"

namespace {

class CheatPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::PlayerPrefs::Open(data_.Path()));
        App::CreateCheatPanel(world_);
        ASSERT_TRUE(CheatController::IsLive());
        cheats_ = CheatController::Instance();
        // Shown asks for ActiveInHierarchy, which takes an object's parents into account, so the
        // content panel is switched on before a control is looked at.
        cheats_->cheatContentPanel->SetActive(true);
    }
    void TearDown() override {
        PuzzleGame::UserProgress::Reset();
        Engine::PlayerPrefs::Close();
    }

    // A null control counts as hidden: a check that it shows then fails with a message instead of
    // crashing the test.
    static bool Shown(const Engine::Component* control) {
        return control && control->GetObject()->ActiveInHierarchy();
    }
    static bool Shown(const Engine::Object* object) {
        return object && object->ActiveInHierarchy();
    }

    TestSupport::TempDir data_;
    Engine::World world_;
    CheatController* cheats_ = nullptr;
};

TEST_F(CheatPanelTest, AScoreLevelShowsTheScoreButtonsAndACollectLevelOneButtonPerQuest) {
    cheats_->ShowAdventureModeActive({999});
    EXPECT_TRUE(Shown(cheats_->adventureModeScoreTitleObject));
    for (const ButtonControl* button :
         {cheats_->adventureMode1ScoreButtonControl, cheats_->adventureMode10ScoreButtonControl,
          cheats_->adventureMode100ScoreButtonControl,
          cheats_->adventureMode1000ScoreButtonControl})
        EXPECT_TRUE(Shown(button));
    EXPECT_FALSE(Shown(cheats_->collectHiddenBlockControl));
    EXPECT_FALSE(Shown(cheats_->gameOverButtonControl)) << "the classic list is hidden";

    cheats_->ShowAdventureModeActive({2, 5, 999});  // a score quest among collect quests
    EXPECT_FALSE(Shown(cheats_->adventureModeScoreTitleObject));
    EXPECT_FALSE(Shown(cheats_->adventureMode1000ScoreButtonControl));
    EXPECT_TRUE(Shown(cheats_->collectHiddenBlockControl));
    // Shown's bool adds 0 or 1 to the sum. The quests {2, 5, 999} must give 3: beside collect
    // quests the score quest gets a collect button like the others, and a list button without a
    // quest stays hidden.
    int shownButtons = 0;
    for (const auto* button : cheats_->collectHiddenBlockControl->buttons)
        shownButtons += Shown(button);
    EXPECT_EQ(shownButtons, 3);
}

TEST_F(CheatPanelTest, ThePackContextsLevelControlRunsFromZeroToTheLevelCountAndSetsTheLevel) {
    cheats_->ShowPackAdventurePopupActive(4, 20);
    EXPECT_TRUE(Shown(cheats_->levelControl));
    EXPECT_FALSE(Shown(cheats_->levelClearButtonControl));
    EXPECT_EQ(cheats_->levelControl->MinValue(), 0);
    EXPECT_EQ(cheats_->levelControl->MaxValue(), 20);
    EXPECT_EQ(cheats_->levelControl->Value(), 4);
    EXPECT_EQ(PuzzleGame::UserProgress::Current().LevelIndex(), 4);
    cheats_->levelControl->SetValue(11);
    EXPECT_EQ(PuzzleGame::UserProgress::Current().LevelIndex(), 11);

    cheats_->HideAllCheat();
    EXPECT_FALSE(Shown(cheats_->levelControl));
    EXPECT_FALSE(Shown(cheats_->gameOverButtonControl));
    EXPECT_FALSE(Shown(cheats_->levelClearButtonControl));
}

TEST_F(CheatPanelTest, ShowingTheStoredLevelLeavesTheLevelInProgressAlone) {
    using PuzzleGame::UserProgress;
    // A new process on a record at level 5: its saved attempt is the one to resume.
    Engine::PlayerPrefs::SetString(UserProgress::kPreferenceKey, R"({"levelIndex":4})");
    // Drops the progress held in memory, so that the next Current() takes up the record just
    // written, with level index 4.
    UserProgress::Reset();
    cheats_->ShowPackAdventurePopupActive(UserProgress::Current().LevelIndex(), 20);
    EXPECT_EQ(cheats_->levelControl->Value(), 4);
    EXPECT_FALSE(UserProgress::IsForceNewGame()) << "opening the pack popup changed nothing";

    // Moving from 4 to 5 is a real change of level, unlike the popup's opening, which gave the
    // control the value already stored.
    cheats_->levelControl->SetValue(5);
    EXPECT_EQ(UserProgress::Current().LevelIndex(), 5);
    EXPECT_TRUE(UserProgress::IsForceNewGame()) << "a level the tester picks starts afresh";
}

}  // namespace
