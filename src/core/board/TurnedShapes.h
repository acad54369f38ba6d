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

inline constexpr int kTurnedShapeCount =
    PuzzleViredOdeza::FiguresViredOdeza::RawFigureCount * kTurnCount;

constexpr int TurnedShapeIndex(TurnedShapeId id) {
    return id.rawIndex * kTurnCount + id.quarterTurns;
}

// One step of finding where every shape fits at once. Most shapes hold a smaller one of the
// catalogue (their parent) at some offset, and a brick or two more: the corners at which such a
// shape fits are the parent's, shifted down by that offset, where those bricks' cells are free
// too. So each shape costs a shift or three rather than one per brick.
struct FitStep {
    static constexpr int kMaxExtraBricks = 3;
    static constexpr std::uint8_t kNoParent = kTurnedShapeCount;  // start from every cell

    std::uint8_t shape = 0;  // TurnedShapeIndex of the shape this step finds
    std::uint8_t parent = kNoParent;
    std::uint8_t parentShift = 0;  // bit offset of the parent's lowest corner in the shape
    // The other bricks' bit offsets, the last one repeated where there are fewer.
    std::array<std::uint8_t, kMaxExtraBricks> extraShifts{};
    BoardBits validOrigins = 0;
};

// A step per shape, every parent before the shapes it is in. Throws std::logic_error if some
// catalogue shape needs more than FitStep::kMaxExtraBricks bricks beyond any smaller one.
using FitPlan = std::array<FitStep, kTurnedShapeCount>;
const FitPlan& EveryShapeFitPlan();

// The corners at which each shape fits (TurnedShape::FittingOrigins), by TurnedShapeIndex.
using EveryShapeFits = std::array<BoardBits, kTurnedShapeCount + 1>;  // + every cell, for roots
inline void FindEveryShapeFit(BoardBits board, EveryShapeFits& fits) {
    const BoardBits free = ~board;
    fits[FitStep::kNoParent] = ~BoardBits{0};
    for (const FitStep& step : EveryShapeFitPlan()) {
        BoardBits origins = step.validOrigins & (fits[step.parent] >> step.parentShift);
        for (const std::uint8_t shift : step.extraShifts)
            origins &= free >> shift;
        fits[step.shape] = origins;
    }
}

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
