// Quick drags with raw pointer events, a frame each: a drop lands where its shadow showed.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "DriverProcess.h"
#include "HandDrag.h"
#include "TutorialSteps.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Scenario::Cell;
using Scenario::SortedCells;

struct QuickDrag {
    int shape;
    int quarterTurns;
    Cell target;  // where the lower-left corner of the shape is wanted
};

// The landing and the shadow before it agree, and the shadow is where the hand put the figure.
void ExpectLandsOnItsShadow(const Scenario::HandDragResult& drag, const std::vector<Cell>& wanted) {
    EXPECT_EQ(SortedCells(drag.lastPreview), wanted)
        << "the shadow shows where the hand put the figure";
    EXPECT_EQ(drag.release["accepted"], true) << drag.release.dump();
    EXPECT_EQ(SortedCells(drag.release["placed"]), SortedCells(drag.lastPreview))
        << "landed on its shadow";
}

TEST(QuickDrag, TwoLargeMovesAndAReleaseLandOnTheLastShadow) {
    // Shapes whose cells lack (0, 0) among them (an L and a bent four turned), bars standing and
    // lying, the big square; at the edges and in the middle. Three a game, one tray each.
    const std::array<std::array<QuickDrag, 3>, 3> games{{
        {{{7, 2, {5, 5}}, {8, 1, {0, 0}}, {4, 1, {6, 0}}}},
        {{{13, 0, {5, 0}}, {3, 0, {0, 7}}, {15, 3, {2, 2}}}},
        {{{16, 1, {3, 6}}, {9, 2, {0, 3}}, {14, 3, {4, 3}}}},
    }};
    for (const auto& game : games) {
        TestSupport::TempDir data;
        Scenario::DriverProcess driver(data.Path());
        Scenario::StartOnStoredGame(
            driver, Scenario::StoredTray(
                        {game[0].shape, game[1].shape, game[2].shape},
                        {game[0].quarterTurns, game[1].quarterTurns, game[2].quarterTurns}));
        for (int slot = 0; slot < 3; ++slot) {
            const QuickDrag& drag = game[slot];
            SCOPED_TRACE("shape " + std::to_string(drag.shape) + " turned " +
                         std::to_string(drag.quarterTurns * 90));
            const Json state = driver.Send({{"cmd", "state"}});
            std::vector<Cell> wanted;
            for (const Json& cell : state["tray"][slot]["cells"])
                wanted.push_back(
                    {drag.target[0] + cell[0].get<int>(), drag.target[1] + cell[1].get<int>()});
            std::sort(wanted.begin(), wanted.end());
            ExpectLandsOnItsShadow(
                Scenario::QuickHandDrag(driver, slot, drag.target[0], drag.target[1]), wanted);
            driver.Send({{"cmd", "frames"}, {"count", 12}});  // the next figure waits in its slot
        }
    }
}

TEST(QuickDrag, OneLargeMoveAndAReleaseLandOnItsShadow) {
    TestSupport::TempDir data;
    Scenario::DriverProcess driver(data.Path());
    Scenario::StartOnStoredGame(driver, Scenario::StoredTray({2, 12, 5}, {1, 0, 3}));
    const Cell fingers[] = {{0, 0}, {3, 1}, {6, 0}};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const Scenario::HandDragResult drag =
            Scenario::OneMoveHandDrag(driver, slot, fingers[slot][0], fingers[slot][1]);
        EXPECT_FALSE(drag.lastPreview.empty()) << "held over free cells of the board";
        EXPECT_EQ(drag.release["accepted"], true) << drag.release.dump();
        EXPECT_EQ(SortedCells(drag.release["placed"]), SortedCells(drag.lastPreview));
    }
}

// The lesson that bounced back: the square shown in the hole where the two bars crossed.
TEST(QuickDrag, TheTutorialsThirdLessonTakesTheSquareWhereItsShadowShows) {
    TestSupport::TempDir data;
    Scenario::DriverProcess driver(data.Path());
    ASSERT_EQ(driver.Send({{"cmd", "start"}})["ok"], true);
    for (int lesson = 0; lesson < 2; ++lesson) {
        const Scenario::TutorialStep& step = Scenario::kTutorialSteps[lesson];
        ASSERT_EQ(driver.Send({{"cmd", "drop"},
                               {"slot", Scenario::kTutorialSlot},
                               {"x", step.x},
                               {"y", step.y}})["accepted"],
                  true);
        driver.Send({{"cmd", "advance"}, {"seconds", 2}});
    }
    const Scenario::TutorialStep& hole = Scenario::kTutorialSteps[2];
    const Scenario::HandDragResult drag =
        Scenario::QuickHandDrag(driver, Scenario::kTutorialSlot, hole.x, hole.y);
    ExpectLandsOnItsShadow(
        drag,
        {{hole.x, hole.y}, {hole.x, hole.y + 1}, {hole.x + 1, hole.y}, {hole.x + 1, hole.y + 1}});
    driver.Send({{"cmd", "advance"}, {"seconds", 2}});
    const Json state = driver.Send({{"cmd", "state"}});
    EXPECT_EQ(state["gameState"]["tutorialLevel"], -1) << "the tutorial is over";
    EXPECT_EQ(state["gameState"]["score"], hole.scoreAfter);
}

}  // namespace
