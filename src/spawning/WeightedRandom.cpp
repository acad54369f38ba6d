/*
 * Turns one random draw into an index by walking the running sum of the weights until it reaches a
 * target.
 */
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
    // Weights 1, 0, 3 and a draw of 0.5 give target 2; the running totals 1, 1, 4 pick index 2.
    const float target =
        total * Engine::Random::Range(std::numeric_limits<float>::denorm_min(), 1.0f);
    float running = 0;
    int lastPositive = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (weights[i] > 0)
            lastPositive = static_cast<int>(i);
        // A tiny total can round the target down to 0, which a leading weight of 0 would already
        // reach.
        if (running >= target && weights[i] > 0)
            return static_cast<int>(i);
    }
    return lastPositive;  // only if rounding left the running total short of the target
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
