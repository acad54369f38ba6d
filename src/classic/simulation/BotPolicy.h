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

// Every place where a slot's figure fits on the board: slots in order, origins x outer, y
// inner. `visit` gets the placement and the figure's cells as a mask.
template <class Visit>
void ForEachPlacement(const TableView& table, Visit&& visit) {
    for (int slot = 0; slot < static_cast<int>(table.slots.size()); ++slot) {
        const SlotShape& shape = table.slots[slot];
        if (shape.Empty() || shape.width > kBoardSize || shape.height > kBoardSize)
            continue;
        for (int x = 0; x + shape.width <= kBoardSize; ++x) {
            for (int y = 0; y + shape.height <= kBoardSize; ++y) {
                const BoardBits mask = shape.mask << BitIndex(x, y);
                if ((mask & table.board) == 0)
                    visit(Placement{slot, {x, y}}, mask);
            }
        }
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

// "random" or "greedy"; none for another name.
std::unique_ptr<BotPolicy> MakePolicy(std::string_view name, std::uint64_t seed);
const std::vector<std::string>& PolicyNames();

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
