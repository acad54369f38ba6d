#pragma once
#include <cmath>

#include "platform/Math.h"

namespace PuzzleGame::Gameplay {

// A board cell: x the column from the left, y the row from the bottom.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

// Nearest integer with halves going to the even neighbour, as the engine rounds coordinates.
inline int RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    int result = static_cast<int>(floor);
    if (fraction > 0.5f || (fraction == 0.5f && result % 2 != 0))
        ++result;
    return result;
}

inline Vector2Int RoundHalfToEven(Engine::Vec2 value) {
    return {RoundHalfToEven(value.x), RoundHalfToEven(value.y)};
}

}  // namespace PuzzleGame::Gameplay
