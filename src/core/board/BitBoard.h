#pragma once
#include <bit>
#include <cstdint>
#include <vector>

namespace PuzzleGame::Gameplay {

// Occupancy of the 8 x 8 board in one word: cell (x, y) is bit x * 8 + y. Column x is therefore
// byte x (its bit y is row y, bottom row = bit 0), and row y is every eighth bit from bit y.
// A shape moved by (dx, dy) is its mask shifted left by dx * 8 + dy, as long as it stays on the
// board.
using BoardBits = std::uint64_t;

inline constexpr int kBoardSize = 8;
inline constexpr BoardBits kFullBoard = ~BoardBits{0};

constexpr int BitIndex(int x, int y) {
    return x * kBoardSize + y;
}
constexpr BoardBits CellBit(int x, int y) {
    return BoardBits{1} << BitIndex(x, y);
}
constexpr bool IsOnBoard(int x, int y) {
    return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize;
}
constexpr BoardBits ColumnMask(int x) {
    return BoardBits{0xFF} << (x * kBoardSize);
}
constexpr BoardBits RowMask(int y) {
    return BoardBits{0x0101010101010101} << y;
}

// Swaps the roles of x and y: rows become bytes, so row tests are byte tests too.
constexpr BoardBits Transpose(BoardBits bits) {
    BoardBits t = (bits ^ (bits >> 7)) & 0x00AA00AA00AA00AAull;
    bits ^= t ^ (t << 7);
    t = (bits ^ (bits >> 14)) & 0x0000CCCC0000CCCCull;
    bits ^= t ^ (t << 14);
    t = (bits ^ (bits >> 28)) & 0x00000000F0F0F0F0ull;
    bits ^= t ^ (t << 28);
    return bits;
}

// The lines a board has filled completely: bit x of `columns`, bit y of `rows`, and every cell of
// those lines.
struct CompleteLines {
    std::uint8_t columns = 0;
    std::uint8_t rows = 0;
    BoardBits cells = 0;

    // Counted inline: a build for any x86-64 has no popcount instruction, and the library call
    // that std::popcount becomes there costs the bots more than the lines themselves.
    int Count() const {
        unsigned bits = static_cast<unsigned>(columns) << 8 | rows;
        bits -= (bits >> 1) & 0x5555u;
        bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
        bits = (bits + (bits >> 4)) & 0x0F0Fu;
        return static_cast<int>((bits + (bits >> 8)) & 0x1Fu);
    }
};

CompleteLines GetCompleteLines(BoardBits occupancy);

// Which way a line runs. The values are the dealer's own numbering of its targets.
enum class LineOrientation : int { Row = 0, Column = 1 };

// A line the dealer aims at: the row y = index or the column x = index.
struct FocusedArea {
    int index = 0;
    LineOrientation orientation = LineOrientation::Row;

    constexpr bool operator==(const FocusedArea&) const = default;
};

constexpr FocusedArea RowLine(int y) {
    return {y, LineOrientation::Row};
}
constexpr FocusedArea ColumnLine(int x) {
    return {x, LineOrientation::Column};
}

inline constexpr int kMinEmptyThreshold = 1;  // shortest gap that makes a line a target
inline constexpr int kMaxEmptyThreshold = 3;  // longest such gap

// Columns x = 0..7 first, then rows y = 0..7: every line whose empty cells form exactly one run
// of kMinEmptyThreshold..kMaxEmptyThreshold cells.
std::vector<FocusedArea> GetFocusedAreas(BoardBits occupancy);

// The cells of a focused area's line.
constexpr BoardBits LineMask(FocusedArea area) {
    return area.orientation == LineOrientation::Column ? ColumnMask(area.index)
                                                       : RowMask(area.index);
}

}  // namespace PuzzleGame::Gameplay
