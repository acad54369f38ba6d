// The classic controller and its model: what the tray record says a slot holds is what drops.
#include <gtest/gtest.h>

#include "ClassicGameFixture.h"
#include "core/figures/SpawnFigure.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

TEST_F(ClassicGameTest, AFigureTheTrayRecordDoesNotDescribeIsNotDropped) {
    SavedGame saved;
    saved.figures = {0, -1, -1};  // a single cell, as the record says
    saved.colors = {3, 0, 0};
    saved.score = 40;
    Resume(saved);
    // The slot now shows a line of two that the record knows nothing of.
    game->figureControllers[0]->ClearAllBrick();
    SpawnFigure(*game->figureControllers[0], game->brickTemplate, 1, 0, 3);
    world->RunFrame();

    EXPECT_EQ(Drop(0, {2, 2}), BotFinger::Result::Refused);
    EXPECT_EQ(Board(), BoardBits{0});
    EXPECT_EQ(game->Model().occupancy, BoardBits{0});
    EXPECT_EQ(State().Score(), 40);
    EXPECT_EQ(SlotBrickCount(0), 2) << "the figure went back to its slot";
}

TEST_F(ClassicGameTest, ClearingTheBoardEmptiesTheScreenAndTheModel) {
    SavedGame saved;
    saved.field = FieldFrom({"#.......", "........", "........", "........", "........", "........",
                             "...##...", "#......#"});
    saved.figures = {0, -1, -1};
    saved.colors = {3, 0, 0};
    Resume(saved);
    ASSERT_EQ(game->Model().occupancy, Board());
    ASSERT_NE(Board(), BoardBits{0});

    game->ClearBoard();
    world->RunFrame();
    EXPECT_EQ(Board(), BoardBits{0});
    EXPECT_EQ(game->Model().occupancy, BoardBits{0});
    EXPECT_EQ(Drop(0, {0, 0}), BotFinger::Result::Accepted) << "the cell is free again";
    EXPECT_EQ(StoredState()["field"][0], 3);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
