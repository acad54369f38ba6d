/*
 * Checks the score toasts and line-clear flashes together with the pools that lend them out. A
 * test takes an effect with Get, starts or colours it, and runs the world when the outcome depends
 * on time. An effect ends by itself, and its pool then hands out the same instance again, so
 * pointer equality and the pool's size show reuse. The placement tests call a plain function and
 * need no world.
 */
#include <gtest/gtest.h>

#include <string>

#include "FlowTestFixture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "playkit/effects/EffectPool.h"
#include "playkit/effects/LineClearEffect.h"
#include "playkit/effects/LineClearEffectTemplate.h"
#include "playkit/effects/LineClearPlacement.h"
#include "playkit/effects/ScoreToast.h"
#include "playkit/effects/ScoreToastTemplate.h"

namespace {

constexpr Engine::Color kGreen{0.2f, 0.9f, 0.3f, 1};

class EffectsTest : public FlowTest {
protected:
    void SetUp() override {
        // Must come first, because the lines below create objects in the world that the base
        // fixture provides.
        FlowTest::SetUp();
        effects = world->CreateObject("Effects");
        toasts = EffectPool<ScoreToast>(MakeScoreToastTemplate(), effects);
        flashes = EffectPool<LineClearEffect>(MakeLineClearEffectTemplate(), effects);
    }

    // Reads the praise object's own switch, so the answer does not depend on whether the toast or
    // its parents are active.
    static bool PraiseShown(const ScoreToast* toast) {
        return toast->comboNameText->GetObject()->ActiveSelf();
    }

    Engine::Object* effects = nullptr;
    EffectPool<ScoreToast> toasts;
    EffectPool<LineClearEffect> flashes;
};

// Score toasts

struct ComboCase {
    // The sprites spell combo - 1 in decimal: 2 gives sprite 1, and 12 gives 11, hence sprite 1
    // twice. The praise grows up to a combo of 6 and is the same at 12.
    int combo;
    const char* digits;
    const char* praise;
};

class ComboToastTest : public EffectsTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboToastTest, AComboShowsItsDigitsAsSpritesAndItsPraiseInTheColour) {
    const ComboCase& c = GetParam();
    ScoreToast* toast = toasts.Get();
    toast->ShowCombo(c.combo, 180, kGreen);

    EXPECT_EQ(toast->comboText->GetText(), c.digits);
    EXPECT_EQ(toast->comboNameText->GetText(), c.praise);
    EXPECT_EQ(toast->comboNameText->GetColor(), kGreen);
    EXPECT_TRUE(PraiseShown(toast));
    EXPECT_EQ(toast->scoreText->GetText(), "+180");
    EXPECT_TRUE(toast->scoreToastAnimationController->GetBool(ScoreToast::kComboNumberFlag));
    // No frame has run since ShowCombo, so the trigger is still waiting for the animator to take
    // it.
    EXPECT_TRUE(toast->scoreToastAnimationController->IsTriggerSet(ScoreToast::kComboTrigger));
}

INSTANTIATE_TEST_SUITE_P(Praises, ComboToastTest,
                         ::testing::Values(ComboCase{2, "<sprite=1>", "Good!"},
                                           ComboCase{3, "<sprite=2>", "Great!"},
                                           ComboCase{4, "<sprite=3>", "Excellent!"},
                                           ComboCase{5, "<sprite=4>", "Amazing!"},
                                           ComboCase{6, "<sprite=5>", "Fantastic!"},
                                           ComboCase{12, "<sprite=1><sprite=1>", "Fantastic!"}));

TEST_F(EffectsTest, AComboOf1IsAPlainScore) {
    ScoreToast* toast = toasts.Get();
    // A combo of 1 goes the way of a plain score: score trigger, no praise, and the combo flag
    // stays off.
    toast->ShowCombo(1, 24, kGreen);
    EXPECT_EQ(toast->scoreText->GetText(), "+24");
    EXPECT_FALSE(PraiseShown(toast));
    EXPECT_TRUE(toast->scoreToastAnimationController->IsTriggerSet(ScoreToast::kScoreTrigger));
    EXPECT_FALSE(toast->scoreToastAnimationController->IsTriggerSet(ScoreToast::kComboTrigger));
    EXPECT_FALSE(toast->scoreToastAnimationController->GetBool(ScoreToast::kComboNumberFlag));
}

TEST_F(EffectsTest, APlainScoreAfterAComboHidesThePraiseAndLeavesTheFlag) {
    ScoreToast* toast = toasts.Get();
    toast->ShowCombo(3, 100, kGreen);
    toast->ShowScore(8);
    EXPECT_FALSE(PraiseShown(toast));
    EXPECT_EQ(toast->scoreText->GetText(), "+8");
    // ShowScore hides the praise object itself and does not touch the flag that the combo switched
    // on. Code that reads the flag must not take it as a sign that the latest toast was a combo.
    EXPECT_TRUE(toast->scoreToastAnimationController->GetBool(ScoreToast::kComboNumberFlag));
}

TEST_F(EffectsTest, AToastPlaysItsClipAndFreesItselfAtItsEnd) {
    ScoreToast* toast = toasts.Get();
    toast->ShowCombo(2, 50, kGreen);
    // The animator acts on the trigger during a frame, so the state can be checked only after one
    // has run.
    world->RunFrame();
    EXPECT_EQ(toast->scoreToastAnimationController->CurrentState(), "Combo");
    EXPECT_TRUE(toast->IsPlaying());

    // Long enough for the clip to end, at which point the toast switches its own object off and
    // the pool counts it as free.
    world->RunFor(1.5);
    EXPECT_FALSE(toast->IsPlaying());
    EXPECT_FALSE(toast->GetObject()->ActiveSelf());
    EXPECT_EQ(toasts.Get(), toast);
    EXPECT_EQ(toasts.Effects().size(), 1u);
}

TEST_F(EffectsTest, AToastStillPlayingIsNotTakenAgain) {
    ScoreToast* first = toasts.Get();
    // Showing a score is enough to make the toast busy, even before a frame runs. The next Get
    // therefore has to build a second one.
    first->ShowScore(10);
    ScoreToast* second = toasts.Get();
    EXPECT_NE(first, second);
    EXPECT_EQ(toasts.Effects().size(), 2u);
    EXPECT_EQ(second->GetObject()->Parent(), effects);
}

TEST_F(EffectsTest, APoolWhoseTemplateMakesNoEffectGivesNoneAndLeavesNothing) {
    // This template's object carries no ScoreToast, so Get returns null and the object must not
    // stay behind under the parent. The fixture's two pools share that parent, so the count of 0
    // also shows that they build nothing before their first Get.
    EffectPool<ScoreToast> wrong(MakeLineClearEffectTemplate(), effects);
    EXPECT_EQ(wrong.Get(), nullptr);
    EXPECT_EQ(effects->ChildCount(), 0u);
}

// Line-clear flashes

TEST_F(EffectsTest, TwoClearsInOneMoveUseTwoFlashes) {
    LineClearEffect* row = flashes.Get();
    // Nothing is started and no frame runs between the two calls: a flash counts as taken from the
    // moment it is handed out.
    LineClearEffect* column = flashes.Get();
    EXPECT_NE(row, column);

    world->RunFor(1.2);
    EXPECT_FALSE(row->IsPlaying());
    // With both flashes free again, the pool gives back the earlier one and does not grow.
    EXPECT_EQ(flashes.Get(), row);
    EXPECT_EQ(flashes.Effects().size(), 2u);
}

TEST_F(EffectsTest, AFlashTakesTheLineColourOnItsImagesAndChips) {
    LineClearEffect* flash = flashes.Get();
    flash->SetColor(kGreen);
    // The loops below would pass without checking anything if either list were empty.
    ASSERT_FALSE(flash->images.empty());
    ASSERT_FALSE(flash->aParticleSystems.empty());
    for (const Engine::UI::Image* image : flash->images)
        EXPECT_EQ(image->GetColor(), kGreen);
    for (const Engine::UI::ParticleSystem* chips : flash->aParticleSystems)
        EXPECT_EQ(chips->GetSettings().startColor, kGreen);

    world->RunFrame();  // the burst follows the colour
    EXPECT_TRUE(flash->aParticleSystems.front()->IsAlive());
}

struct PlacementCase {
    const char* name;
    // A case clears either a column or a row, and the other index is -1.
    int column, row, columns, rows;
    float x, y, rotation;
};

class LineClearPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(LineClearPlacementTest, TheFlashSitsOnItsLineInBoardUnits) {
    const PlacementCase& c = GetParam();
    const LineClearPlacement placement = PlaceLineClearEffect(c.column, c.row, c.columns, c.rows);
    EXPECT_FLOAT_EQ(placement.position.x, c.x);
    EXPECT_FLOAT_EQ(placement.position.y, c.y);
    EXPECT_FLOAT_EQ(placement.rotation, c.rotation);
}

// The expected positions fit (index - round(count / 2) + 0.5) * 116, measured from the board's
// middle. For column 0 of 8 that is (0 - 4 + 0.5) * 116 = -406, and for row 4 of 8 it is 0.5 * 116
// = 58. Row 0 of 5 gives (0 - 2 + 0.5) * 116 = -174; rounding 2.5 up to 3 would give -290 instead.
// A column keeps rotation 0, while a row is turned by 90.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineClearPlacementTest,
    ::testing::Values(PlacementCase{"FirstColumn", 0, -1, 8, 8, -406, 0, 0},
                      PlacementCase{"LastColumn", 7, -1, 8, 8, 406, 0, 0},
                      PlacementCase{"FirstRow", -1, 0, 8, 8, 0, -406, 90},
                      PlacementCase{"FifthRow", -1, 4, 8, 8, 0, 58, 90},
                      // 4.5 and 2.5 round to even: 4 and 2.
                      PlacementCase{"NineWideFirstColumn", 0, -1, 9, 8, -406, 0, 0},
                      PlacementCase{"FiveHighFirstRow", -1, 0, 8, 5, 0, -174, 90}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
