#pragma once
#include <vector>

#include "core/Coords.h"
#include "core/board/BitBoard.h"
#include "core/model/GameModel.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

class BlockPuzzleController;

// A tray figure as a player sees it: its bricks' cells, moved so the lowest x and y are 0.
struct SlotShape {
    std::vector<Vector2Int> cells;  // in brick order
    int width = 0;
    int height = 0;
    BoardBits mask = 0;  // the cells with the lowest corner on cell (0, 0)

    bool Empty() const { return cells.empty(); }
    // The board cell of the first brick when the shape's lowest corner lies on `origin`.
    Vector2Int FirstBrickCell(Vector2Int origin) const { return origin + cells.front(); }
};

// What a bot may look at: which cells of the board are taken, and the figures in the tray.
// Nothing about the dealer (levels, random numbers, what comes next).
struct TableView {
    BoardBits board = 0;
    std::vector<SlotShape> slots;
};

// Reads the board and the tray from the game on screen: the tray shapes from where each slot's
// bricks lie in their (turned) figure box.
TableView ReadTable(const BlockPuzzleController& game);
// The same from the game's model: what the game holds true, read without a brick's position. The
// bot runs play from it; a figure's bricks and its slot's record agree on every accepted drop.
TableView ReadTable(const GameModel& model);

// The shape whose bricks lie at these cells (in brick order, any offset).
SlotShape ShapeFromCells(const std::vector<Vector2Int>& cells);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
