#pragma once
#include <limits>
#include <span>
#include <stdexcept>

#include "platform/Random.h"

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

// Defined here, as a dealer's search makes one for every candidate it weighs.
inline int WeightedRandom::ChooseByRunningTotals(std::span<const int> runningTotals) {
    constexpr int kExactBelow = 1 << std::numeric_limits<float>::digits;
    if (runningTotals.empty() || runningTotals.back() <= 0)
        return -1;
    if (runningTotals.back() >= kExactBelow)
        throw std::invalid_argument("weights too heavy for a float total to be exact");
    const float target = static_cast<float>(runningTotals.back()) *
                         Engine::Random::Range(std::numeric_limits<float>::denorm_min(), 1.0f);
    // The totals rise, so the first to reach the target follows every one short of it; counting
    // those takes no branch on the draw. The target is above 0, so a weight of 0 (a total equal
    // to the one before) is never the first to reach it, and at most the whole total (the draw
    // is at most 1), so the last total reaches it.
    int index = 0;
    for (const int total : runningTotals)
        index += static_cast<float>(total) < target ? 1 : 0;
    return index;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
