#include "core/theme/DefaultTheme.h"

#include <array>
#include <cstdint>
#include <string>

namespace PuzzleGame::Gameplay {
namespace {

using Engine::Color;

struct BrickColour {
    std::uint32_t tint;   // RGBA
    std::uint32_t label;  // RGBA of the number on it
};

// Chosen to stay apart from each other on the dark board, light numbers on the deep colours and
// dark numbers on the bright ones.
constexpr std::array<BrickColour, 13> kBrickColours{{
    {0xE5484DFF, 0xFFFFFFFF},  // red
    {0xF5873AFF, 0xFFFFFFFF},  // orange
    {0xF7C948FF, 0x3B2F0BFF},  // yellow
    {0x9BD04AFF, 0x24370DFF},  // lime
    {0x35B768FF, 0xFFFFFFFF},  // green
    {0x22B8A7FF, 0xFFFFFFFF},  // teal
    {0x37B6E8FF, 0x0B2F3DFF},  // sky
    {0x3E7BE6FF, 0xFFFFFFFF},  // blue
    {0x5B5BD6FF, 0xFFFFFFFF},  // indigo
    {0x9B5DE5FF, 0xFFFFFFFF},  // violet
    {0xE05FAEFF, 0xFFFFFFFF},  // pink
    {0xB5835AFF, 0xFFFFFFFF},  // brown
    {0x7C8A9EFF, 0xFFFFFFFF},  // slate
}};

std::shared_ptr<const ThemePreset> Build() {
    auto theme = std::make_shared<ThemePreset>();
    theme->name = "Default";
    theme->brickLabel.labelType = LabelType::Text;
    theme->brickLabel.collection.emplace();
    for (std::size_t i = 0; i < kBrickColours.size(); ++i) {
        const std::string index = std::to_string(i);
        theme->brickSpriteColors.push_back(Color::FromRgba(kBrickColours[i].tint));
        theme->brickLabelColors.push_back(Color::FromRgba(kBrickColours[i].label));
        theme->brickColorSprites.push_back({"brick/" + index});
        theme->brickIconSprites.push_back({"brick_icon/" + index});
        theme->brickLabel.collection->sprites.push_back({"brick_label/" + index});
    }
    // Bricks and empty cells are tinted with the field colour of their index while they show
    // their own sprites; white leaves that art as drawn.
    theme->fieldColors = {Color::FromRgba(0xFFFFFFFF)};
    theme->buttonColors = {Color::FromRgba(0x3E7BE6FF), Color::FromRgba(0x35B768FF),
                           Color::FromRgba(0xF5873AFF)};
    theme->buttonTextColors = {Color::FromRgba(0xFFFFFFFF)};
    theme->textColor = Color::FromRgba(0xF4F6FBFF);
    theme->backgroundColor = Color::FromRgba(0x111827FF);
    theme->backgroundSprite = {"background/default"};
    theme->fieldHighlightColor = Color::FromRgba(0xFFFFFF59);
    theme->inactiveColor = Color::FromRgba(0x6B7280FF);
    return theme;
}

}  // namespace

std::shared_ptr<const ThemePreset> DefaultTheme() {
    static const std::shared_ptr<const ThemePreset> theme = Build();
    return theme;
}

}  // namespace PuzzleGame::Gameplay
