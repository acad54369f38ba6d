#pragma once
#include <array>

#include "core/Coords.h"
#include "core/board/BitBoard.h"

namespace PuzzleGame::Gameplay {

// Which catalogue shape, turned by how many quarter turns counter-clockwise.
struct TurnedShapeId {
    int rawIndex = 0;
    int quarterTurns = 0;  // 0..3, i.e. 0, 90, 180, 270 degrees

    constexpr bool operator==(const TurnedShapeId&) const = default;
};

// Quarter turns of a rotation in degrees (multiples of 90; others round to the nearest).
int QuarterTurnsOf(float degrees);

// A catalogue shape in one rotation, ready for mask tests: its bricks' cells in brick order,
// moved so the lowest x and lowest y are 0, and its mask at every place it fits on the board.
struct TurnedShape {
    static constexpr int kMaxBricks = 9;

    int brickCount = 0;
    std::array<Vector2Int, kMaxBricks> cells{};  // in brick order
    int width = 0;
    int height = 0;
    BoardBits baseMask = 0;  // the shape with its lowest corner on cell (0, 0)
    int placementCount = 0;
    std::array<BoardBits, 64> placements{};  // every on-board translation, x outer, y inner

    // The mask with brick `anchor` on `cell`; 0 when some brick would leave the board.
    BoardBits MaskWithAnchor(int anchor, Vector2Int cell) const {
        const Vector2Int origin = cell - cells[anchor];
        if (origin.x < 0 || origin.y < 0 || origin.x + width > kBoardSize ||
            origin.y + height > kBoardSize) {
            return 0;
        }
        return baseMask << BitIndex(origin.x, origin.y);
    }
};

// The table of every catalogue shape in its four rotations, built once.
const TurnedShape& GetTurnedShape(TurnedShapeId id);

}  // namespace PuzzleGame::Gameplay
