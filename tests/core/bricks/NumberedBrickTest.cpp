/*
 * Drives one numbered brick, and in two tests an empty cell, through theme, colour, opacity,
 * movement and animation changes, and reads the results off the images, labels and rectangles. The
 * fixture builds the brick and runs one frame before each test body. Tests that expect exact
 * colours install TintedTheme first and then set a colour index. Colour changes are checked
 * without running a frame, so they must take effect at once, while moves and timed callbacks need
 * the world to be stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/CoreScene.h"
#include "core/bricks/ColorHighlightAvailableBrick.h"
#include "platform/ui/Animator.h"

namespace PuzzleGame::Gameplay {
namespace {

using Engine::Color;

// A theme without colour sprites, so bricks are tinted, and with number sprites.
std::shared_ptr<ThemePreset> TintedTheme(LabelType labelType) {
    // Works on a copy, so the changes below never reach the shared default theme.
    auto theme = std::make_shared<ThemePreset>(*DefaultTheme());
    theme->brickColorSprites.clear();
    theme->brickLabel.labelType = labelType;
    // Three entries make the last index 2, which the clamping test relies on. The last colour is
    // half transparent so that multiplied alphas show up in the result.
    theme->brickSpriteColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0.5f}};
    theme->brickLabelColors = {{0.1f, 0.1f, 0.1f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.3f, 0.3f, 0.3f, 1}};
    // The single field colour has to serve higher indexes too: a brick of index 2 overridden to
    // Field still gets 0.9.
    theme->fieldColors = {{0.9f, 0.9f, 0.9f, 0.8f}};
    return theme;
}

class NumberedBrickTest : public Testing::CoreScene {
protected:
    // The base class is constructed first, so the world exists when MakeBrick needs it.
    NumberedBrickTest() : brick_(MakeBrick()) { world_.RunFrame(); }

    // BuildBrick assigns the highlight and the label but not the sprite, so that pointer has to be
    // filled in by the time the constructor's frame is over.
    Engine::UI::Image& Image() { return *brick_->sprite; }
    // Not owned here: the brick lives on an object of the world, and the pointer dangles once that
    // object is destroyed.
    NumberedBrick* brick_;
};

TEST_F(NumberedBrickTest, NumberGoesIntoTheLabel) {
    brick_->SetNumber(12);
    EXPECT_EQ(brick_->Number(), 12);
    EXPECT_EQ(brick_->label->GetText(), "12");
}

TEST_F(NumberedBrickTest, TheDefaultThemeShowsTheColourSpriteOfTheIndex) {
    brick_->SetColorIndex(4);
    // The expected values are read from the default theme itself, so a new palette does not break
    // the test.
    EXPECT_EQ(Image().Sprite(), DefaultTheme()->GetColorSprite(4)->name);
    EXPECT_EQ(brick_->label->GetColor(), DefaultTheme()->GetColor(ColorType::BrickLabel, 4));
    EXPECT_TRUE(brick_->label->Enabled());
}

TEST_F(NumberedBrickTest, WithoutColourSpritesTheImageIsTintedAndIndexesClamp) {
    Themes().SetCurrentTheme(TintedTheme(LabelType::Text));
    brick_->SetColorIndex(1);
    EXPECT_EQ(Image().GetColor(), (Color{0, 1, 0, 1}));
    brick_->SetColorIndex(12);  // a number above the theme's colour count takes its last colour
    EXPECT_EQ(Image().GetColor(), (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(brick_->label->GetColor(), (Color{0.3f, 0.3f, 0.3f, 1}));
}

TEST_F(NumberedBrickTest, ASpriteLabelHidesTheTextAndShowsTheNumberSprite) {
    auto* labelImage =
        world_.CreateObject("LabelImage", brick_->GetObject())->AddComponent<Engine::UI::Image>();
    // The label image has to be assigned before the theme and the index are set, as those calls
    // are what the checks below expect to update it.
    brick_->labelImage = labelImage;
    auto theme = TintedTheme(LabelType::Sprite);
    Themes().SetCurrentTheme(theme);
    brick_->SetColorIndex(2);
    EXPECT_FALSE(brick_->label->Enabled());
    EXPECT_TRUE(labelImage->Enabled());
    EXPECT_EQ(labelImage->Sprite(), theme->GetSprite(2)->name);
    EXPECT_EQ(labelImage->GetColor(), (Color{0.3f, 0.3f, 0.3f, 1}));
}

TEST_F(NumberedBrickTest, AnOverrideTypeTakesItsColourWithTheAlphasMultiplied) {
    Themes().SetCurrentTheme(TintedTheme(LabelType::Text));
    brick_->SetColorIndex(2);
    brick_->SetOverrideColorType(ColorType::Field);
    const Color overridden = brick_->GetColor(ColorType::BrickSprite);
    EXPECT_EQ(overridden.r, 0.9f);
    // The brick colour's alpha 0.5 times the field colour's 0.8 gives 0.4. The product may round,
    // hence the tolerant comparison, while red is taken over unchanged and compared exactly.
    EXPECT_FLOAT_EQ(overridden.a, 0.5f * 0.8f);
    EXPECT_EQ(Image().GetColor().r, 0.9f);  // re-coloured at once
    brick_->SetOverrideColorType(std::nullopt);
    EXPECT_EQ(brick_->GetColor(ColorType::BrickSprite), (Color{0, 0, 1, 0.5f}));
}

TEST_F(NumberedBrickTest, EveryThemeChangeReColoursEvenToTheSameTheme) {
    auto theme = TintedTheme(LabelType::Text);
    Themes().SetCurrentTheme(theme);
    brick_->SetColorIndex(0);
    theme->brickSpriteColors[0] = {0.5f, 0.5f, 0.5f, 1};  // edited in place: nobody knows yet
    EXPECT_EQ(Image().GetColor(), (Color{1, 0, 0, 1}));
    // Setting the same pointer again must still notify the bricks. No index is set afterwards, so
    // the brick has to remember index 0 and look its colour up anew.
    Themes().SetCurrentTheme(theme);
    EXPECT_EQ(Image().GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(NumberedBrickTest, HighlightShowsAndHidesTheChild) {
    EXPECT_FALSE(brick_->highlight->ActiveSelf());  // hidden when created
    brick_->Highlight(true);
    EXPECT_TRUE(brick_->highlight->ActiveSelf());
    // A repeated call must leave the highlight on, so Highlight sets a state rather than toggling
    // it.
    brick_->Highlight(true);
    EXPECT_TRUE(brick_->highlight->ActiveSelf());
    brick_->Highlight(false);
    EXPECT_FALSE(brick_->highlight->ActiveSelf());
}

TEST_F(NumberedBrickTest, OpacityOutlastsReColouring) {
    Themes().SetCurrentTheme(TintedTheme(LabelType::Text));
    brick_->SetColorIndex(0);
    brick_->SetOpacity(0.75f);
    // Tinted colour 0 has alpha 1, so the value read back is the opacity itself.
    EXPECT_EQ(Image().GetColor().a, 0.75f);
    brick_->SetColorIndex(1);
    EXPECT_EQ(Image().GetColor().g, 1.0f);
}

TEST_F(NumberedBrickTest, LocalMoveIsLinearAndEndsExactlyOnTheTarget) {
    brick_->moveDuration = 0.1f;
    brick_->GetObject()->Rect().anchoredPosition = {0, 0};
    int completions = 0;
    brick_->DoLocalMove({60, -30}, [&] { ++completions; });
    std::vector<float> xs;
    // Ten frames are a cap that ends the loop if the callback never comes.
    for (int frame = 0; frame < 10 && completions == 0; ++frame) {
        world_.RunFrame();
        xs.push_back(brick_->GetObject()->Rect().anchoredPosition.x);
    }
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(brick_->GetObject()->Rect().anchoredPosition, (Engine::Vec2{60, -30}));
    // One frame covers 60 * (1/60) / 0.1 = 10 units. The first position read already holds two
    // such steps, 20, followed by 30, 40, 50 and 60, which makes the five entries counted below.
    EXPECT_NEAR(xs.front(), 60 * (1.0 / 60) / 0.1 * 2, 1e-3);  // the start frame already moved it
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_GT(xs[i], xs[i - 1]);
    EXPECT_EQ(xs.size(), 5u);  // 0.1 s at 60 frames a second: the start frame and five more
}

TEST_F(NumberedBrickTest, LocalPathVisitsThePointsInOrder) {
    brick_->moveDuration = 0.05f;
    bool done = false;
    brick_->DoLocalPath({{10, 0}, {10, 10}, {0, 10}}, [&] { done = true; });
    // Which leg of the path a position lies on: along the bottom, up the right, along the top.
    auto leg = [](Engine::Vec2 p) { return p.y == 0 ? 0 : p.x == 10 ? 1 : p.y == 10 ? 2 : -1; };
    std::vector<int> legs;
    for (int frame = 0; frame < 30 && !done; ++frame) {
        world_.RunFrame();
        legs.push_back(leg(brick_->GetObject()->Rect().anchoredPosition));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(brick_->GetObject()->Rect().anchoredPosition, (Engine::Vec2{0, 10}));
    EXPECT_TRUE(std::is_sorted(legs.begin(), legs.end()));
    EXPECT_EQ(legs.front(), 0);
    EXPECT_NE(std::find(legs.begin(), legs.end(), 1), legs.end());
    EXPECT_EQ(legs.back(), 2);

    bool immediate = false;
    // With no points there is nothing to wait for, so the callback has to run inside the call,
    // before any frame.
    brick_->DoLocalPath({}, [&] { immediate = true; });
    EXPECT_TRUE(immediate);
}

TEST_F(NumberedBrickTest, AnimationsFireTheirTriggerAndCallBackAQuarterSecondLater) {
    auto* animator = brick_->GetObject()->AddComponent<Engine::UI::Animator>();
    brick_->animator = animator;
    bool landed = false;
    brick_->DoLandingAnimation([&] { landed = true; });
    EXPECT_TRUE(animator->IsTriggerSet("Land"));
    // The quarter second is bracketed rather than hit: at 0.2 s the callback must still be
    // pending, and by 0.3 s it must have run.
    world_.RunFor(0.2);
    EXPECT_FALSE(landed);
    world_.RunFor(0.1);
    EXPECT_TRUE(landed);

    brick_->DoBlinkingAnimation();
    EXPECT_TRUE(animator->IsTriggerSet("Blink"));
    brick_->DoStopBlinking();
    EXPECT_TRUE(animator->IsTriggerSet("Default"));
}

TEST_F(NumberedBrickTest, DestroyAnimationCallsBackThenDestroysTheBrick) {
    // The token can be asked after the object is gone, which brick_ cannot. This brick has no
    // animator, so the callback and the destruction must not depend on one.
    const auto token = brick_->GetObject()->Token();
    bool called = false;
    brick_->DoDestroyAnimation([&] { called = true; });
    world_.RunFor(0.2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(token.expired());
    world_.RunFor(0.1);
    EXPECT_TRUE(called);
    EXPECT_TRUE(token.expired());
}

TEST_F(NumberedBrickTest, AnEmptyCellTintsItsHighlightWithItsColourIndex) {
    Engine::Object* cell = world_.CreateObject("Cell");
    cell->AddComponent<Engine::UI::Image>();
    auto* highlightImage =
        world_.CreateObject("Highlight", cell)->AddComponent<Engine::UI::Image>();
    auto* empty = cell->AddComponent<ColorHighlightAvailableBrick>();
    empty->highlightImage = highlightImage;
    world_.RunFrame();
    Themes().SetCurrentTheme(TintedTheme(LabelType::Text));
    empty->SetColorIndex(1);
    // The index colours just the highlight; the cell's own image keeps the theme's field colour.
    EXPECT_EQ(highlightImage->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(cell->GetComponent<Engine::UI::Image>()->GetColor(), (Color{0.9f, 0.9f, 0.9f, 0.8f}));
}

TEST_F(NumberedBrickTest, AnEmptyCellShowsTheLabelSpriteOfItsColourWhileTheThemeHasThem) {
    Engine::Object* cell = world_.CreateObject("Cell");
    cell->AddComponent<Engine::UI::Image>();
    Engine::Object* highlight = world_.CreateObject("Highlight", cell);
    auto* labelImage = world_.CreateObject("Label", highlight)->AddComponent<Engine::UI::Image>();
    auto* empty = cell->AddComponent<ColorHighlightAvailableBrick>();
    empty->highlightImage = highlight->AddComponent<Engine::UI::Image>();
    empty->labelImage = labelImage;
    world_.RunFrame();

    const auto sprites = TintedTheme(LabelType::Sprite);
    Themes().SetCurrentTheme(sprites);
    empty->SetColorIndex(1);  // a drop preview in colour 1
    EXPECT_TRUE(labelImage->Enabled());
    EXPECT_EQ(labelImage->Sprite(), sprites->GetSprite(1)->name);
    EXPECT_EQ(labelImage->GetColor(), (Color{0.2f, 0.2f, 0.2f, 1}));
    empty->SetColorIndex(2);
    EXPECT_EQ(labelImage->Sprite(), sprites->GetSprite(2)->name);

    // No index is set after this change, so the theme switch alone has to turn the label image
    // off.
    Themes().SetCurrentTheme(TintedTheme(LabelType::Text));  // numbers, which a cell has none of
    EXPECT_FALSE(labelImage->Enabled());
}

TEST_F(NumberedBrickTest, AFadedBrickFadesItsLabelSpriteWithIt) {
    auto* labelImage =
        world_.CreateObject("LabelImage", brick_->GetObject())->AddComponent<Engine::UI::Image>();
    brick_->labelImage = labelImage;
    Themes().SetCurrentTheme(TintedTheme(LabelType::Sprite));
    brick_->SetColorIndex(0);
    brick_->SetOpacity(0.5f);
    // Label colour 0 has alpha 1, so the expected 0.5 is the opacity alone; after the next index,
    // red 0.2 shows the new colour arrived with the fade kept.
    EXPECT_FLOAT_EQ(labelImage->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(Image().GetColor().a, 0.5f);
    brick_->SetColorIndex(1);  // the fade outlasts re-colouring, on the label too
    EXPECT_FLOAT_EQ(labelImage->GetColor().a, 0.5f);
    EXPECT_EQ(labelImage->GetColor().r, 0.2f);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
