/*
 * Builds what a bot sees of the board and tray, from either the controller or the model. Both
 * readers add one entry per slot, in order, and pass the cells through ShapeFromCells, so shapes
 * compare equal wherever their source placed them.
 */
#include "classic/simulation/TableView.h"

#include <algorithm>
#include <limits>

#include "classic/BlockPuzzleController.h"
#include "core/board/TurnedShapes.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

SlotShape ShapeFromCells(const std::vector<Vector2Int>& cells) {
    SlotShape shape;
    if (cells.empty())
        return shape;
    shape.cells.reserve(cells.size());
    Vector2Int low{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const Vector2Int cell : cells)
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
    // Cells (2,3), (3,3), (3,4) have low (2,3) and become (0,0), (1,0), (1,1), with width 2 and
    // height 2.
    for (const Vector2Int cell : cells) {
        const Vector2Int moved = cell - low;
        shape.cells.push_back(moved);
        shape.width = std::max(shape.width, moved.x + 1);
        shape.height = std::max(shape.height, moved.y + 1);
        // A cell beyond the board has no bit; it still counts in cells, width and height.
        if (IsOnBoard(moved.x, moved.y))
            shape.mask |= CellBit(moved.x, moved.y);
    }
    return shape;
}

TableView ReadTable(const BlockPuzzleController& game) {
    TableView view;
    view.board = game.GetOccupancy();
    view.slots.reserve(game.figureControllers.size());
    for (const FigureController* figure : game.figureControllers)
        view.slots.push_back(ShapeFromCells(figure->ShapeCells()));
    return view;
}

TableView ReadTable(const GameModel& model) {
    TableView view;
    view.board = model.occupancy;
    view.slots.reserve(model.tray.size());
    for (const GameModel::Slot& slot : model.tray) {
        if (slot.Empty()) {
            // The empty entry keeps later slots at their own index.
            view.slots.emplace_back();
            continue;
        }
        const TurnedShape& shape = slot.Shape();
        view.slots.push_back(
            ShapeFromCells({shape.cells.begin(), shape.cells.begin() + shape.brickCount}));
    }
    return view;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
