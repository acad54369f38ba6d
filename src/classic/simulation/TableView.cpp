#include "classic/simulation/TableView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "classic/GameControllerViredOdeza.h"
#include "platform/Object.h"
#include "platform/RectGeometry.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// A turn by the figure box's rotation, counter-clockwise.
struct Turn {
    explicit Turn(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        c = std::cos(radians);
        s = std::sin(radians);
    }
    Engine::Vec2 operator()(Engine::Vec2 p) const { return {p.x * c - p.y * s, p.x * s + p.y * c}; }
    float c, s;
};

SlotShape ReadSlot(const FigureController& figure) {
    if (figure.bricks.empty()) return {};
    const Turn turn(figure.GetObject()->Rect().rotation);
    const Engine::Vec2 size = Engine::RectGeometry::Size(*figure.bricks.front()->GetObject());
    const Engine::Vec2 first = turn(figure.bricks.front()->GetObject()->Rect().anchoredPosition);
    std::vector<Vector2Int> cells;
    cells.reserve(figure.bricks.size());
    for (const Brick* brick : figure.bricks) {
        const Engine::Vec2 offset = turn(brick->GetObject()->Rect().anchoredPosition) - first;
        cells.push_back(RoundHalfToEven(Engine::Vec2{offset.x / size.x, offset.y / size.y}));
    }
    return ShapeFromCells(cells);
}

}  // namespace

SlotShape ShapeFromCells(const std::vector<Vector2Int>& cells) {
    SlotShape shape;
    if (cells.empty()) return shape;
    shape.cells.reserve(cells.size());
    Vector2Int low{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const Vector2Int cell : cells) low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
    for (const Vector2Int cell : cells) {
        const Vector2Int moved = cell - low;
        shape.cells.push_back(moved);
        shape.width = std::max(shape.width, moved.x + 1);
        shape.height = std::max(shape.height, moved.y + 1);
        if (IsOnBoard(moved.x, moved.y)) shape.mask |= CellBit(moved.x, moved.y);
    }
    return shape;
}

TableView ReadTable(const GameControllerViredOdeza& game) {
    TableView view;
    view.board = game.GetOccupancy();
    view.slots.reserve(game.figureControllers.size());
    for (const FigureController* figure : game.figureControllers) view.slots.push_back(ReadSlot(*figure));
    return view;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
