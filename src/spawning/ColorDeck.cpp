/*
 * Deals colour numbers in random order, without repeats until the deck runs out.
 */
#include "spawning/ColorDeck.h"

#include <stdexcept>

#include "spawning/KeyShuffle.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

void ColorDeck::Reset(int colorCount) {
    colorCount_ = colorCount;
    colorIndexDeck_.clear();
    for (int number = 1; number <= colorCount; ++number)
        colorIndexDeck_.push_back(number);
}

int ColorDeck::GetDifferentRandomNumber() {
    // With three colours the fourth deal refills the deck, so a colour may repeat from there. A
    // count of zero leaves it empty.
    if (colorIndexDeck_.empty())
        Reset(colorCount_);
    if (colorIndexDeck_.empty())
        throw std::logic_error("the theme has no brick colours to deal");
    ShuffleByRandomKeys(std::span<int>(colorIndexDeck_));
    const int number = colorIndexDeck_.front();
    colorIndexDeck_.erase(colorIndexDeck_.begin());
    return number;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
