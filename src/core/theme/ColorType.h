#pragma once

namespace PuzzleGame::Gameplay {

enum class ColorType {
    Text = 0,
    Background = 1,
    Field = 2,
    BrickLabel = 3,
    BrickSprite = 4,
    ButtonText = 5,
    Button = 6,
    FieldHighlight = 7,
    Inactive = 8,
};

// Whether a brick shows its number as text or as a sprite.
enum class LabelType { Text = 0, Sprite = 1 };

}  // namespace PuzzleGame::Gameplay
