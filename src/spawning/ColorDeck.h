#pragma once
#include <vector>

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The colour numbers not yet dealt in the current wave, so a wave's figures differ in colour.
class ColorDeck {
public:
    // ResetRandomColorDeck: 1, 2, ..., colorCount (the theme's number of brick colours).
    void Reset(int colorCount);
    // GetDifferentRandomNumber: refills an empty deck, shuffles it and takes its first number.
    // Throws std::logic_error when there are no colours at all.
    int GetDifferentRandomNumber();

    const std::vector<int>& Numbers() const { return colorIndexDeck_; }

private:
    int colorCount_ = 0;
    std::vector<int> colorIndexDeck_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
