/*
 * Adds the highlight's tint to the base colouring; both use the same colour index and the passed
 * theme.
 */
#include "core/bricks/ColorHighlightAvailableBrick.h"

#include "platform/ui/Image.h"

namespace PuzzleGame::Gameplay {

void ColorHighlightAvailableBrick::UpdateColors(const ThemePreset& theme) {
    Brick::UpdateColors(theme);
    if (highlightImage)
        highlightImage->SetColor(theme.GetColor(highlightColorType, ColorIndex()));
}

}  // namespace PuzzleGame::Gameplay
