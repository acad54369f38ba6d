/*
 * Works out, on first request, three tables about the catalogue shapes: each shape in its four
 * quarter turns, where runs of its bricks start, and an order for finding where all shapes fit.
 * The run starts and the fit order are both derived from the turned shapes, which are fetched
 * through their accessor and so exist first whichever table is asked for. Each table is built once
 * and then shared by const reference. In the fit order a shape is one number, raw index times
 * kTurnCount plus quarter turns.
 */
#include "core/board/TurnedShapes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/FiguresViredOdeza.h"

namespace PuzzleGame::Gameplay {
namespace {

using PuzzleViredOdeza::FiguresViredOdeza;

// Counter-clockwise by a quarter: (x, y) -> (-y, x).
Vector2Int TurnQuarter(Vector2Int cell) {
    return {-cell.y, cell.x};
}

// Turning about the origin can make coordinates negative, so the cells are then moved until their
// lowest corner is (0, 0). Brick order survives: (0,0), (1,0), (2,0) turned twice becomes (0,0),
// (-1,0), (-2,0) and ends as (2,0), (1,0), (0,0), leaving brick 0 rightmost.
TurnedShape Build(int rawIndex, int quarterTurns) {
    const auto cells = FiguresViredOdeza::RawFigurePresets()[rawIndex].BrickCells();
    TurnedShape shape;
    shape.brickCount = static_cast<int>(cells.size());
    Vector2Int lowest{kBoardSize, kBoardSize};
    for (int i = 0; i < shape.brickCount; ++i) {
        Vector2Int cell = cells[i];
        for (int turn = 0; turn < quarterTurns; ++turn)
            cell = TurnQuarter(cell);
        shape.cells[i] = cell;
        lowest = {std::min(lowest.x, cell.x), std::min(lowest.y, cell.y)};
    }
    for (int i = 0; i < shape.brickCount; ++i) {
        Vector2Int& cell = shape.cells[i];
        cell = cell - lowest;
        shape.width = std::max(shape.width, cell.x + 1);
        shape.height = std::max(shape.height, cell.y + 1);
        shape.baseMask |= CellBit(cell.x, cell.y);
    }
    // Slots past the last brick repeat brick 0, so testing all kMaxBricks slots gives the same
    // answer as testing the real bricks.
    for (int k = 0; k < TurnedShape::kMaxBricks; ++k) {
        const Vector2Int cell = shape.cells[k < shape.brickCount ? k : 0];
        shape.fitShifts[k] = static_cast<std::uint8_t>(BitIndex(cell.x, cell.y));
    }
    // Corners that keep the whole shape on the board. A shape 3 wide and 1 high gets x = 0..5 and
    // y = 0..7; beyond these its shifted mask would spill into another column or off the word.
    for (int x = 0; x + shape.width <= kBoardSize; ++x) {
        for (int y = 0; y + shape.height <= kBoardSize; ++y)
            shape.validOrigins |= CellBit(x, y);
    }
    return shape;
}

TurnedShapeTable BuildTable() {
    TurnedShapeTable table;
    for (int raw = 0; raw < FiguresViredOdeza::RawFigureCount; ++raw) {
        for (int turns = 0; turns < kTurnCount; ++turns)
            table[raw][turns] = Build(raw, turns);
    }
    return table;
}

// Where runs of `length` bricks start in the shape along `step`, bit-reversed.
BoardBits ReversedRunStarts(const TurnedShape& shape, Vector2Int step, int length) {
    // A start at bit index s is stored at 63 - s, so a right shift by 63 - g moves it to g - s,
    // the corner that lays it on cell g. With s = 8 and g = 19, bit 55 moves by 44 to bit 11.
    BoardBits starts = 0;
    for (int i = 0; i < shape.brickCount; ++i) {
        bool run = true;
        for (int k = 0; k < length && run; ++k) {
            const Vector2Int cell = shape.cells[i] + Vector2Int{step.x * k, step.y * k};
            // The board check must come first: (0, 8) has the same bit index as (1, 0), so a
            // column run would otherwise continue into the next column.
            run = IsOnBoard(cell.x, cell.y) && (shape.baseMask & CellBit(cell.x, cell.y)) != 0;
        }
        if (run)
            starts |= BoardBits{1} << (63 - BitIndex(shape.cells[i].x, shape.cells[i].y));
    }
    return starts;
}

RunStartTable BuildRunStarts() {
    RunStartTable table{};
    const TurnedShapeTable& shapes = AllTurnedShapes();
    for (const LineOrientation orientation : {LineOrientation::Row, LineOrientation::Column}) {
        const int o = static_cast<int>(orientation);
        const Vector2Int step =
            orientation == LineOrientation::Row ? Vector2Int{1, 0} : Vector2Int{0, 1};
        // Length 0 keeps its zeros, as do lengths that no run in the shape reaches. A longer run
        // counts for shorter lengths too: three bricks in line hold two starts for length 2.
        for (int length = 1; length <= kBoardSize; ++length) {
            for (int raw = 0; raw < FiguresViredOdeza::RawFigureCount; ++raw) {
                for (int turns = 0; turns < kTurnCount; ++turns)
                    table[o][length][raw][turns] =
                        ReversedRunStarts(shapes[raw][turns], step, length);
            }
        }
    }
    return table;
}

// The cheapest way to find shape `index` from the shapes in `found` (none bigger than it): the
// one inside it, at some offset, that leaves the fewest bricks over, or no parent at all.
FitStep PlanStep(const TurnedShapeTable& shapes, int index, const std::vector<int>& found) {
    const TurnedShape& shape = shapes[index / kTurnCount][index % kTurnCount];
    FitStep step;
    step.shape = static_cast<std::uint8_t>(index);
    step.validOrigins = shape.validOrigins;
    // Without a parent every brick is left over. The strict comparison below keeps the earliest
    // candidate among equals.
    BoardBits extra = shape.baseMask;
    for (const int candidate : found) {
        const TurnedShape& parent = shapes[candidate / kTurnCount][candidate % kTurnCount];
        for (int dx = 0; dx + parent.width <= shape.width; ++dx) {
            for (int dy = 0; dy + parent.height <= shape.height; ++dy) {
                const BoardBits placed = parent.baseMask << BitIndex(dx, dy);
                if ((placed & ~shape.baseMask) == 0 &&
                    std::popcount(shape.baseMask & ~placed) < std::popcount(extra)) {
                    extra = shape.baseMask & ~placed;
                    step.parent = static_cast<std::uint8_t>(candidate);
                    step.parentShift = static_cast<std::uint8_t>(BitIndex(dx, dy));
                }
            }
        }
    }
    const int extraCount = std::popcount(extra);
    // Checked before the loop below writes one entry per leftover brick into the step.
    if (extraCount > FitStep::kMaxExtraBricks) {
        throw std::logic_error("catalogue shape " + std::to_string(index / kTurnCount) +
                               " turned " + std::to_string(index % kTurnCount) + " leaves " +
                               std::to_string(extraCount) + " bricks beyond any smaller one");
    }
    // Places left over test a brick of the shape once more, which changes nothing (a turn of a
    // symmetric shape is its parent with no brick over).
    step.extraShifts.fill(shape.fitShifts[0]);
    for (int k = 0; extra != 0; ++k, extra &= extra - 1)
        step.extraShifts[k] = static_cast<std::uint8_t>(std::countr_zero(extra));
    return step;
}

FitPlan BuildFitPlan() {
    const TurnedShapeTable& shapes = AllTurnedShapes();
    std::vector<int> order(kTurnedShapeCount);
    std::iota(order.begin(), order.end(), 0);
    // Fewer bricks first, so that a parent's step precedes the steps built on it; the plan has to
    // be followed in this order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return shapes[a / kTurnCount][a % kTurnCount].brickCount <
               shapes[b / kTurnCount][b % kTurnCount].brickCount;
    });
    FitPlan plan;
    std::vector<int> found;
    for (std::size_t i = 0; i < order.size(); ++i) {
        plan[i] = PlanStep(shapes, order[i], found);
        found.push_back(order[i]);
    }
    return plan;
}

}  // namespace

// Negative multiples pass, while 45, infinities and NaN do not.
bool IsQuarterTurn(float degrees) {
    constexpr float kLargestTurn = 360 * 100;  // far beyond any angle the game writes
    return std::isfinite(degrees) && std::abs(degrees) <= kLargestTurn &&
           std::fmod(degrees, 90.0f) == 0;
}

// Adding 4 before the second remainder brings negative turns into 0..3: -90 gives -1, then 3, and
// 450 gives 5, then 1. Other angles are rounded to the nearest quarter, not rejected.
int QuarterTurnsOf(float degrees) {
    const int quarters = static_cast<int>(std::lround(degrees / 90.0f));
    return ((quarters % 4) + 4) % 4;
}

const TurnedShapeTable& AllTurnedShapes() {
    static const TurnedShapeTable table = BuildTable();
    return table;
}

const RunStartTable& AllReversedRunStarts() {
    static const RunStartTable table = BuildRunStarts();
    return table;
}

const FitPlan& EveryShapeFitPlan() {
    static const FitPlan plan = BuildFitPlan();
    return plan;
}

// Throws std::out_of_range for an id outside the table, before anything is indexed.
const TurnedShape& GetTurnedShape(TurnedShapeId id) {
    const TurnedShapeTable& table = AllTurnedShapes();
    if (id.rawIndex < 0 || id.rawIndex >= FiguresViredOdeza::RawFigureCount ||
        id.quarterTurns < 0 || id.quarterTurns > 3) {
        throw std::out_of_range("no catalogue shape " + std::to_string(id.rawIndex) + " turned " +
                                std::to_string(id.quarterTurns) + " quarters");
    }
    return table[id.rawIndex][id.quarterTurns];
}

}  // namespace PuzzleGame::Gameplay
