#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "classic/simulation/TableView.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// A move: the slot's figure with its lowest corner on `origin`.
struct Placement {
    int slot = -1;
    Vector2Int origin;

    bool operator==(const Placement&) const = default;
};

// Every place where `shape` fits on `board`, origins x outer, y inner. `visit` gets the origin
// and the figure's cells as a mask.
template <class Visit>
void ForEachFit(const SlotShape& shape, BoardBits board, Visit&& visit) {
    if (shape.Empty() || shape.width > kBoardSize || shape.height > kBoardSize)
        return;
    for (int x = 0; x + shape.width <= kBoardSize; ++x) {
        for (int y = 0; y + shape.height <= kBoardSize; ++y) {
            const BoardBits mask = shape.mask << BitIndex(x, y);
            if ((mask & board) == 0)
                visit(Vector2Int{x, y}, mask);
        }
    }
}

// Every place where a slot's figure fits on the board: slots in order, then as ForEachFit.
// `visit` gets the placement and the figure's cells as a mask.
template <class Visit>
void ForEachPlacement(const TableView& table, Visit&& visit) {
    for (int slot = 0; slot < static_cast<int>(table.slots.size()); ++slot) {
        ForEachFit(table.slots[slot], table.board, [&](Vector2Int origin, BoardBits mask) {
            visit(Placement{slot, origin}, mask);
        });
    }
}

// How a bot chooses its move. It sees only the board and the tray.
class BotPolicy {
public:
    virtual ~BotPolicy() = default;
    // None when no figure fits anywhere.
    virtual std::optional<Placement> Choose(const TableView& table) = 0;
};

// Any move that fits, every one as likely; its own generator, so the game's random numbers
// stay the game's.
class RandomPolicy final : public BotPolicy {
public:
    explicit RandomPolicy(std::uint64_t seed) : generator_(seed) {}
    std::optional<Placement> Choose(const TableView& table) override;

private:
    std::mt19937_64 generator_;
};

// The move that clears most lines, then the one that leaves most room for big shapes; the
// first such move on a tie.
class GreedyPolicy final : public BotPolicy {
public:
    std::optional<Placement> Choose(const TableView& table) override;

    // Room left on a board: how many ways a 3 x 3 block (counted thrice), a 2 x 2 block and a
    // line of five either way still fit.
    static int Room(BoardBits board);
};

// How the search bot looks ahead: how many of the best positions it keeps after each figure of
// the tray (0 keeps them all). A wider beam misses fewer good plans and costs more per move.
struct SearchOptions {
    static constexpr int kDefaultBeam = 64;
    int beam = kDefaultBeam;
};

// "random", "greedy" or "search"; none for another name. Only the search bot reads `search`.
std::unique_ptr<BotPolicy> MakePolicy(std::string_view name, std::uint64_t seed,
                                      const SearchOptions& search = {});
const std::vector<std::string>& PolicyNames();

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
