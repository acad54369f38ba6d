#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/CoreScene.h"
#include "core/figures/FigureController.h"
#include "core/figures/SpawnFigure.h"
#include "platform/RectGeometry.h"
#include "platform/ui/Image.h"

namespace PuzzleGame::Gameplay {
namespace {

// A tray across the middle of the canvas with one slot 200 units right of its centre, shown at
// 0.6 of its size; the figure box is four bricks wide and high.
class FigureControllerTest : public Testing::CoreScene {
protected:
    static constexpr Engine::Vec2 kSlot{200, 0};
    static constexpr float kLift = 150;

    FigureControllerTest() {
        Engine::Object* tray = MakeRect("Tray", {1080, 400});
        Engine::Object* box = MakeRect("Figure", {4 * kBrickSize, 4 * kBrickSize}, tray);
        box->Rect().anchoredPosition = kSlot;
        box->Rect().scale = {0.6f, 0.6f};
        figure_ = box->AddComponent<FigureController>();
        figure_->verticalOffset = kLift;
        figure_->PointerUp.Add([this](FigureController*) { events_.push_back("up"); });
        figure_->PointerDrag.Add([this](FigureController*) { events_.push_back("drag"); });
        figure_->PointerClick.Add([this](FigureController*) { events_.push_back("click"); });
        figure_->PickedUp.Add([this](FigureController*) { events_.push_back("picked"); });
        world_.RunFrame();
    }

    // The screen point (y down) over a canvas point.
    static Engine::Vec2 Screen(Engine::Vec2 canvas) { return {canvas.x, 1920 - canvas.y}; }
    // The screen point over the slot's centre, moved by `by` canvas units.
    static Engine::Vec2 OverSlot(Engine::Vec2 by = {}) {
        return Screen(Engine::Vec2{540, 960} + kSlot + by);
    }

    void Spawn(int raw, float rotation, int number = 1) {
        SpawnFigure(*figure_, Template(), raw, rotation, number);
        world_.RunFrame();
    }
    Engine::RectTransform& Box() { return figure_->GetObject()->Rect(); }

    FigureController* figure_;
    std::vector<std::string> events_;
};

TEST_F(FigureControllerTest, SpawnFigureLaysTheBricksOutAQuarterOfTheBoxApart) {
    Spawn(8, 90, 5);  // "..#" over "###", turned a quarter
    ASSERT_EQ(figure_->bricks.size(), 4u);
    const std::vector<Engine::Vec2> expected{{-100, -50}, {0, -50}, {100, -50}, {100, 50}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto* brick = static_cast<NumberedBrick*>(figure_->bricks[i]);
        EXPECT_EQ(brick->GetObject()->Rect().anchoredPosition, expected[i]) << i;
        EXPECT_EQ(brick->GetObject()->Rect().rotation, -90.0f);
        EXPECT_EQ(brick->Number(), 5);
        EXPECT_EQ(brick->ColorIndex(), 4);
    }
    EXPECT_EQ(Box().rotation, 90.0f);
    EXPECT_EQ(figure_->CachedColor(), DefaultTheme()->GetColor(ColorType::BrickSprite, 4));

    figure_->ClearAllBrick();
    EXPECT_TRUE(figure_->bricks.empty());
    Spawn(1, 0);
    EXPECT_EQ(Box().rotation, 0.0f);  // the earlier turn is undone first
    EXPECT_EQ(figure_->bricks[0]->GetObject()->Rect().rotation, 0.0f);
}

TEST_F(FigureControllerTest, ShapeCellsAreTheShapeAsTheBoxIsTurned) {
    const auto sorted = [](std::vector<Vector2Int> cells) {
        std::sort(cells.begin(), cells.end(),
                  [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    };
    EXPECT_TRUE(figure_->ShapeCells().empty());
    Spawn(8, 0);  // "..#" over "###"
    EXPECT_EQ(sorted(figure_->ShapeCells()),
              (std::vector<Vector2Int>{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));
    figure_->ClearAllBrick();
    Spawn(8, 90);  // a quarter turn counter-clockwise stands it up, its top cell to the left
    EXPECT_EQ(sorted(figure_->ShapeCells()),
              (std::vector<Vector2Int>{{0, 2}, {1, 0}, {1, 1}, {1, 2}}));
}

TEST_F(FigureControllerTest, AHeldFigureFloatsAboveTheFingerAndFollowsIt) {
    Spawn(6, 0);  // the square: its bottom bricks sit 50 below the box centre
    figure_->OnPointerDown(OverSlot());
    EXPECT_TRUE(figure_->IsHold());
    EXPECT_EQ(figure_->TargetPosition(), (Engine::Vec2{200, 50}));
    EXPECT_EQ(figure_->CurrentOffset(), (Engine::Vec2{0, kLift}));
    EXPECT_EQ(Box().scale, (Engine::Vec2{1, 1}));
    world_.RunFrame();
    EXPECT_EQ(Box().anchoredPosition, (Engine::Vec2{200, 50 + kLift}));

    figure_->OnDrag(OverSlot({100, 100}));
    world_.RunFrame();
    EXPECT_EQ(Box().anchoredPosition, (Engine::Vec2{300, 150 + kLift}));
    EXPECT_EQ(events_, (std::vector<std::string>{"picked", "drag"}));
}

// The game previews the drop from where the figure lies when it hears of the move, and judges a
// release from where it lies then: both must be where that move put it, not where the one
// before did.
TEST_F(FigureControllerTest, ADragHasMovedTheFigureByTheTimeItIsReported) {
    Spawn(6, 0);
    std::vector<Engine::Vec2> reportedAt;
    figure_->PointerDrag.Add(
        [&](FigureController*) { reportedAt.push_back(Box().anchoredPosition); });
    figure_->OnPointerDown(OverSlot());
    world_.RunFrame();
    figure_->OnDrag(OverSlot({100, 100}));
    figure_->OnDrag(OverSlot({-300, 400}));  // a second move within the same frame
    EXPECT_EQ(reportedAt, (std::vector<Engine::Vec2>{{300, 150 + kLift}, {-100, 450 + kLift}}));
    world_.RunFrame();
    EXPECT_EQ(Box().anchoredPosition, (Engine::Vec2{-100, 450 + kLift})) << "and stays there";
}

TEST_F(FigureControllerTest, AfterAQuarterTurnTheLowestTurnedBrickSitsAtTheFinger) {
    Spawn(7, 90);  // two rows of three, standing: its bricks reach 100 below the centre
    figure_->OnPointerDown(OverSlot());
    EXPECT_EQ(figure_->TargetPosition(), (Engine::Vec2{200, 100}));
}

// What the keyboard, the bot and the driver rely on to aim: a press (or a drag of the held
// figure) at the point given puts the chosen brick's pivot on the target, whether the figure
// still waits small in its slot or is held, turned or not.
TEST_F(FigureControllerTest, APressAtTheAimedPointPutsTheBrickOnTheTarget) {
    struct Case {
        int raw;
        float rotation;
        std::size_t brick;
        Engine::Vec2 target;
        bool heldFirst;
    };
    const Case cases[] = {
        {6, 0, 0, {300, 1200}, false},   // the square, from the slot
        {8, 90, 3, {700, 1500}, false},  // turned a quarter, its last brick
        {7, 270, 2, {120, 900}, true},   // turned back, already held elsewhere
        {1, 0, 0, {1000, 1700}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        figure_->ClearAllBrick();
        Spawn(c.raw, c.rotation);
        ASSERT_LT(c.brick, figure_->bricks.size());
        const Brick& brick = *figure_->bricks[c.brick];
        if (c.heldFirst) {
            figure_->OnPointerDown(OverSlot({-300, 40}));
            world_.RunFrame();
        }
        const Engine::Vec2 aimed = figure_->ScreenPointPlacing(brick, c.target);
        if (c.heldFirst) {
            figure_->OnDrag(aimed);
        } else {
            figure_->OnPointerDown(aimed);
        }
        world_.RunFrame();
        const Engine::Vec2 at = Engine::RectGeometry::WorldPosition(*brick.GetObject());
        EXPECT_NEAR(at.x, c.target.x, 1e-3);
        EXPECT_NEAR(at.y, c.target.y, 1e-3);
        figure_->ResetPosition();
        figure_->OnPointerCancel();
        world_.RunFor(0.2);
    }
}

TEST_F(FigureControllerTest, AReleasedFigureGlidesBackWithoutAJump) {
    Spawn(6, 0);
    figure_->OnPointerDown(OverSlot());
    figure_->OnDrag(OverSlot({100, 100}));
    world_.RunFrame();
    const Engine::Vec2 before = Box().anchoredPosition;

    figure_->OnPointerUp();
    EXPECT_EQ(events_.back(), "up");
    world_.RunFrame();
    const Engine::Vec2 firstStep = Box().anchoredPosition;
    EXPECT_LT(firstStep.x, before.x);
    EXPECT_GT(firstStep.x,
              kSlot.x + 0.5f * (before.x - kSlot.x));  // a step of the glide, not a jump

    figure_->OnPointerDown(OverSlot());  // ignored while it glides
    EXPECT_EQ(events_.back(), "up");

    world_.RunFor(0.1);
    EXPECT_FALSE(figure_->IsHold());
    EXPECT_EQ(Box().anchoredPosition, kSlot);
    EXPECT_EQ(Box().scale, (Engine::Vec2{0.6f, 0.6f}));
}

TEST_F(FigureControllerTest, ALineOfFiveRestsShrunkToTheBoxAndIsHeldAtFullSize) {
    const auto expectFitted = [this](const char* when) {
        EXPECT_FLOAT_EQ(Box().scale.x, 0.48f) << when;
        EXPECT_FLOAT_EQ(Box().scale.y, 0.48f) << when;
    };
    Spawn(4, 90);  // "#####" standing up: a brick longer than the box
    expectFitted("dealt");
    const Engine::Vec2 boxCentre = Engine::RectGeometry::WorldPosition(*figure_->GetObject());
    const float halfBox = 0.6f * 2 * kBrickSize;  // the slot's half side on the canvas
    for (const Brick* brick : figure_->bricks) {
        const Engine::Vec2 offset =
            Engine::RectGeometry::WorldPosition(*brick->GetObject()) - boxCentre;
        EXPECT_LE(std::abs(offset.y) + 0.48f * kBrickSize / 2, halfBox + 0.01f) << offset.y;
    }

    figure_->OnPointerDown(OverSlot());
    EXPECT_EQ(Box().scale, (Engine::Vec2{1, 1}));
    figure_->OnPointerUp();
    world_.RunFor(0.1);
    expectFitted("back from a hold");

    figure_->ClearAllBrick();
    Spawn(3, 0);  // "####" fills the box exactly
    EXPECT_EQ(Box().scale, (Engine::Vec2{0.6f, 0.6f}));
}

TEST_F(FigureControllerTest, AnEmptySlotOnlyTogglesTheHold) {
    figure_->OnPointerDown(OverSlot());
    EXPECT_TRUE(figure_->IsHold());
    figure_->OnDrag(OverSlot({10, 10}));
    figure_->OnPointerUp();
    figure_->OnPointerClick();
    world_.RunFor(0.2);
    EXPECT_FALSE(figure_->IsHold());
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Box().anchoredPosition, kSlot);
}

TEST_F(FigureControllerTest, ANonInteractableFigureIsNotPickedUp) {
    Spawn(0, 0);
    figure_->SetInteractable(false);
    figure_->OnPointerDown(OverSlot());
    figure_->OnDrag(OverSlot({10, 10}));
    world_.RunFrame();
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Box().anchoredPosition, kSlot);
}

TEST_F(FigureControllerTest, ResetPositionPutsTheBoxBackAtOnce) {
    Spawn(0, 0);
    figure_->OnPointerDown(OverSlot({50, 50}));
    world_.RunFrame();
    figure_->ResetPosition();
    EXPECT_EQ(Box().anchoredPosition, kSlot);
    EXPECT_EQ(Box().scale, (Engine::Vec2{0.6f, 0.6f}));
    EXPECT_EQ(figure_->CurrentOffset(), (Engine::Vec2{0, 0}));
}

TEST_F(FigureControllerTest, AClickOnAFigureIsReported) {
    Spawn(0, 0);
    figure_->OnPointerClick();
    EXPECT_EQ(events_, (std::vector<std::string>{"click"}));
}

class FigureDemonstrationTest : public FigureControllerTest {
protected:
    FigureDemonstrationTest() {
        ghost_ = world_.CreateObject("Ghost", figure_->GetObject());
        hand_ = world_.CreateObject("Hand", ghost_);
        ghost_->SetActive(false);
        figure_->ghostFigure = ghost_;
        figure_->ghostHandTransform = hand_;
        Spawn(2, 90, 3);
        start_ = Engine::RectGeometry::WorldPosition(*ghost_);
    }

    Engine::Vec2 GhostAt() const { return Engine::RectGeometry::WorldPosition(*ghost_); }

    static constexpr Engine::Vec2 kTarget{300, 1500};
    Engine::Object* ghost_;
    Engine::Object* hand_;
    Engine::Vec2 start_;
};

TEST_F(FigureDemonstrationTest, ShowsATranslucentCopyMovingToTheTargetEveryThreeAndAHalfSeconds) {
    figure_->RegisterDemonstration(kTarget, 0.5);
    ASSERT_EQ(figure_->ghostBricks.size(), 3u);
    const Brick* copy = figure_->ghostBricks[0]->GetComponent<Brick>();
    EXPECT_EQ(copy->ColorIndex(), 2);
    EXPECT_EQ(figure_->ghostBricks[0]->GetComponent<NumberedBrick>(),
              nullptr);  // no number on a copy
    // The copy is drawn with its brick's picture, see-through, and lets the finger pass.
    const auto* picture = figure_->ghostBricks[0]->GetComponent<Engine::UI::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Sprite(), figure_->bricks[0]->sprite->Sprite());
    EXPECT_FALSE(picture->Sprite().empty());
    EXPECT_FLOAT_EQ(picture->GetColor().a, 0.75f);
    EXPECT_FALSE(picture->RaycastTarget());
    EXPECT_EQ(hand_->Rect().rotation, -90.0f);

    world_.RunFor(0.4);
    EXPECT_FALSE(ghost_->ActiveSelf());
    world_.RunFor(0.2);  // 0.6 s
    EXPECT_TRUE(ghost_->ActiveSelf());
    world_.RunFor(0.95);  // 1.55 s: arrived, pausing
    EXPECT_NEAR(GhostAt().x, kTarget.x, 0.01);
    EXPECT_NEAR(GhostAt().y, kTarget.y, 0.01);
    world_.RunFor(0.5);  // 2.05 s: back and hidden
    EXPECT_FALSE(ghost_->ActiveSelf());
    EXPECT_NEAR(GhostAt().x, start_.x, 0.01);
    world_.RunFor(1.9);  // 3.95 s: 0.45 s into the second period
    EXPECT_FALSE(ghost_->ActiveSelf());
    world_.RunFor(0.1);  // 4.05 s
    EXPECT_TRUE(ghost_->ActiveSelf());
}

TEST_F(FigureDemonstrationTest, APressStopsItAndRemovesTheCopies) {
    figure_->RegisterDemonstration(kTarget, 0);
    world_.RunFor(0.5);
    EXPECT_TRUE(ghost_->ActiveSelf());
    figure_->OnPointerDown(OverSlot());
    world_.RunFrame();
    EXPECT_FALSE(figure_->IsDemonstrating());
    EXPECT_FALSE(ghost_->ActiveSelf());
    EXPECT_TRUE(figure_->ghostBricks.empty());
    EXPECT_EQ(ghost_->Rect().anchoredPosition, (Engine::Vec2{0, 0}));
    world_.RunFor(4);
    EXPECT_FALSE(ghost_->ActiveSelf());
}

TEST_F(FigureDemonstrationTest, RegisteringAgainReplacesTheCopies) {
    figure_->RegisterDemonstration(kTarget, 0);
    figure_->RegisterDemonstration(kTarget, 0);
    world_.RunFrame();
    EXPECT_EQ(figure_->ghostBricks.size(), 3u);
    EXPECT_EQ(ghost_->ChildCount(), 4u);  // the hand and one copy per brick
}

TEST_F(FigureControllerTest, AFigureWithoutAGhostIgnoresDemonstrations) {
    Spawn(0, 0);
    figure_->RegisterDemonstration({0, 0}, 0);
    EXPECT_FALSE(figure_->IsDemonstrating());
    EXPECT_TRUE(figure_->ghostBricks.empty());
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
