/*
 * Computes the position and turn of a cleared line's flash from its index and the board's size
 * alone.
 */
#include "playkit/effects/LineClearPlacement.h"

#include "core/Coords.h"

namespace {

float Offset(int index, int count) {
    // -1 marks the axis the line runs along, where the flash stays at the board's middle.
    if (index < 0)
        return 0;
    const int middle = PuzzleGame::Gameplay::RoundHalfToEven(static_cast<float>(count) / 2.0f);
    return static_cast<float>(index - middle) * kLineClearCellSize;
}

}  // namespace

LineClearPlacement PlaceLineClearEffect(int column, int row, int columnCount, int rowCount) {
    constexpr float halfCell = kLineClearCellSize / 2;
    LineClearPlacement placement;
    placement.position = {Offset(column, columnCount), Offset(row, rowCount)};
    // Half a cell leads from the cell's edge to its centre: column 0 of 8 gives (0 - 4) * 116 + 58
    // = -406.
    if (column >= 0) {
        placement.position.x += halfCell;
    } else {
        placement.position.y += halfCell;
        placement.rotation = 90;
    }
    return placement;
}
