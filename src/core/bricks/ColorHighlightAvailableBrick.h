#pragma once
#include "core/bricks/Brick.h"

namespace PuzzleGame::Gameplay {

// An empty background cell. Its highlight takes the theme colour of its own colour index, so
// giving the cell a brick's colour index tints its highlight in that brick's colour, and shows
// that colour's label sprite on it when the theme labels bricks with sprites.
class ColorHighlightAvailableBrick final : public Brick {
public:
    ColorType highlightColorType = ColorType::BrickSprite;
    Engine::UI::Image* highlightImage = nullptr;  // the image of the highlight child
    Engine::UI::Image* labelImage = nullptr;      // on the highlight child, if the cell has one

    void UpdateColors(const ThemePreset& theme) override;
};

}  // namespace PuzzleGame::Gameplay
