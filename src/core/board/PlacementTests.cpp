#include "core/board/PlacementTests.h"

#include <stdexcept>
#include <string>

namespace PuzzleGame::Gameplay {
namespace {

bool FitsWithAnchor(BoardBits board, const TurnedShape& shape, int anchor, Vector2Int cell) {
    const BoardBits mask = shape.MaskWithAnchor(anchor, cell);
    return mask != 0 && (mask & board) == 0;
}

}  // namespace

bool MaskPlacementTests::IsCanPlaceFigureWithAnchor(BoardBits board, TurnedShapeId figure,
                                                    int anchor, Vector2Int cell) const {
    return FitsWithAnchor(board, GetTurnedShape(figure), anchor, cell);
}

bool MaskPlacementTests::IsCanPlaceFigure(BoardBits board, TurnedShapeId figure,
                                          Vector2Int cell) const {
    const TurnedShape& shape = GetTurnedShape(figure);
    for (int anchor = 0; anchor < shape.brickCount; ++anchor) {
        if (FitsWithAnchor(board, shape, anchor, cell))
            return true;
    }
    return false;
}

bool MaskPlacementTests::IsCanPlaceFigure(BoardBits board, TurnedShapeId figure) const {
    return GetTurnedShape(figure).FittingOrigins(board) != 0;
}

std::vector<FocusedArea> MaskPlacementTests::GetFocusedAreaForCompleteLine(BoardBits board) const {
    return GetFocusedAreas(board);
}

bool MaskPlacementTests::IsCanLineCompleteFigure(BoardBits board, FocusedArea area,
                                                 TurnedShapeId figure) const {
    if (area.orientation != LineOrientation::Row && area.orientation != LineOrientation::Column) {
        throw std::invalid_argument("line orientation must be 0 (row) or 1 (column), not " +
                                    std::to_string(static_cast<int>(area.orientation)));
    }
    const TurnedShape& shape = GetTurnedShape(figure);
    const BoardBits gaps = LineMask(area) & ~board;
    if (gaps == 0)
        return false;  // nothing can be put on a full line
    // The first empty cell in the line's walking order is its lowest bit either way: a column
    // walks up through its byte, a row walks right through bits y, 8 + y, ...
    const int firstGap = std::countr_zero(gaps);
    const Vector2Int firstGapCell{firstGap / kBoardSize, firstGap % kBoardSize};
    // Every placement that covers the gaps covers the first one, with one of its bricks there.
    for (int anchor = 0; anchor < shape.brickCount; ++anchor) {
        const BoardBits mask = shape.MaskWithAnchor(anchor, firstGapCell);
        if (mask != 0 && (mask & board) == 0 && (gaps & ~mask) == 0)
            return true;
    }
    return false;
}

}  // namespace PuzzleGame::Gameplay
