/*
 * Picks a bot's next move from a board held as 64 bits, one byte per column, so one bit up is the
 * next cell and one byte up the next column. Both choosers walk the fitting placements: one draws
 * among them, the other scores the board each would leave. The run helpers count open space by
 * shifting the free cells over themselves.
 */
#include "classic/simulation/BotPolicy.h"

#include <array>
#include <bit>

#include "classic/simulation/SearchPolicy.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// One origin per cell for each of three figures, so 192 on an 8 x 8 board.
constexpr int kMostPlacements = 3 * kBoardSize * kBoardSize;

// Cells from which `length` cells upwards in the same column are free.
BoardBits VerticalRuns(BoardBits free, int length) {
    BoardBits runs = free;
    for (int i = 1; i < length; ++i)
        runs &= free >> i;
    // A run may not climb over the top of its column into the next one.
    const std::uint8_t starts = static_cast<std::uint8_t>(0xFFu >> (length - 1));
    // For length 3, starts is 0x3F: only rows 0 to 5 leave space for three cells. The
    // multiplication copies that byte into every column.
    return runs & (BoardBits{0x0101010101010101} * starts);
}

// Cells from which `length` cells to the right in the same row are free.
BoardBits HorizontalRuns(BoardBits free, int length) {
    BoardBits runs = free;
    for (int i = 1; i < length; ++i)
        runs &= free >> (i * kBoardSize);
    // No mask is needed: shifts past the last column bring in zeros.
    return runs;
}

}  // namespace

std::optional<Placement> RandomPolicy::Choose(const TableView& table) {
    std::array<Placement, kMostPlacements> moves;
    int count = 0;
    ForEachPlacement(table, [&](const Placement& move, BoardBits) {
        if (count < kMostPlacements)
            moves[count++] = move;
    });
    // Must come before the draw, whose range would otherwise be 0 to -1.
    if (count == 0)
        return std::nullopt;
    return moves[std::uniform_int_distribution<int>(0, count - 1)(generator_)];
}

int GreedyPolicy::Room(BoardBits board) {
    const BoardBits free = ~board;
    // Three neighbouring columns that each have a vertical run of three from the same row make a 3
    // x 3 block.
    const BoardBits block3 = HorizontalRuns(VerticalRuns(free, 3), 3);
    const BoardBits block2 = HorizontalRuns(VerticalRuns(free, 2), 2);
    return 3 * std::popcount(block3) + std::popcount(block2) +
           std::popcount(VerticalRuns(free, 5)) + std::popcount(HorizontalRuns(free, 5));
}

std::optional<Placement> GreedyPolicy::Choose(const TableView& table) {
    std::optional<Placement> best;
    long bestValue = 0;
    ForEachPlacement(table, [&](const Placement& move, BoardBits mask) {
        const BoardBits placed = table.board | mask;
        const CompleteLines lines = GetCompleteLines(placed);
        // Room is at most 108 + 49 + 32 + 32 = 221, on an empty board, so one more line outweighs
        // any difference in room.
        const long value = 1000L * lines.Count() + Room(placed & ~lines.cells);
        if (!best || value > bestValue) {
            best = move;
            bestValue = value;
        }
    });
    return best;
}

std::unique_ptr<BotPolicy> MakePolicy(std::string_view name, std::uint64_t seed,
                                      const SearchOptions& search) {
    if (name == "random")
        return std::make_unique<RandomPolicy>(seed);
    if (name == "greedy")
        return std::make_unique<GreedyPolicy>();
    if (name == "search")
        return std::make_unique<SearchPolicy>(search);
    return nullptr;
}

// Listed by hand: a name added to MakePolicy has to be added here too.
const std::vector<std::string>& PolicyNames() {
    static const std::vector<std::string> names{"random", "greedy", "search"};
    return names;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
