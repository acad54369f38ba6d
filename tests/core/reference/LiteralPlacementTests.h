/*
 * Answers placement questions by looping over bricks and cells. A shape id becomes a figure with
 * unturned positions; one brick is taken as the anchor and put on a cell, and the cells of the
 * others follow from their distance to it. The functions build on each other, from one anchor on
 * one cell up to the whole board, and the line-completion test repeats the same steps along one
 * line. The class at the end rebuilds board and figure in each call, so nothing is kept between
 * calls.
 */
#pragma once
// The placement tests written out step by step on brick positions, as the rules describe them:
// bricks laid out in a figure box, turned with the figure, offsets found by dividing position
// differences by the brick size and rounding. Slow on purpose of being plain; the mask version
// in core/board must give the same answers (tests/core) and is measured against it (bench/).
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Coords.h"
#include "core/FiguresViredOdeza.h"
#include "core/board/PlacementTests.h"

namespace PuzzleGame::Gameplay::Reference {

// A figure as the tests see one: its bricks' positions inside the figure box, in brick order,
// the box's rotation and the bricks' size.
struct LiteralFigure {
    // Positions before the turn, relative to the box centre. An anchor given as a number is an
    // index into this list.
    std::vector<Engine::Vec2> positions;
    float rotation = 0;
    // Positions are built as multiples of this size and divided by it again in CellOfBrick, so it
    // sets the scale and not the resulting cells.
    Engine::Vec2 brickSize{58, 58};
};

// The board as a grid of occupied cells, [x][y].
struct LiteralBoard {
    int width = kBoardSize;
    int height = kBoardSize;
    std::vector<std::vector<bool>> occupied;

    explicit LiteralBoard(BoardBits bits) : occupied(kBoardSize, std::vector<bool>(kBoardSize)) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y)
                occupied[x][y] = (bits & CellBit(x, y)) != 0;
        }
    }
    // The range checks come first, so a cell off the board counts as not empty and is never used
    // as an index.
    bool IsEmptyCell(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height && !occupied[x][y];
    }
};

// The figure a candidate test builds: bricks a quarter of the box apart around its centre.
inline LiteralFigure BuildLiteralFigure(TurnedShapeId id) {
    const auto& raw = PuzzleViredOdeza::FiguresViredOdeza::RawFigurePresets()[id.rawIndex];
    LiteralFigure figure;
    const Engine::Vec2 box{figure.brickSize.x * 4, figure.brickSize.y * 4};
    const Engine::Vec2 pivot{0.5f, 0.5f};
    // Raw rows run from the top down while y points up, so starting at the last row numbers the
    // bricks from the bottom left, row by row.
    for (int row = raw.rows - 1; row >= 0; --row) {
        for (int column = 0; column < raw.columns; ++column) {
            if (raw.At(row, column) != 1)
                continue;
            const float rowFromBottom = static_cast<float>(raw.rows - 1 - row);
            // The half-brick term makes these brick centres: three columns give x = -58, 0 and 58,
            // and two rows give y = -29 and 29.
            figure.positions.push_back(
                {box.x / 4 * (column - raw.columns / 2.0f) + box.x / 4 * pivot.x,
                 box.y / 4 * pivot.y + box.y / 4 * (rowFromBottom - raw.rows / 2.0f)});
        }
    }
    figure.rotation = id.quarterTurns * 90.0f;
    return figure;
}

// Turns counter-clockwise about the box centre: at 90 degrees (58, -29) becomes (29, 58). The
// small errors left by the float sine and cosine disappear in the rounding of CellOfBrick.
inline Engine::Vec2 TurnedPosition(const LiteralFigure& figure, int brick) {
    const float radians = figure.rotation * std::numbers::pi_v<float> / 180.0f;
    const Engine::Vec2 p = figure.positions[brick];
    return {p.x * std::cos(radians) - p.y * std::sin(radians),
            p.x * std::sin(radians) + p.y * std::cos(radians)};
}

// The anchor is a turned position, not a brick number, and (x, y) is the cell it lies on. The
// anchor brick itself has difference zero and lands exactly there. The result may lie off the
// board, so callers check it before indexing.
inline Vector2Int CellOfBrick(const LiteralFigure& figure, int brick, Engine::Vec2 anchor, int x,
                              int y) {
    const Engine::Vec2 turned = TurnedPosition(figure, brick);
    return {x + RoundHalfToEven((turned.x - anchor.x) / figure.brickSize.x),
            y + RoundHalfToEven((turned.y - anchor.y) / figure.brickSize.y)};
}

// One brick off the board or on an occupied cell is enough to refuse. A figure without bricks
// passes here, but fails in the overloads below, which have no brick to anchor.
inline bool IsCanPlaceFigureWithAnchor(const LiteralBoard& board, Engine::Vec2 anchor, int x, int y,
                                       const LiteralFigure& figure) {
    for (int brick = 0; brick < static_cast<int>(figure.positions.size()); ++brick) {
        const Vector2Int cell = CellOfBrick(figure, brick, anchor, x, y);
        if (!board.IsEmptyCell(cell.x, cell.y))
            return false;
    }
    return true;
}

// Asks whether the figure can cover this cell with one of its bricks, trying each in turn as the
// anchor.
inline bool IsCanPlaceFigure(const LiteralBoard& board, int x, int y, const LiteralFigure& figure) {
    for (int brick = 0; brick < static_cast<int>(figure.positions.size()); ++brick) {
        if (IsCanPlaceFigureWithAnchor(board, TurnedPosition(figure, brick), x, y, figure))
            return true;
    }
    return false;
}

inline bool IsCanPlaceFigure(const LiteralBoard& board, const LiteralFigure& figure) {
    for (int x = 0; x < board.width; ++x) {
        for (int y = 0; y < board.height; ++y) {
            if (IsCanPlaceFigure(board, x, y, figure))
                return true;
        }
    }
    return false;
}

// Columns come before rows, each by rising index; a comparison of whole lists depends on that
// order.
inline std::vector<FocusedArea> GetFocusedAreaForCompleteLine(const LiteralBoard& board) {
    std::vector<FocusedArea> areas;
    // Cuts a line's empty cells into runs and keeps the line when it has one short run.
    auto consider = [&](int length, auto isEmpty, FocusedArea area) {
        // One length per unbroken run of empty cells: "##..####" gives {2}, while "#.#.####" gives
        // {1, 1} and is dropped although it also lacks two cells.
        std::vector<int> runs;
        bool inRun = false;
        for (int i = 0; i < length; ++i) {
            if (isEmpty(i)) {
                if (!inRun)
                    runs.push_back(0);
                ++runs.back();
                inRun = true;
            } else {
                inRun = false;
            }
        }
        // A full line has no runs and is not kept. Both thresholds are inclusive.
        if (runs.size() == 1 && runs[0] >= kMinEmptyThreshold && runs[0] <= kMaxEmptyThreshold) {
            areas.push_back(area);
        }
    };
    for (int x = 0; x < board.width; ++x) {
        consider(
            board.height, [&](int y) { return !board.occupied[x][y]; }, ColumnLine(x));
    }
    for (int y = 0; y < board.height; ++y) {
        consider(
            board.width, [&](int x) { return !board.occupied[x][y]; }, RowLine(y));
    }
    return areas;
}

inline bool IsCanLineCompleteFigure(const LiteralBoard& board, FocusedArea area,
                                    const LiteralFigure& figure) {
    // Without this check another orientation value would be handled as a row.
    if (area.orientation != LineOrientation::Row && area.orientation != LineOrientation::Column) {
        throw std::invalid_argument("orientation " +
                                    std::to_string(static_cast<int>(area.orientation)));
    }
    const bool column = area.orientation == LineOrientation::Column;
    const int length = column ? board.height : board.width;
    auto lineCell = [&](int i) {
        return column ? Vector2Int{area.index, i} : Vector2Int{i, area.index};
    };
    auto isOnLine = [&](Vector2Int cell) {
        return column ? cell.x == area.index && cell.y >= 0 && cell.y < length
                      : cell.y == area.index && cell.x >= 0 && cell.x < length;
    };
    const int brickCount = static_cast<int>(figure.positions.size());
    for (int b = 0; b < brickCount; ++b) {
        const Engine::Vec2 anchor = TurnedPosition(figure, b);
        // This only asks whether the figure fits with this anchor somewhere on the line; the
        // projection below starts from the first empty cell, whichever cell fitted here. On a full
        // line the anchor brick never fits, so the answer is false.
        bool placeable = false;
        for (int i = 0; i < length; ++i) {
            const Vector2Int cell = lineCell(i);
            if (IsCanPlaceFigureWithAnchor(board, anchor, cell.x, cell.y, figure))
                placeable = true;
        }
        if (!placeable)
            continue;

        // Marks the cells that are occupied already or would be filled by the projected figure.
        // With cells 3 and 4 empty, a flat pair anchored by its left brick on 3 also marks 4, and
        // the line is complete.
        std::vector<bool> marked(length, false);
        bool projected = false;
        for (int i = 0; i < length; ++i) {
            const Vector2Int cell = lineCell(i);
            if (board.occupied[cell.x][cell.y]) {
                marked[i] = true;
                continue;
            }
            // Later empty cells are skipped rather than ending the loop, because occupied cells
            // after them still have to be marked.
            if (projected)
                continue;
            projected = true;
            for (int k = 0; k < brickCount; ++k) {
                const Vector2Int target = CellOfBrick(figure, k, anchor, cell.x, cell.y);
                if (target.x < 0 || target.x >= board.width || target.y < 0 ||
                    target.y >= board.height) {
                    // Ends the projection at the first brick off the board; marks made by earlier
                    // bricks stay, so brick order matters here.
                    break;
                }
                // Bricks beside the line neither add a mark nor stop the projection.
                if (!isOnLine(target))
                    continue;
                if (!board.occupied[target.x][target.y])
                    marked[column ? target.y : target.x] = true;
            }
        }
        bool allMarked = true;
        for (bool m : marked)
            allMarked = allMarked && m;
        if (allMarked)
            return true;
    }
    return false;
}

// The same tests behind the dealer's interface, so a deal can run on them.
class LiteralPlacementTests final : public IPlacementTests {
public:
    bool IsCanPlaceFigureWithAnchor(BoardBits board, TurnedShapeId figure, int anchor,
                                    Vector2Int cell) const override {
        const LiteralFigure literal = BuildLiteralFigure(figure);
        // The namespace must be named: inside the class the plain name finds the member functions
        // and hides the free ones.
        return Reference::IsCanPlaceFigureWithAnchor(
            LiteralBoard(board), TurnedPosition(literal, anchor), cell.x, cell.y, literal);
    }
    bool IsCanPlaceFigure(BoardBits board, TurnedShapeId figure, Vector2Int cell) const override {
        return Reference::IsCanPlaceFigure(LiteralBoard(board), cell.x, cell.y,
                                           BuildLiteralFigure(figure));
    }
    bool IsCanPlaceFigure(BoardBits board, TurnedShapeId figure) const override {
        return Reference::IsCanPlaceFigure(LiteralBoard(board), BuildLiteralFigure(figure));
    }
    std::vector<FocusedArea> GetFocusedAreaForCompleteLine(BoardBits board) const override {
        return Reference::GetFocusedAreaForCompleteLine(LiteralBoard(board));
    }
    bool IsCanLineCompleteFigure(BoardBits board, FocusedArea area,
                                 TurnedShapeId figure) const override {
        return Reference::IsCanLineCompleteFigure(LiteralBoard(board), area,
                                                  BuildLiteralFigure(figure));
    }
};

}  // namespace PuzzleGame::Gameplay::Reference
