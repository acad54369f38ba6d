#pragma once
#include <array>
#include <cstdint>

#include "core/Coords.h"
#include "core/FiguresViredOdeza.h"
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
    // The bricks' bit offsets, the places past the last brick repeating the first: the fit test
    // takes the same nine steps for every shape, with no branch on the brick count to mispredict
    // when it runs through the table.
    std::array<std::uint8_t, kMaxBricks> fitShifts{};

    // The corner cells at which the shape lands on free cells only. Shifting the free cells
    // down by a brick's bit offset lines each corner up with that brick's cell, so one AND per
    // brick answers every placement at once (no wrap-around: valid corners keep bricks on the
    // board).
    BoardBits FittingOrigins(BoardBits board) const {
        const BoardBits free = ~board;
        BoardBits origins = validOrigins;
        for (const std::uint8_t shift : fitShifts)
            origins &= free >> shift;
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

inline constexpr int kTurnCount = 4;
// [raw index][quarter turns]
using TurnedShapeTable = std::array<std::array<TurnedShape, kTurnCount>,
                                    PuzzleViredOdeza::FiguresViredOdeza::RawFigureCount>;

// The table of every catalogue shape in its four rotations, built once.
const TurnedShapeTable& AllTurnedShapes();
const TurnedShape& GetTurnedShape(TurnedShapeId id);

// [orientation][length][raw index][quarter turns]: the cells of the shape's baseMask where a run
// of `length` (1..8) of its bricks starts along a row (orientation 0) or a column (1), bit-
// reversed for CornersCoveringRun. One length and orientation of every shape lie side by side.
using RunStartTable =
    std::array<std::array<std::array<std::array<BoardBits, kTurnCount>,
                                     PuzzleViredOdeza::FiguresViredOdeza::RawFigureCount>,
                          kBoardSize + 1>,
               2>;
const RunStartTable& AllReversedRunStarts();

// The corner cells at which a shape covers a run of cells that starts on bit `first`: corner =
// run start on the board - run start in the shape, for every start in the shape at once. A start
// right of the run's row would wrap into the column before at a row from which the shape's
// height leaves the board, so the result is exact once met with corners inside validOrigins.
constexpr BoardBits CornersCoveringRun(BoardBits reversedRunStarts, int first) {
    return reversedRunStarts >> (63 - first);
}

}  // namespace PuzzleGame::Gameplay
