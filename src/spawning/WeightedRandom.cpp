#include "spawning/WeightedRandom.h"

#include <limits>
#include <stdexcept>

#include "platform/Random.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

int WeightedRandom::ChooseFrom(std::span<const float> weights) {
    float total = 0;
    for (float weight : weights)
        total += weight;
    if (total <= 0)
        return -1;
    const float target =
        total * Engine::Random::Range(std::numeric_limits<float>::denorm_min(), 1.0f);
    float running = 0;
    int lastPositive = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (weights[i] > 0)
            lastPositive = static_cast<int>(i);
        if (running >= target && weights[i] > 0)
            return static_cast<int>(i);
    }
    return lastPositive;  // only if rounding left the running total short of the target
}

int WeightedRandom::ChooseByRunningTotals(std::span<const int> runningTotals) {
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
