// The window changes size while the game runs: what is laid out against the screen follows at
// once — the tutorial's demonstration still shows its drop on the board's target cells, and the
// banner stays as wide as the window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "InGameProgram.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/figures/FigureController.h"
#include "platform/Object.h"
#include "platform/services/ads/BannerAdView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace {

using Engine::Rect;

Engine::Vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

bool Covers(const Rect& outer, Engine::Vec2 point) {
    return point.x >= outer.x && point.x <= outer.x + outer.width && point.y >= outer.y &&
           point.y <= outer.y + outer.height;
}

struct Size {
    int width;
    int height;
};

// The first lesson lays a line of three into the gap of the middle column block's fourth row.
const std::vector<PuzzleGame::Gameplay::Vector2Int> kFirstLessonTargets{{3, 3}, {4, 3}, {5, 3}};

class InGameResizeTest : public ::testing::Test {
protected:
    void Open(AppTesting::InGameProgram::Start start) {
        std::string error;
        ASSERT_TRUE(program.Open(540, 960, start, error)) << error;
    }
    void Resize(Size size) {
        std::string error;
        ASSERT_TRUE(program.Resize(size.width, size.height, error)) << error;
        program.RunFrames(1);
    }

    Rect CanvasRect(const Engine::Object& object) const {
        return Engine::UI::LayoutOf(object).CanvasBounds();
    }

    // The demonstrating slot: the first lesson shows its figure in the middle slot.
    PuzzleGame::Gameplay::FigureController& Demonstrating() {
        return *program.game->figureControllers.at(1);
    }

    // Runs until the ghost has reached its target and rests there (at most four seconds: a
    // showing comes every two).
    bool WaitForTheGhostToRest() {
        const Engine::Object* ghost = Demonstrating().ghostFigure;
        Engine::Vec2 last{-1e9f, -1e9f};
        for (int frame = 0; frame < 240; ++frame) {
            program.RunFrames(1);
            if (!ghost->ActiveInHierarchy())
                continue;
            const Engine::Vec2 now = Centre(CanvasRect(*ghost));
            if (now == last)
                return true;
            last = now;
        }
        return false;
    }

    // Every ghost brick lies on one of the lesson's target cells, one brick to a cell, and the
    // hand points inside the board.
    void ExpectTheGhostOnItsTargets(const std::string& when) {
        auto& game = *program.game;
        const auto& ghostBricks = Demonstrating().ghostBricks;
        ASSERT_EQ(ghostBricks.size(), kFirstLessonTargets.size()) << when;
        std::vector<bool> taken(kFirstLessonTargets.size(), false);
        for (const Engine::Object* brick : ghostBricks) {
            const Engine::Vec2 at = Centre(CanvasRect(*brick));
            bool onATarget = false;
            for (std::size_t i = 0; i < kFirstLessonTargets.size(); ++i) {
                const auto& cell = kFirstLessonTargets[i];
                const Rect target =
                    CanvasRect(*game.BackgroundBricks()[cell.x][cell.y]->GetObject());
                const Engine::Vec2 middle = Centre(target);
                const float slack = target.width * 0.1f;
                if (!taken[i] && std::abs(at.x - middle.x) <= slack &&
                    std::abs(at.y - middle.y) <= slack) {
                    taken[i] = onATarget = true;
                    break;
                }
            }
            EXPECT_TRUE(onATarget) << when << ": a ghost brick at (" << at.x << ", " << at.y
                                   << ") lies on no target cell";
        }
        const Rect board = CanvasRect(*game.fieldTransform);
        const Rect hand = CanvasRect(*Demonstrating().ghostHandTransform);
        EXPECT_TRUE(Covers(board, {hand.x + hand.width * 0.2f, hand.y + hand.height * 0.8f}))
            << when << ": the hand's finger is off the board";
    }

    AppTesting::InGameProgram program;
};

TEST_F(InGameResizeTest, TheTutorialGhostAndHandStayOnTheTargetCellsThroughAResize) {
    Open(AppTesting::InGameProgram::Start::FirstLaunch);
    ASSERT_TRUE(program.game->IsTutorialRunning());
    ASSERT_TRUE(WaitForTheGhostToRest());
    ExpectTheGhostOnItsTargets("at 540 x 960");
    for (const Size size : {Size{1600, 900}, Size{1080, 1920}, Size{700, 700}}) {
        Resize(size);
        const std::string when = "just after a resize to " + std::to_string(size.width) + " x " +
                                 std::to_string(size.height);
        if (Demonstrating().ghostFigure->ActiveInHierarchy())
            ExpectTheGhostOnItsTargets(when);
        // The next showing aims at where the board is now.
        for (int frame = 0; frame < 240 && Demonstrating().ghostFigure->ActiveInHierarchy();
             ++frame)
            program.RunFrames(1);
        ASSERT_FALSE(Demonstrating().ghostFigure->ActiveInHierarchy()) << when;
        ASSERT_TRUE(WaitForTheGhostToRest()) << when;
        ExpectTheGhostOnItsTargets(when + ", next showing");
    }

    // Resized while the ghost is on its way, it still arrives on the targets.
    for (int frame = 0; frame < 240 && Demonstrating().ghostFigure->ActiveInHierarchy(); ++frame)
        program.RunFrames(1);
    for (int frame = 0; frame < 240 && !Demonstrating().ghostFigure->ActiveInHierarchy(); ++frame)
        program.RunFrames(1);
    program.RunFrames(5);
    Resize({1280, 720});
    ASSERT_TRUE(WaitForTheGhostToRest());
    ExpectTheGhostOnItsTargets("resized on the ghost's way to 1280 x 720");
}

TEST_F(InGameResizeTest, TheBannerIsAsWideAsTheWindowAfterEveryResize) {
    Open(AppTesting::InGameProgram::Start::AfterTheTutorial);
    const auto stripWidth = [&]() -> float {
        Engine::Object* banner = program.FindInScene(Engine::BannerAdView::kObjectName);
        Engine::Object* strip =
            banner ? AppTesting::InGameProgram::FindBelow(*banner, "Strip") : nullptr;
        return strip ? CanvasRect(*strip).width : -1;
    };
    ASSERT_GT(stripWidth(), 0) << "the in-game scene shows a banner";
    for (const Size size : {Size{1600, 900}, Size{540, 960}, Size{1080, 1920}, Size{900, 1600}}) {
        Resize(size);
        EXPECT_FLOAT_EQ(stripWidth(), Engine::UI::Screen::Viewport().CanvasWidth())
            << size.width << " x " << size.height;
    }
}

}  // namespace
