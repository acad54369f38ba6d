/*
 * Once the base class has coloured the cell, tints its highlight by the same colour index and sets
 * or hides the label.
 */
#include "core/bricks/ColorHighlightAvailableBrick.h"

#include "platform/ui/Image.h"

namespace PuzzleGame::Gameplay {

void ColorHighlightAvailableBrick::UpdateColors(const ThemePreset& theme) {
    Brick::UpdateColors(theme);
    if (highlightImage)
        highlightImage->SetColor(theme.GetColor(highlightColorType, ColorIndex()));
    if (!labelImage)
        return;
    // Empty both when the theme has no sprite labels and when this index has no sprite.
    const std::optional<Sprite> label =
        theme.LabelType() == LabelType::Sprite ? theme.GetSprite(ColorIndex()) : std::nullopt;
    labelImage->SetEnabled(label.has_value());
    if (label) {
        labelImage->SetSprite(label->name);
        labelImage->SetColor(theme.GetColor(ColorType::BrickLabel, ColorIndex()));
    }
}

}  // namespace PuzzleGame::Gameplay
