#pragma once
#include "core/bricks/Brick.h"

namespace PuzzleGame::Gameplay {

// An empty background cell. Its highlight takes the theme colour of its own colour index, so
// giving the cell a brick's colour index tints its highlight in that brick's colour.
class ColorHighlightAvailableBrick final : public Brick {
public:
    ColorType highlightColorType = ColorType::BrickSprite;
    Engine::UI::Image* highlightImage = nullptr;  // the image of the highlight child

    void UpdateColors(const ThemePreset& theme) override;
};

}  // namespace PuzzleGame::Gameplay
