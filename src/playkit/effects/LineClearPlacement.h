#pragma once
#include "platform/Math.h"

// Where the flash of a cleared line sits on the board, in the board's local units.
struct LineClearPlacement {
    Engine::Vec2 position;
    float rotation = 0;  // degrees about the screen normal
};

// A board cell is this many local units wide.
inline constexpr float kLineClearCellSize = 116;

// The flash of a cleared column (`row` -1) or of a cleared row (`column` -1) on a board of
// `columnCount` x `rowCount` cells. The board's middle is half the counts, rounded with halves
// to even; a column flash is upright, a row flash is turned by 90 degrees.
LineClearPlacement PlaceLineClearEffect(int column, int row, int columnCount, int rowCount);
