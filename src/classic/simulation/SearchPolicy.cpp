#include "classic/simulation/SearchPolicy.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// Weighed on seeded classic games against each other (docs/content.md): the board's shape
// (holes, roughness) matters far more than the cells it has free, and a drop that clears keeps
// the combo alive, which is where a long game's points come from.
constexpr long kFreeCellWeight = 2;
constexpr long kRoomWeight = 1;
constexpr long kHoleWeight = 15;
constexpr long kRoughnessWeight = 8;
constexpr long kNearLineWeight = 20;
constexpr long kLineWeight = 20;
constexpr long kClearingDropWeight = 100;

constexpr BoardBits kBelowTopRow = ~RowMask(kBoardSize - 1);
constexpr BoardBits kAboveBottomRow = ~RowMask(0);
constexpr BoardBits kLeftOfLastColumn = ~ColumnMask(kBoardSize - 1);

// A position on the way through the tray.
struct Position {
    BoardBits board = 0;
    std::uint32_t slotsLeft = 0;  // bit s: slot s still holds its figure
    int lines = 0;
    int clearingDrops = 0;
    Placement first;  // the move that starts the plan leading here
    long value = 0;
    int order = 0;  // when it was found: the tie-break that keeps the choice deterministic
};

bool Better(const Position& a, const Position& b) {
    return std::tie(b.value, a.order) < std::tie(a.value, b.order);
}

// Lines holding one or two free cells.
int NearLines(BoardBits board) {
    int count = 0;
    for (int i = 0; i < kBoardSize; ++i) {
        const int columnFree = std::popcount(~board & ColumnMask(i));
        const int rowFree = std::popcount(~board & RowMask(i));
        count += (columnFree > 0 && columnFree <= 2) + (rowFree > 0 && rowFree <= 2);
    }
    return count;
}

// The positions after one more figure from each of `positions`, the same board with the same
// figures left found once (its best way), at most `beam` of them when `beam` > 0.
std::vector<Position> Expand(const std::vector<Position>& positions, const TableView& table,
                             int beam, bool firstFigure) {
    std::vector<Position> next;
    for (const Position& from : positions) {
        for (std::uint32_t left = from.slotsLeft; left != 0; left &= left - 1) {
            const int slot = std::countr_zero(left);
            ForEachFit(table.slots[slot], from.board, [&](Vector2Int origin, BoardBits mask) {
                const BoardBits placed = from.board | mask;
                const CompleteLines lines = GetCompleteLines(placed);
                Position to;
                to.board = placed & ~lines.cells;
                to.slotsLeft = from.slotsLeft & ~(std::uint32_t{1} << slot);
                to.lines = from.lines + lines.Count();
                to.clearingDrops = from.clearingDrops + (lines.Count() > 0);
                to.first = firstFigure ? Placement{slot, origin} : from.first;
                to.value = BoardFeatures::Of(to.board).Value() + kLineWeight * to.lines +
                           kClearingDropWeight * to.clearingDrops;
                to.order = static_cast<int>(next.size());
                next.push_back(to);
            });
        }
    }
    std::sort(next.begin(), next.end(), [](const Position& a, const Position& b) {
        if (a.board != b.board || a.slotsLeft != b.slotsLeft)
            return std::tie(a.board, a.slotsLeft) < std::tie(b.board, b.slotsLeft);
        return Better(a, b);
    });
    next.erase(std::unique(next.begin(), next.end(),
                           [](const Position& a, const Position& b) {
                               return a.board == b.board && a.slotsLeft == b.slotsLeft;
                           }),
               next.end());
    if (beam > 0 && static_cast<int>(next.size()) > beam) {
        std::partial_sort(next.begin(), next.begin() + beam, next.end(), Better);
        next.resize(beam);
    }
    return next;
}

}  // namespace

BoardFeatures BoardFeatures::Of(BoardBits board) {
    const BoardBits free = ~board;
    const BoardBits freeNeighbour = ((free << 1) & kAboveBottomRow) | ((free >> 1) & kBelowTopRow) |
                                    (free << kBoardSize) | (free >> kBoardSize);
    const BoardBits verticalEdges = (board ^ (board >> 1)) & kBelowTopRow;
    const BoardBits horizontalEdges = (board ^ (board >> kBoardSize)) & kLeftOfLastColumn;
    BoardFeatures features;
    features.freeCells = std::popcount(free);
    features.room = GreedyPolicy::Room(board);
    features.holes = std::popcount(free & ~freeNeighbour);
    features.roughness = std::popcount(verticalEdges) + std::popcount(horizontalEdges);
    features.nearLines = NearLines(board);
    return features;
}

long BoardFeatures::Value() const {
    return kFreeCellWeight * freeCells + kRoomWeight * room - kHoleWeight * holes -
           kRoughnessWeight * roughness + kNearLineWeight * nearLines;
}

std::optional<Placement> SearchPolicy::Choose(const TableView& table) {
    Position start;
    start.board = table.board;
    for (int slot = 0; slot < static_cast<int>(table.slots.size()) && slot < 32; ++slot) {
        if (!table.slots[slot].Empty())
            start.slotsLeft |= std::uint32_t{1} << slot;
    }
    std::vector<Position> positions{start};
    std::optional<Placement> best;
    for (bool firstFigure = true;; firstFigure = false) {
        std::vector<Position> next = Expand(positions, table, options_.beam, firstFigure);
        if (next.empty())
            break;
        positions = std::move(next);
        best = std::min_element(positions.begin(), positions.end(), Better)->first;
    }
    return best;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
