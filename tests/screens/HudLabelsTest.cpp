/*
 * These tests put the top HUD in a world and check that its labels follow the current game and the
 * coin count. Play files a GameState and makes it current, Start runs the frame in which the
 * labels subscribe, and later changes should reach the text through the update events. The game
 * state and the progress record are shared with the labels and live outside the world, so the
 * tests also check which state is followed and that no handler outlives the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/GameState.h"
#include "platform/ui/Text.h"
#include "playkit/FlowTestFixture.h"
#include "playkit/effects/CoinFlight.h"
#include "playkit/look/UiParts.h"
#include "screens/hud/CoinCounter.h"
#include "screens/hud/ComboCounter.h"
#include "screens/hud/PlayTopHudBuilder.h"
#include "screens/hud/ScoreDisplay.h"

namespace {

using PuzzleGame::UserProgress;
using PuzzleGame::Gameplay::GameState;

class HudLabelsTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        world->Instantiate(
            {"Canvas", [this](Engine::Object& root) { parts = BuildPlayTopHud(root); }});
    }

    // Files a state under `id` and makes it the current game.
    std::shared_ptr<GameState> Play(const std::string& id) {
        auto state = std::make_shared<GameState>();
        UserProgress::Current().SetGameState(id, state);
        UserProgress::Current().SetCurrentGameId(id);
        return state;
    }

    // The labels subscribe when they first start, on the first frame.
    void Start() { world->RunFrame(); }

    std::string ScoreText() const { return parts.score->_labelText->GetText(); }
    std::string BestText() const { return parts.bestScore->_labelText->GetText(); }
    bool ComboShown() const { return parts.combo->groupObject->ActiveSelf(); }

    PlayTopHudParts parts;
};

TEST_F(HudLabelsTest, TheLabelsShowTheCurrentGameAtStartAndFollowItsChangesAtOnce) {
    auto state = Play(UserProgress::kClassicGameId);
    // The second score is lower on purpose: the score label must drop to 35 while the best stays
    // at 1200, so a mix-up of the two labels would show.
    state->SetScore(1200);
    state->SetScore(35);
    Start();
    EXPECT_EQ(ScoreText(), "35");
    EXPECT_EQ(BestText(), "1200");

    // No frame runs between the change and the checks, so the text has to be rewritten inside
    // SetScore itself, not on the next frame.
    state->SetScore(1250);
    EXPECT_EQ(ScoreText(), "1250");
    EXPECT_EQ(BestText(), "1250");
}

TEST_F(HudLabelsTest, WithoutACurrentGameTheLabelsKeepTheirTextUntilOneStarts) {
    Start();
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_EQ(parts.score->CurrentGameState(), nullptr);

    auto state = std::make_shared<GameState>();
    state->SetScore(77);
    UserProgress::Current().SetGameState(UserProgress::kClassicGameId, state);
    EXPECT_EQ(ScoreText(), "0");  // no progress update yet
    UserProgress::Current().SetCurrentGameId(UserProgress::kClassicGameId);
    EXPECT_EQ(ScoreText(), "77");
}

TEST_F(HudLabelsTest, AProgressUpdateMovesTheSubscriptionToTheNewCurrentGame) {
    auto classic = Play(UserProgress::kClassicGameId);
    Start();
    auto adventure = Play("ViredOdeza_Adventure");
    adventure->SetScore(40);
    EXPECT_EQ(ScoreText(), "40");

    classic->SetScore(900);  // no longer followed
    EXPECT_EQ(ScoreText(), "40");
    EXPECT_EQ(parts.score->CurrentGameState(), adventure);
}

TEST_F(HudLabelsTest, ACurrentGameWithoutStateLeavesTheOldOneAndKeepsTheText) {
    auto classic = Play(UserProgress::kClassicGameId);
    classic->SetScore(15);
    Start();
    // No state is filed under this id, so the label has nothing to follow. It must still let go of
    // the classic game: the 16 set below never appears and the text stays at 15.
    UserProgress::Current().SetCurrentGameId("Unsaved");
    EXPECT_EQ(parts.score->CurrentGameState(), nullptr);
    classic->SetScore(16);
    EXPECT_EQ(ScoreText(), "15");
}

TEST_F(HudLabelsTest, DestroyedLabelsLeaveNoHandlersBehind) {
    auto state = Play(UserProgress::kClassicGameId);
    Start();
    // Checked first because the Empty checks after the reset would also pass if the labels had
    // never subscribed.
    ASSERT_FALSE(state->StateUpdate.Empty());
    ASSERT_FALSE(UserProgress::Current().ProgressUpdate.Empty());

    world.reset();
    EXPECT_TRUE(state->StateUpdate.Empty());
    EXPECT_TRUE(UserProgress::Current().ProgressUpdate.Empty());
}

TEST_F(HudLabelsTest, AScoreLabelWithoutItsTextSetUsesTheTextOnItsObject) {
    Play(UserProgress::kClassicGameId)->SetScore(5);
    Engine::UI::Text* own = nullptr;
    // Nothing assigns _labelText here, so ScoreDisplay has to find the Text that sits beside it on
    // the same object.
    world->Instantiate({"Bare Score", [&](Engine::Object& root) {
                            own = root.AddComponent<Engine::UI::Text>();
                            root.AddComponent<ScoreDisplay>();
                        }});
    Start();
    EXPECT_EQ(own->GetText(), "5");
}

TEST_F(HudLabelsTest, TheComboCounterShowsOnlyFromACombo2WithTheMovesLeft) {
    auto state = Play(UserProgress::kClassicGameId);
    Start();
    EXPECT_FALSE(ComboShown());

    state->SetCombo(1);
    EXPECT_FALSE(ComboShown());
    state->SetComboLife(3);
    state->SetCombo(2);
    EXPECT_TRUE(ComboShown());
    EXPECT_EQ(parts.combo->label->GetText(), "2");
    EXPECT_EQ(parts.combo->subLabel->GetText(), "3");

    state->SetComboLife(1);
    EXPECT_EQ(parts.combo->subLabel->GetText(), "1");
    state->SetCombo(0);
    EXPECT_FALSE(ComboShown());
}

TEST_F(HudLabelsTest, AnEarnedCoinIsCountedWhenItLandsNotWhenItIsEarned) {
    UserProgress::Current().SetCoins(4);
    Start();
    ASSERT_EQ(parts.coins->label->GetText(), "4");

    // As the game earns one: the record grows and the coin is made in the same frame.
    UserProgress::Current().SetCoins(5);
    world->Instantiate({"CoinVFX", [](Engine::Object& coin) { coin.AddComponent<CoinFlight>(); }});
    EXPECT_EQ(parts.coins->label->GetText(), "4");
    world->RunFor(CoinFlight::kHold + CoinFlight::kFlight / 2);
    EXPECT_EQ(parts.coins->label->GetText(), "4") << "still on its way";
    // Together with the wait above this makes kHold plus one and a half kFlight, well past the
    // landing.
    world->RunFor(CoinFlight::kFlight);
    EXPECT_EQ(parts.coins->label->GetText(), "5");
}

}  // namespace
