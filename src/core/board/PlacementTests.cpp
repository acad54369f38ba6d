#include "core/board/PlacementTests.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace PuzzleGame::Gameplay {
namespace {

bool FitsWithAnchor(BoardBits board, const TurnedShape& shape, int anchor, Vector2Int cell) {
    const BoardBits mask = shape.MaskWithAnchor(anchor, cell);
    return mask != 0 && (mask & board) == 0;
}

template <class Answer>
TurnedShapeSet EveryShapeFor(Answer&& answer) {
    TurnedShapeSet set;
    for (int raw = 0; raw < PuzzleViredOdeza::FiguresViredOdeza::RawFigureCount; ++raw) {
        std::uint8_t turns = 0;
        for (int q = 0; q < kTurnCount; ++q)
            turns |= static_cast<std::uint8_t>(answer(TurnedShapeId{raw, q}) ? 1 << q : 0);
        set.SetTurns(raw, turns);
    }
    return set;
}

void CheckAreaCount(std::span<const FocusedArea> areas) {
    if (areas.size() > LineCompleters{}.size()) {
        throw std::invalid_argument(std::to_string(areas.size()) +
                                    " lines asked about at once; a board has " +
                                    std::to_string(LineCompleters{}.size()));
    }
}

// The empty cells of a line the dealer could aim at.
BoardBits LineGaps(BoardBits board, FocusedArea area) {
    if (area.orientation != LineOrientation::Row && area.orientation != LineOrientation::Column) {
        throw std::invalid_argument("line orientation must be 0 (row) or 1 (column), not " +
                                    std::to_string(static_cast<int>(area.orientation)));
    }
    return LineMask(area) & ~board;
}

// The gaps of a line with their first one, the lowest bit in the line's walking order either
// way (a column walks up through its byte, a row walks right through bits y, 8 + y, ...), and
// the length of the run they form from it, 0 when they form more than one.
struct Gaps {
    BoardBits cells = 0;
    LineOrientation orientation = LineOrientation::Row;
    int first = 0;
    int runLength = 0;

    Gaps(BoardBits gaps, LineOrientation along)
        : cells(gaps), orientation(along), first(std::countr_zero(gaps)) {
        const int count = std::popcount(gaps);
        const BoardBits run = along == LineOrientation::Column
                                  ? BoardBits{0xFF} >> (kBoardSize - count)
                                  : RowMask(0) >> (64 - kBoardSize * count);
        runLength = (gaps >> first) == run ? count : 0;
    }
};

// A run of gaps tells the corners of every placement covering it at once, from the shape's run
// starts for the run's length and direction.
bool CompletesRun(BoardBits board, const TurnedShape& shape, BoardBits reversedRunStarts,
                  const Gaps& gaps) {
    const BoardBits corners = CornersCoveringRun(reversedRunStarts, gaps.first);
    return corners != 0 && (shape.FittingOrigins(board) & corners) != 0;
}

// Every placement that covers the gaps covers the first one, with one of its bricks there, so
// gaps that form no run are tried brick by brick on the first.
bool CompletesGaps(BoardBits board, const TurnedShape& shape, const Gaps& gaps) {
    const Vector2Int firstGapCell{gaps.first / kBoardSize, gaps.first % kBoardSize};
    for (int anchor = 0; anchor < shape.brickCount; ++anchor) {
        const BoardBits mask = shape.MaskWithAnchor(anchor, firstGapCell);
        if (mask != 0 && (mask & board) == 0 && (gaps.cells & ~mask) == 0)
            return true;
    }
    return false;
}

// The run starts of every shape for the gaps' run.
const auto& RunStartsFor(const Gaps& gaps) {
    return AllReversedRunStarts()[static_cast<int>(gaps.orientation)][gaps.runLength];
}

}  // namespace

TurnedShapeSet IPlacementTests::FittingShapes(BoardBits board) const {
    return EveryShapeFor([&](TurnedShapeId shape) { return IsCanPlaceFigure(board, shape); });
}

LineCompleters IPlacementTests::LineCompletingShapes(BoardBits board,
                                                     std::span<const FocusedArea> areas) const {
    CheckAreaCount(areas);
    LineCompleters completers;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        completers[i] = EveryShapeFor(
            [&](TurnedShapeId shape) { return IsCanLineCompleteFigure(board, areas[i], shape); });
    }
    return completers;
}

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
    const BoardBits gaps = LineGaps(board, area);
    if (gaps == 0)
        return false;  // nothing can be put on a full line
    const TurnedShape& shape = GetTurnedShape(figure);
    const Gaps lineGaps(gaps, area.orientation);
    if (lineGaps.runLength == 0)
        return CompletesGaps(board, shape, lineGaps);
    return CompletesRun(board, shape, RunStartsFor(lineGaps)[figure.rawIndex][figure.quarterTurns],
                        lineGaps);
}

TurnedShapeSet MaskPlacementTests::FittingShapes(BoardBits board) const {
    EveryShapeFits fits;
    FindEveryShapeFit(board, fits);
    return EveryShapeFor([&](TurnedShapeId id) { return fits[TurnedShapeIndex(id)] != 0; });
}

LineCompleters MaskPlacementTests::LineCompletingShapes(BoardBits board,
                                                        std::span<const FocusedArea> areas) const {
    CheckAreaCount(areas);
    const TurnedShapeTable& shapes = AllTurnedShapes();
    LineCompleters completers;
    EveryShapeFits fits;
    bool fitsFound = false;  // found once for every area whose gaps are one run
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const BoardBits gapCells = LineGaps(board, areas[i]);
        if (gapCells == 0)
            continue;  // nothing completes a full line
        const Gaps gaps(gapCells, areas[i].orientation);
        if (gaps.runLength == 0) {
            completers[i] = EveryShapeFor([&](TurnedShapeId id) {
                return CompletesGaps(board, shapes[id.rawIndex][id.quarterTurns], gaps);
            });
            continue;
        }
        if (!fitsFound) {
            FindEveryShapeFit(board, fits);
            fitsFound = true;
        }
        const auto& runStarts = RunStartsFor(gaps);
        completers[i] = EveryShapeFor([&](TurnedShapeId id) {
            return (fits[TurnedShapeIndex(id)] &
                    CornersCoveringRun(runStarts[id.rawIndex][id.quarterTurns], gaps.first)) != 0;
        });
    }
    return completers;
}

}  // namespace PuzzleGame::Gameplay
