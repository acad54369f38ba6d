/*
 * Finds the full lines of a board and those with one short gap. Both searches test single bytes: a
 * column already is one, and Transpose makes each row one, so the same helpers serve both
 * directions.
 */
#include "core/board/BitBoard.h"

namespace PuzzleGame::Gameplay {
namespace {

std::uint8_t FullBytes(BoardBits bits) {
    std::uint8_t full = 0;
    for (int i = 0; i < kBoardSize; ++i) {
        if (((bits >> (i * kBoardSize)) & 0xFF) == 0xFF)
            full |= static_cast<std::uint8_t>(1u << i);
    }
    return full;
}

bool IsFocusGap(unsigned emptyCells) {
    if (emptyCells == 0)
        return false;
    // With the trailing zeros gone, a single run has the form 2^n - 1 and shares no bit with its
    // successor: 00011000 becomes 3, and 3 & 4 is 0, while 00001010 becomes 5, and 5 & 6 is 4.
    const unsigned run = emptyCells >> std::countr_zero(emptyCells);
    if ((run & (run + 1)) != 0)
        return false;  // more than one block of consecutive ones
    const int length = std::bit_width(run);
    return length >= kMinEmptyThreshold && length <= kMaxEmptyThreshold;
}

void AddFocusedBytes(BoardBits bits, LineOrientation orientation, std::vector<FocusedArea>& out) {
    for (int i = 0; i < kBoardSize; ++i) {
        const unsigned empty = ~static_cast<unsigned>(bits >> (i * kBoardSize)) & 0xFFu;
        if (IsFocusGap(empty))
            out.push_back({i, orientation});
    }
}

}  // namespace

CompleteLines GetCompleteLines(BoardBits occupancy) {
    CompleteLines lines;
    lines.columns = FullBytes(occupancy);
    lines.rows = FullBytes(Transpose(occupancy));
    for (int i = 0; i < kBoardSize; ++i) {
        // The masks are or-ed, so a cell where a full column and a full row cross appears once.
        if (lines.columns & (1u << i))
            lines.cells |= ColumnMask(i);
        if (lines.rows & (1u << i))
            lines.cells |= RowMask(i);
    }
    return lines;
}

std::vector<FocusedArea> GetFocusedAreas(BoardBits occupancy) {
    std::vector<FocusedArea> areas;
    areas.reserve(2 * kBoardSize);
    AddFocusedBytes(occupancy, LineOrientation::Column, areas);
    AddFocusedBytes(Transpose(occupancy), LineOrientation::Row, areas);
    return areas;
}

}  // namespace PuzzleGame::Gameplay
