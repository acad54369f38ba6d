// The in-game scene's start: the game controller made from the current preset, the mode
// panels, the banner, the first-user flag, and the refusals when something is missing.
#include <gtest/gtest.h>

#include <string>

#include "InGameFlowFixture.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/BaseGameController.h"
#include "persistence/UserProgress.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Animator.h"
#include "screens/ingame/GameTemplateRegistry.h"
#include "screens/ingame/InGameController.h"

namespace ScreensTesting {
namespace {

using PuzzleGame::UserProgress;
using PuzzleGame::Gameplay::BaseGameController;

// A board controller that does nothing by itself, with the board's field animation on its
// object: enough for the steps of the flow that every mode shares.
class FakeBoard : public BaseGameController {
public:
    // The overrides are empty so that what the tests observe comes from the flow and the base
    // controller, not from a board's own play.
    void StartGame() override {}
    void SaveGame() override {}
    void SaveGameState() override {}
};

Engine::Template FakeBoardTemplate() {
    return {"Fake Board", [](Engine::Object& root) {
                root.AddComponent<FakeBoard>();
                auto* field = root.AddComponent<Engine::UI::Animator>();
                field->AddState("Idle", Engine::UI::AnimationClip("Idle", 0));
            }};
}

class InGameSceneStartTest : public InGameFlowTest {
protected:
    // False both when the banner was never created and when it exists but is hidden.
    bool BannerVisible() const {
        const auto& banners = ads->Banners();
        const auto banner = banners.find(kBannerUnit);
        return banner != banners.end() && banner->second.visible;
    }
};

TEST_F(InGameSceneStartTest, MakesTheClassicGameFromItsPresetAndShowsTheClassicPanel) {
    StartScene();
    InGameController* flow = Flow();
    ASSERT_NE(flow, nullptr);
    auto* game = dynamic_cast<PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza*>(
        flow->CurrentGameController());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetObject()->Name(), "ViredOdeza");
    EXPECT_EQ(game->GetObject()->Parent()->Name(), "Game Canvas");
    // This is the value BuildScene puts on the in-game controller, so finding it here shows that
    // the flow passed it on to the game.
    EXPECT_EQ(game->HighlightSortingOrder(), 25);
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), "ViredOdeza");
    EXPECT_TRUE(classicPanel->ActiveSelf());
    EXPECT_FALSE(adventurePanel->ActiveSelf());
    EXPECT_TRUE(BannerVisible());
    EXPECT_FALSE(flow->IsRewardedAdShown());
}

TEST_F(InGameSceneStartTest, TheClassicBoardSpringsUpToItsSizeAsTheSceneOpens) {
    StartScene();
    Engine::Object* board = Flow()->CurrentGameController()->fieldTransform;
    ASSERT_NE(board, nullptr);
    // With the frame StartScene ran this is the fourth frame, early enough to catch the board
    // still growing.
    world->RunFrames(3);
    EXPECT_LT(board->Rect().scale.x, 1.0f) << "the board opens from smaller than its size";
    world->RunFor(1.0);
    EXPECT_EQ(board->Rect().scale, (Engine::Vec2{1, 1})) << "and settles at its size";
}

TEST_F(InGameSceneStartTest, ClearsTheFirstUserFlagBeforeTheGameStarts) {
    StartScene();
    EXPECT_FALSE(UserProgress::IsFirstUser());
    const auto record =
        Engine::ParseJson(Engine::PlayerPrefs::GetString(UserProgress::kPreferenceKey, "{}"));
    ASSERT_TRUE(record);
    // The fallbacks are chosen to fail: a missing record reads as "{}", and a missing key reads as
    // true. Only a flag that was really written as false passes, so the change is known to be
    // stored and not just held in memory.
    EXPECT_FALSE(record->value("isFirstUser", true));
    // The classic start logs "START" for a first user only: it saw the flag cleared.
    EXPECT_EQ(CountQuillo("START"), 0);
    // Proves that the classic game did start and log, so the zero above is not merely an empty
    // recorder.
    EXPECT_EQ(CountQuillo("TUTORIAL_1_START"), 1);
}

TEST_F(InGameSceneStartTest, HandsTheComboDisplayToTheClassicGame) {
    Engine::UI::Animator* combo = nullptr;
    // The lambda keeps a reference to the local pointer, so it may run only while this test body
    // does. StartScene calls it after the wiring and before the controller starts, in time for the
    // animator to be handed on.
    adjustFlow = [&combo](InGameController& flow) {
        combo = flow.GetObject()->AddComponent<Engine::UI::Animator>();
        flow.comboDisplayAnimator = combo;
    };
    StartScene();
    auto* game = dynamic_cast<PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza*>(
        Flow()->CurrentGameController());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->comboDisplayAnimator, combo);
    EXPECT_EQ(Flow()->ComboDisplayAnimator(), combo);
}

// One thing taken away from an otherwise complete scene, with the log line it must cause. The name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct MissingCase {
    const char* name;
    std::function<void(InGameFlowTest&, InGameController&)> breakIt;
    const char* logLine;
};

// Combining the fixture with WithParamInterface gives each case the full SetUp, so the broken
// piece is the only difference from a scene that starts normally.
class InGameSceneRefusalTest : public InGameSceneStartTest,
                               public ::testing::WithParamInterface<MissingCase> {};

TEST_P(InGameSceneRefusalTest, SaysWhatIsMissingAndMakesNoGame) {
    adjustFlow = [this](InGameController& flow) { GetParam().breakIt(*this, flow); };
    StartScene();
    ASSERT_NE(Flow(), nullptr);
    EXPECT_EQ(Flow()->CurrentGameController(), nullptr);
    // Searching the whole world as well catches a game controller that was created and then left
    // behind without being made current.
    EXPECT_EQ(world->FindObjectOfType<BaseGameController>(true), nullptr);
    EXPECT_TRUE(log.Contains(GetParam().logLine));
    EXPECT_FALSE(BannerVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Missing, InGameSceneRefusalTest,
    ::testing::Values(
        MissingCase{"Config",
                    [](InGameFlowTest&, InGameController& flow) { flow.gameConfig = nullptr; },
                    "System: No game config selected."},
        MissingCase{"Preset",
                    [](InGameFlowTest&, InGameController&) {
                        // SetUp has already chosen Classic, so the mode has to be cleared again
                        // here, before the controller starts.
                        GameConfig::SetCurrentGameMode(GameMode::None);
                    },
                    "System: No game preset selected."},
        MissingCase{"Template",
                    [](InGameFlowTest&, InGameController&) {
                        // TearDown unregisters the same name once more, so removing a name that is
                        // no longer registered has to stay harmless.
                        GameTemplateRegistry::Unregister("ViredOdeza");
                    },
                    "System: No game template named 'ViredOdeza'."},
        MissingCase{
            "Controller",
            [](InGameFlowTest&, InGameController&) {
                // Takes the place of the real template under the same name. The lookup succeeds
                // and an object can be made, but it carries no controller, which is a different
                // failure from the unknown template above.
                GameTemplateRegistry::Register("ViredOdeza", {"Empty", [](Engine::Object&) {}});
            },
            "System: The game template 'ViredOdeza' makes no game controller."}),
    [](const auto& info) { return std::string(info.param.name); });

// Swaps the classic board for FakeBoard while the mode stays Classic. The replacement must follow
// the base SetUp, which registers the real template under this name, and precede StartScene, which
// uses it.
class FieldAnimationTest : public InGameSceneStartTest {
protected:
    void SetUp() override {
        InGameSceneStartTest::SetUp();
        GameTemplateRegistry::Register("ViredOdeza", FakeBoardTemplate());
    }
};

TEST_F(FieldAnimationTest, TheBoardOpensBigAndGameOverResetsEveryFieldTrigger) {
    StartScene();
    Engine::UI::Animator* field = Flow()->FieldAnimator();
    ASSERT_NE(field, nullptr);
    // FakeBoardTemplate gives the animator a single state and no transitions, so nothing uses the
    // trigger up and it can still be read after the first frame.
    EXPECT_TRUE(field->IsTriggerSet(InGameController::BigField));

    // Only BigField was set by the opening. Setting the other two makes sure the checks below see
    // all three being cleared, not two that were never set.
    field->SetTrigger(InGameController::MiddleField);
    field->SetTrigger(InGameController::SmallField);
    Flow()->CurrentGameController()->OnGameOver();
    for (const char* trigger :
         {InGameController::BigField, InGameController::MiddleField, InGameController::SmallField})
        EXPECT_FALSE(field->IsTriggerSet(trigger)) << trigger;
    EXPECT_TRUE(fieldBlocker->ActiveSelf());
    // No frame has run since OnGameOver, so both the blocker and this popup have to appear within
    // that call.
    EXPECT_NE(OpenPopup(900), nullptr);
}

TEST_F(FieldAnimationTest, AClassicGameOverWithoutTheClassicControllerStopsWithAnError) {
    StartScene();
    Flow()->CurrentGameController()->OnGameOver();
    // Gives a delayed popup 180 frames in which to appear, so the zero below means more than "not
    // yet". OpenCount also includes popups that have closed again in the meantime.
    RunSeconds(3);
    EXPECT_TRUE(log.Contains("System: The game controller does not play the current mode."));
    EXPECT_EQ(OpenCount(901) + OpenCount(902), 0);
}

}  // namespace
}  // namespace ScreensTesting
