#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/theme/ColorType.h"
#include "core/theme/Sprite.h"
#include "platform/Math.h"

namespace PuzzleGame::Gameplay {

struct SpritesCollection {
    std::vector<Sprite> sprites;  // one per brick colour index
};

struct Label {
    PuzzleGame::Gameplay::LabelType labelType = PuzzleGame::Gameplay::LabelType::Text;
    std::optional<SpritesCollection> collection;
};

// A colour theme: every colour and sprite the board shows, by colour type and index.
class ThemePreset {
public:
    PuzzleGame::Gameplay::LabelType LabelType() const { return brickLabel.labelType; }
    const Sprite& BackgroundSprite() const { return backgroundSprite; }

    // Text, Background, FieldHighlight and Inactive ignore the index; the list types clamp it
    // into their list. Throws std::invalid_argument for a type outside the enumeration and
    // std::out_of_range when the list to look in is empty.
    Engine::Color GetColor(ColorType colorType, int index) const;
    // The list lengths; BrickSprite counts the brick sprites (the theme's brick colours), not
    // the tints; 1 for the single-colour types.
    int GetColorCount(ColorType colorType) const;
    // Clamped look-ups; none when the list is empty (or there is no label collection).
    std::optional<Sprite> GetColorSprite(int index) const;
    std::optional<Sprite> GetIconSprite(int index) const;
    std::optional<Sprite> GetSprite(int index) const;

    std::string name;  // the theme id a game state stores
    Label brickLabel;
    std::vector<Engine::Color> brickLabelColors;
    std::vector<Engine::Color> brickSpriteColors;
    std::vector<Sprite> brickColorSprites;
    std::vector<Sprite> brickIconSprites;
    std::vector<Engine::Color> buttonColors;
    std::vector<Engine::Color> buttonTextColors;
    std::vector<Engine::Color> fieldColors;
    Engine::Color textColor;
    Engine::Color backgroundColor;
    Sprite backgroundSprite;
    Engine::Color fieldHighlightColor;
    Engine::Color inactiveColor;
};

}  // namespace PuzzleGame::Gameplay
