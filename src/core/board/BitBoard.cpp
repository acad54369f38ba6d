#include "core/board/BitBoard.h"

#include <array>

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

constexpr bool IsFocusGap(unsigned emptyCells) {
    if (emptyCells == 0)
        return false;
    const unsigned run = emptyCells >> std::countr_zero(emptyCells);
    if ((run & (run + 1)) != 0)
        return false;  // more than one block of consecutive ones
    const int length = std::bit_width(run);
    return length >= kMinEmptyThreshold && length <= kMaxEmptyThreshold;
}

// IsFocusGap of every line's empty cells, looked up: a deal asks it of all sixteen lines.
constexpr std::array<bool, 256> kFocusGaps = [] {
    std::array<bool, 256> gaps{};
    for (unsigned empty = 0; empty < gaps.size(); ++empty)
        gaps[empty] = IsFocusGap(empty);
    return gaps;
}();

void AddFocusedBytes(BoardBits bits, LineOrientation orientation, std::vector<FocusedArea>& out) {
    for (int i = 0; i < kBoardSize; ++i) {
        const unsigned empty = ~static_cast<unsigned>(bits >> (i * kBoardSize)) & 0xFFu;
        if (kFocusGaps[empty])
            out.push_back({i, orientation});
    }
}

}  // namespace

CompleteLines GetCompleteLines(BoardBits occupancy) {
    CompleteLines lines;
    lines.columns = FullBytes(occupancy);
    lines.rows = FullBytes(Transpose(occupancy));
    for (int i = 0; i < kBoardSize; ++i) {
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
