#pragma once
#include "classic/simulation/BotPolicy.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// What a board is worth to the figures still to come, by the features a skilled player weighs.
struct BoardFeatures {
    int freeCells = 0;
    int room = 0;       // GreedyPolicy::Room: how many ways big shapes still fit
    int holes = 0;      // free cells with no free neighbour: only a single brick fills them
    int roughness = 0;  // neighbouring cells of which one is free and one taken
    int nearLines = 0;  // lines with one or two free cells: a clear is one small figure away

    static BoardFeatures Of(BoardBits board);
    // The weighted sum; higher is better.
    long Value() const;
};

// Plans the whole tray: every order of the figures left and every cell each fits, line clears
// played out between them, keeping the `beam` best positions after each figure (all for 0).
// A plan that places more figures wins; among those, the one whose final board is worth most,
// with every line cleared on the way and every drop that cleared (it feeds the combo) counted
// in. It plays the plan's first move and plans again for the next, so every move it makes is
// one that fits the table it was given. Deterministic: the same table gives the same move.
class SearchPolicy final : public BotPolicy {
public:
    explicit SearchPolicy(SearchOptions options = {}) : options_(options) {}
    std::optional<Placement> Choose(const TableView& table) override;

private:
    SearchOptions options_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
