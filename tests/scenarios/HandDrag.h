#pragma once
#include <array>
#include <vector>

#include "DriverProcess.h"
#include "platform/Json.h"

namespace Scenario {

using Cell = std::array<int, 2>;
// Cells as the driver lists them ([[x, y], ...]), sorted, so lists in any order compare.
std::vector<Cell> SortedCells(const Engine::Json& cells);

// A classic game saved with the tutorial done, an empty board and these catalogue shapes in the
// tray (-1 = empty slot), each turned by its quarter turns; brick numbers 2, 3 and 4.
Engine::Json StoredTray(const std::array<int, 3>& shapes, const std::array<int, 3>& quarterTurns);
// Stores `game` as the classic game of a fresh data folder, starts on it and lets the board
// settle.
void StartOnStoredGame(DriverProcess& driver, const Engine::Json& game);

// What a quick hand drag saw: the preview after its last move, and the release's reply.
struct HandDragResult {
    Engine::Json lastPreview;
    Engine::Json release;
};
// Drags with raw pointer events, a frame each, as a quick hand does: down on the slot's figure,
// one large move to the middle of board cell (x, y), a second one that corrects by what the
// figure shows (its cells over the cells (x, y) + its "cells"), and up with no further move.
HandDragResult QuickHandDrag(DriverProcess& driver, int slot, int x, int y);
// Down on the slot's figure, one large move that puts the finger on the middle of board cell
// (x, y), and up there.
HandDragResult OneMoveHandDrag(DriverProcess& driver, int slot, int x, int y);

}  // namespace Scenario
