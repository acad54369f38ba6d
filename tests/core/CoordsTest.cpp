/*
 * Checks that rounding to cells sends exact halves to the even neighbour, for single values and
 * for both parts of a vector.
 */
#include <gtest/gtest.h>

#include "core/Coords.h"

namespace PuzzleGame::Gameplay {
namespace {

TEST(Coords, RoundHalfToEvenSendsHalvesToTheEvenNeighbour) {
    // Values just beside a half, such as 0.49 and 0.51, still go to the nearest; -1.5 goes to -2.
    const std::pair<float, int> cases[] = {
        {0.0f, 0}, {0.49f, 0}, {0.5f, 0},   {0.51f, 1},  {1.5f, 2},    {2.5f, 2},   {3.5f, 4},
        {7.5f, 8}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {-0.51f, -1}, {-3.2f, -3}, {6.999f, 7}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfToEven(value), expected) << value;
    EXPECT_EQ(RoundHalfToEven(Engine::Vec2{2.5f, 3.5f}), (Vector2Int{2, 4}));
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
