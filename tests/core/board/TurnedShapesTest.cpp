/*
 * Checks the table of turned shapes: brick cells, bounding box, masks and the origins derived from
 * them. Some tests walk through every raw figure in four rotations and test general rules, others
 * spell out a few shapes brick by brick. Brick order gets as much attention as brick position,
 * because an anchor index refers to the same brick in every rotation.
 */
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/FiguresViredOdeza.h"
#include "core/board/TurnedShapes.h"

namespace PuzzleGame::Gameplay {
namespace {

using PuzzleViredOdeza::FiguresViredOdeza;

// Copies only the first brickCount entries of cells, keeping their order, so that a comparison
// sees the real bricks and nothing after them.
std::vector<Vector2Int> CellsOf(const TurnedShape& shape) {
    return {shape.cells.begin(), shape.cells.begin() + shape.brickCount};
}

TEST(TurnedShapes, KeepTheBrickCountAndLieInTheirBox) {
    for (int raw = 0; raw < FiguresViredOdeza::RawFigureCount; ++raw) {
        for (int turns = 0; turns < 4; ++turns) {
            const TurnedShape& shape = GetTurnedShape({raw, turns});
            EXPECT_EQ(shape.brickCount, FiguresViredOdeza::RawFigurePresets()[raw].CellCount())
                << raw;
            // Equal counts also prove that no two bricks share a bit.
            EXPECT_EQ(std::popcount(shape.baseMask), shape.brickCount) << raw << "/" << turns;
            // A box of width w and height h has (8 - w + 1) * (8 - h + 1) positions on the board:
            // three across, 3 by 1, has 6 * 8 = 48.
            EXPECT_EQ(std::popcount(shape.validOrigins),
                      (kBoardSize - shape.width + 1) * (kBoardSize - shape.height + 1));
            for (const Vector2Int cell : CellsOf(shape)) {
                EXPECT_TRUE(cell.x >= 0 && cell.x < shape.width && cell.y >= 0 &&
                            cell.y < shape.height);
            }
        }
    }
}

// A quarter turn takes (x, y) to (height - 1 - y, x). For raw 5, of height 2, (0, 0) goes to (1,
// 0), (1, 0) to (1, 1) and (0, 1) to (0, 0), while each brick keeps its place in the list.
TEST(TurnedShapes, TurnCounterClockwiseKeepingTheBrickOrder) {
    // Raw 5 is "#." over "##": bricks bottom-left, bottom-right, top-left.
    EXPECT_EQ(CellsOf(GetTurnedShape({5, 0})), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {0, 1}}));
    // A quarter turn takes the top-left brick to the bottom-left: ".#" over "##".
    EXPECT_EQ(CellsOf(GetTurnedShape({5, 1})), (std::vector<Vector2Int>{{1, 0}, {1, 1}, {0, 0}}));
    EXPECT_EQ(CellsOf(GetTurnedShape({5, 2})), (std::vector<Vector2Int>{{1, 1}, {0, 1}, {1, 0}}));
    EXPECT_EQ(CellsOf(GetTurnedShape({5, 3})), (std::vector<Vector2Int>{{0, 1}, {0, 0}, {1, 1}}));
    // The flat line stands up, its first brick at the bottom.
    EXPECT_EQ(CellsOf(GetTurnedShape({2, 1})), (std::vector<Vector2Int>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(GetTurnedShape({4, 1}).height, 5);
    EXPECT_EQ(GetTurnedShape({4, 1}).width, 1);
}

TEST(TurnedShapes, MaskWithAnchorIsEmptyWhenABrickWouldLeaveTheBoard) {
    const TurnedShape& line = GetTurnedShape({2, 0});  // three across
    EXPECT_EQ(line.MaskWithAnchor(0, {0, 0}), CellBit(0, 0) | CellBit(1, 0) | CellBit(2, 0));
    // The anchor is the third brick, so the first lands two cells to the left, on (0, 5).
    EXPECT_EQ(line.MaskWithAnchor(2, {2, 5}), CellBit(0, 5) | CellBit(1, 5) | CellBit(2, 5));
    // The bricks would take x 6, 7 and 8. In the next line the first brick would be at x = -1, and
    // in the last one y = 8 is itself off the board.
    EXPECT_EQ(line.MaskWithAnchor(0, {6, 0}), BoardBits{0});
    EXPECT_EQ(line.MaskWithAnchor(2, {1, 0}), BoardBits{0});
    EXPECT_EQ(line.MaskWithAnchor(0, {0, 8}), BoardBits{0});
}

TEST(TurnedShapes, FittingOriginsAreTheCornersOfEveryFreePlacement) {
    std::mt19937_64 random(3);
    for (int i = 0; i < 300; ++i) {
        // Combining two draws with & leaves each cell taken with a chance of one in four, so
        // larger shapes still find room.
        const BoardBits board = random() & random();
        for (int raw = 0; raw < FiguresViredOdeza::RawFigureCount; ++raw) {
            for (int turns = 0; turns < 4; ++turns) {
                const TurnedShape& shape = GetTurnedShape({raw, turns});
                BoardBits expected = 0;
                for (int x = 0; x + shape.width <= kBoardSize; ++x) {
                    for (int y = 0; y + shape.height <= kBoardSize; ++y) {
                        // The shift moves the whole shape by x and y. It is valid only because the
                        // loop bounds keep the box on the board; otherwise a brick past y = 7
                        // would slip into the next column.
                        if (((shape.baseMask << BitIndex(x, y)) & board) == 0)
                            expected |= CellBit(x, y);
                    }
                }
                ASSERT_EQ(shape.FittingOrigins(board), expected) << raw << "/" << turns;
            }
        }
    }
    EXPECT_EQ(GetTurnedShape({13, 0}).FittingOrigins(0), GetTurnedShape({13, 0}).validOrigins);
    EXPECT_EQ(GetTurnedShape({0, 0}).FittingOrigins(kFullBoard), BoardBits{0});
}

TEST(TurnedShapes, QuarterTurnsOfDegrees) {
    // Full circles drop out, so 450 gives 1 and -90 gives 3, and 89.9 goes to the nearest quarter
    // instead of being cut down to 0.
    const std::pair<float, int> cases[] = {{0, 0},   {90, 1},  {180, 2},   {270, 3},
                                           {360, 0}, {-90, 3}, {89.9f, 1}, {450, 1}};
    for (const auto& [degrees, quarters] : cases)
        EXPECT_EQ(QuarterTurnsOf(degrees), quarters) << degrees;
}

TEST(TurnedShapes, UnknownShapesAreRefused) {
    EXPECT_THROW(GetTurnedShape({-1, 0}), std::out_of_range);
    EXPECT_THROW(GetTurnedShape({FiguresViredOdeza::RawFigureCount, 0}), std::out_of_range);
    // Four turns are refused, not wrapped to 0, unlike 360 degrees in the conversion above.
    EXPECT_THROW(GetTurnedShape({0, 4}), std::out_of_range);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
