/*
 * Translates between cells, layout positions and world positions, and decides whether a held
 * figure would land on free cells. World questions go through GetWorldField, which measures the
 * board as it is laid out now, and CoordsIn, which turns a point into a cell. fieldTransform must
 * be set before any geometry call, and CreateField must have run before the field is indexed.
 */
#include "core/BaseGameController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/figures/FigureController.h"
#include "platform/Object.h"
#include "platform/RectGeometry.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace PuzzleGame::Gameplay {

// Cells off the board are left out, so corner (0, 0) yields just (0, 1) and (1, 0).
std::vector<Vector2Int> BaseGameController::GetAdjacentCoords(Vector2Int cell) const {
    std::vector<Vector2Int> result;
    for (const Vector2Int step :
         {Vector2Int{0, 1}, Vector2Int{0, -1}, Vector2Int{-1, 0}, Vector2Int{1, 0}}) {
        if (IsOnBoard(cell + step))
            result.push_back(cell + step);
    }
    return result;
}

std::vector<Vector2Int> BaseGameController::GetAdjacentAreaCoords(Vector2Int cell) const {
    // This call is virtual: an override changes the first part of the list, while the diagonals
    // below are still added.
    std::vector<Vector2Int> result = GetAdjacentCoords(cell);
    for (const Vector2Int step :
         {Vector2Int{-1, 1}, Vector2Int{1, 1}, Vector2Int{-1, -1}, Vector2Int{1, -1}}) {
        if (IsOnBoard(cell + step))
            result.push_back(cell + step);
    }
    return result;
}

Engine::Vec2 BaseGameController::GetBrickSize() const {
    const Engine::Vec2 size = Engine::RectGeometry::Size(*fieldTransform);
    return {size.x / static_cast<float>(bricksCount.x), size.y / static_cast<float>(bricksCount.y)};
}

Engine::Vec2 BaseGameController::GetBrickPosition(Vector2Int cell) const {
    return BrickPositionFor(cell, GetBrickSize());
}

// With a brick size of 100 and a pivot of 0.5, cell (2, 0) gives (250, 50).
Engine::Vec2 BaseGameController::BrickPositionFor(Vector2Int cell, Engine::Vec2 brickSize) const {
    const Engine::Vec2 pivot = brickTemplate.pivot;
    return {cell.x * brickSize.x + brickSize.x * pivot.x,
            cell.y * brickSize.y + brickSize.y * pivot.y};
}

// Maps two opposite corners of the field to the canvas and divides their distance by the cell
// count, so scaling anywhere up the parent chain is already in cellSize. This relies on the field
// not being rotated.
BaseGameController::WorldField BaseGameController::GetWorldField() const {
    const Engine::UI::RectLayout layout = Engine::UI::LayoutOf(*fieldTransform);
    const Engine::Rect& local = layout.local;
    const Engine::Vec2 corner = layout.ToCanvas({local.x, local.y});
    const Engine::Vec2 span =
        layout.ToCanvas({local.x + local.width, local.y + local.height}) - corner;
    return {
        corner,
        {span.x / static_cast<float>(bricksCount.x), span.y / static_cast<float>(bricksCount.y)}};
}

Vector2Int BaseGameController::CoordsIn(const WorldField& board, Engine::Vec2 worldPosition,
                                        Engine::Vec2 pivot) {
    const Engine::Vec2 corner = board.corner;
    const Engine::Vec2 size = board.cellSize;
    // Undoes GetWorldBrickPosition. With the corner at 100, cells of 50 and a pivot of 0.5, x =
    // 225 gives (225 - 100 - 25) / 50 = 2. A point exactly between cells goes to the even one: 2.5
    // becomes 2 and 3.5 becomes 4.
    return RoundHalfToEven(Engine::Vec2{(worldPosition.x - corner.x - pivot.x * size.x) / size.x,
                                        (worldPosition.y - corner.y - pivot.y * size.y) / size.y});
}

Engine::Vec2 BaseGameController::GetWorldBrickSize() const {
    return GetWorldField().cellSize;
}

Engine::Vec2 BaseGameController::GetWorldBrickPosition(Vector2Int cell) const {
    const WorldField board = GetWorldField();
    const Engine::Vec2 pivot = brickTemplate.pivot;
    return board.corner + Engine::Vec2{(cell.x + pivot.x) * board.cellSize.x,
                                       (cell.y + pivot.y) * board.cellSize.y};
}

Vector2Int BaseGameController::BrickPositionToCoords(Engine::Vec2 worldPosition,
                                                     Engine::Vec2 pivot) const {
    return CoordsIn(GetWorldField(), worldPosition, pivot);
}

// Uses the brick's own pivot, not the template's, because the position read here is that of its
// own rect.
Vector2Int BaseGameController::GetCoords(const Brick& brick) const {
    const Engine::Object& object = *brick.GetObject();
    return BrickPositionToCoords(Engine::RectGeometry::WorldPosition(object), object.Rect().pivot);
}

// Snaps the figure's lower-left corner to a cell once, then places each brick by its rounded
// offset from that corner, so the figure keeps its shape. Rounded one by one, bricks at 2.49 and
// 3.51 would land in cells 2 and 4 with a gap; here the corner gives 2 and the offset 1.02 gives
// 3.
bool BaseGameController::TryGetCoords(const std::vector<Brick*>& bricks,
                                      std::vector<Vector2Int>& coords) const {
    // Sized up front, so after a failure the entries past the failing brick are still (0, 0). Use
    // the cells only when the result is true.
    coords.assign(bricks.size(), Vector2Int{});
    if (bricks.empty())
        return false;  // a figure without bricks is never dropped
    // A figure's bricks share their parent, whose layout is then taken once for all of them.
    const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
    const Engine::Object* parent = nullptr;
    Engine::UI::RectLayout parentLayout;
    auto worldPosition = [&](const Engine::Object& object) {
        if (!object.Parent())
            return Engine::UI::LayoutOf(object, viewport).ToCanvas({0, 0});
        // parent starts null and parentless objects have returned above, so the first brick to get
        // here fills the layout. A brick with another parent simply replaces it.
        if (object.Parent() != parent) {
            parent = object.Parent();
            parentLayout = Engine::UI::LayoutOf(*parent, viewport);
        }
        return Engine::UI::ChildLayout(parentLayout, object.Rect()).ToCanvas({0, 0});
    };
    std::vector<Engine::Vec2> positions;
    positions.reserve(bricks.size());
    Engine::Vec2 corner{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (const Brick* brick : bricks) {
        positions.push_back(worldPosition(*brick->GetObject()));
        // The lowest x and lowest y may come from different bricks, so the corner can be a spot
        // with no brick: bricks at (1, 0) and (0, 1) give (0, 0).
        corner = {std::min(corner.x, positions.back().x), std::min(corner.y, positions.back().y)};
    }
    const WorldField board = GetWorldField();
    // The first brick's pivot stands for the whole figure, so its bricks must share one pivot.
    const Vector2Int cornerCell =
        CoordsIn(board, corner, bricks.front()->GetObject()->Rect().pivot);
    const Engine::Vec2 size = board.cellSize;
    for (std::size_t k = 0; k < bricks.size(); ++k) {
        const Vector2Int cell =
            cornerCell + RoundHalfToEven(Engine::Vec2{(positions[k].x - corner.x) / size.x,
                                                      (positions[k].y - corner.y) / size.y});
        coords[k] = cell;
        // The board check has to come first, as it keeps the field from being indexed out of
        // range.
        if (!IsOnBoard(cell) || field[cell.x][cell.y] != nullptr)
            return false;
    }
    return true;
}

BoardBits BaseGameController::GetOccupancy() const {
    // The loops and bits assume kBoardSize both ways; a smaller field would be read past its end
    // and a larger one would lose cells.
    if (bricksCount.x != kBoardSize || bricksCount.y != kBoardSize) {
        throw std::logic_error("the bit board needs an 8 x 8 field");
    }
    BoardBits bits = 0;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (field[x][y])
                bits |= CellBit(x, y);
        }
    }
    return bits;
}

void BaseGameController::SetSortingOrder(Engine::Object& object, bool active) const {
    Engine::RectTransform& rect = object.Rect();
    rect.overrideSorting = active;
    // The old order stays in place when sorting is switched off. A changed highlightSortingOrder_
    // reaches an object only the next time it is activated.
    if (active)
        rect.sortingOrder = highlightSortingOrder_;
}

void BaseGameController::HighlightField(bool active) {
    SetSortingOrder(*fieldTransform, active);
}

void BaseGameController::HighlightBricks(bool active) {
    for (const auto& column : field) {
        for (NumberedBrick* brick : column) {
            if (brick)
                SetSortingOrder(*brick->GetObject(), active);
        }
    }
}

// Replaces the pointers only; bricks that were in the field are not destroyed here. Call it again
// after changing bricksCount, since IsOnBoard checks against bricksCount and not against the
// field's real size.
void BaseGameController::CreateField() {
    field.assign(bricksCount.x, std::vector<NumberedBrick*>(bricksCount.y, nullptr));
}

// Asks the same question as a real drop and throws the cells away. A figure without bricks is
// refused.
bool BaseGameController::AcceptsDrop(const FigureController& figure) const {
    std::vector<Vector2Int> cells;
    return TryGetCoords(figure.bricks, cells);
}

void BaseGameController::RefuseDrop(FigureController& figure) {
    figure.Shake();
}

}  // namespace PuzzleGame::Gameplay
