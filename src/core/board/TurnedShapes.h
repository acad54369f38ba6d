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
// A rotation a figure can be built in: a whole number of quarter turns, of a sane size. Any
// other angle would turn the shape's cells off the grid (two bricks on one cell).
bool IsQuarterTurn(float degrees);

// A catalogue shape in one rotation, ready for mask tests: its bricks' cells in brick order,
// moved so the lowest x and lowest y are 0, and the cells its lowest corner may take.
struct TurnedShape {
    static constexpr int kMaxBricks = 9;

    int brickCount = 0;
    std::array<Vector2Int, kMaxBricks> cells{};  // in brick order
    int width = 0;
    int height = 0;
    BoardBits baseMask = 0;      // the shape with its lowest corner on cell (0, 0)
    BoardBits validOrigins = 0;  // corner cells that keep the whole shape on the board

    // The corner cells at which the shape lands on free cells only. Shifting the free cells
    // down by a brick's bit offset lines each corner up with that brick's cell, so one AND per
    // brick answers every placement at once (no wrap-around: valid corners keep bricks on the
    // board).
    BoardBits FittingOrigins(BoardBits board) const {
        const BoardBits free = ~board;
        BoardBits origins = validOrigins;
        for (int k = 0; k < brickCount; ++k)
            origins &= free >> BitIndex(cells[k].x, cells[k].y);
        return origins;
    }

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
