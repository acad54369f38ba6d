#include "core/board/BitBoard.h"

#include <array>

namespace PuzzleGame::Gameplay {
namespace {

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

// Writes every line's entry and moves on past the focused ones only: which lines are focused
// changes with every board, too often for a branch per line to be guessed. Returns the entries
// written past `at`.
int AddFocusedBytes(BoardBits bits, LineOrientation orientation, FocusedArea* at) {
    int count = 0;
    for (int i = 0; i < kBoardSize; ++i) {
        const unsigned empty = ~static_cast<unsigned>(bits >> (i * kBoardSize)) & 0xFFu;
        at[count] = {i, orientation};
        count += kFocusGaps[empty] ? 1 : 0;
    }
    return count;
}

}  // namespace

// Every bot move asks this of each place it weighs, so it works on all lines at once: a byte
// (column) is full when its bits ANDed together are set, a row when its bit is set in all eight
// bytes.
CompleteLines GetCompleteLines(BoardBits occupancy) {
    constexpr BoardBits kLowBitOfEachByte = 0x0101010101010101;
    BoardBits fullColumns = occupancy;
    fullColumns &= fullColumns >> 4;
    fullColumns &= fullColumns >> 2;
    fullColumns &= fullColumns >> 1;
    fullColumns &= kLowBitOfEachByte;  // bit 8x: column x is full
    BoardBits fullRows = occupancy;
    fullRows &= fullRows >> 32;
    fullRows &= fullRows >> 16;
    fullRows &= fullRows >> 8;
    fullRows &= 0xFF;  // bit y: row y is full

    CompleteLines lines;
    // Gathers bit 8x into bit 56 + x: each set bit meets exactly one of the factor's bits there.
    lines.columns = static_cast<std::uint8_t>((fullColumns * 0x0102040810204080ull) >> 56);
    lines.rows = static_cast<std::uint8_t>(fullRows);
    lines.cells = fullColumns * 0xFF | fullRows * kLowBitOfEachByte;
    return lines;
}

std::vector<FocusedArea> GetFocusedAreas(BoardBits occupancy) {
    std::vector<FocusedArea> areas(2 * kBoardSize);
    int count = AddFocusedBytes(occupancy, LineOrientation::Column, areas.data());
    count += AddFocusedBytes(Transpose(occupancy), LineOrientation::Row, areas.data() + count);
    areas.resize(static_cast<std::size_t>(count));
    return areas;
}

}  // namespace PuzzleGame::Gameplay
