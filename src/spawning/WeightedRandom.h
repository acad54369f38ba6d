#pragma once
#include <span>

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// Picks an index with probability proportional to its weight, from the engine's generator.
class WeightedRandom {
public:
    // -1 for an empty list or one whose weights are all 0; an entry of weight 0 is never chosen.
    // Draws one float from (smallest positive float, 1) when there is a choice to make.
    static int ChooseFrom(std::span<const float> weights);
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
