#pragma once
#include <span>

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// Picks an index with probability proportional to its weight, from the engine's generator.
class WeightedRandom {
public:
    // -1 for an empty list or one whose weights are all 0; an entry of weight 0 is never chosen.
    // Draws one float from (smallest positive float, 1) when there is a choice to make.
    static int ChooseFrom(std::span<const float> weights);
    // The choice ChooseFrom makes, with the same draw, for whole-number weights given as their
    // running totals (total of the first i + 1 weights at i). Float sums of whole numbers below
    // 2^24 are exact, so the first total to reach the target is ChooseFrom's pick, and it is
    // found without adding the weights up again for every choice. The totals must not fall;
    // throws std::invalid_argument for a total of 2^24 or more.
    static int ChooseByRunningTotals(std::span<const int> runningTotals);
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
