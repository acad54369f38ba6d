/*
 * Answers look-ups of colours and sprites by index, pulling an index outside a list to its nearest
 * end. An empty list is handled in two ways: colours throw, because a caller must get some colour,
 * while sprites come back as none.
 */
#include "core/theme/ThemePreset.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace PuzzleGame::Gameplay {
namespace {

// With 13 entries, index 20 gives entry 12 and -1 gives entry 0. The result refers into the
// theme's own list, so it lasts only as long as that list is unchanged.
template <class T>
const T& Clamped(const std::vector<T>& list, int index, const char* listName) {
    // Must precede the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound of 0.
    if (list.empty())
        throw std::out_of_range(std::string("theme has no ") + listName);
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

template <class T>
std::optional<T> ClampedOrNone(const std::vector<T>& list, int index) {
    if (list.empty())
        return std::nullopt;
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

[[noreturn]] void ThrowBadType(ColorType colorType) {
    throw std::invalid_argument("no colour type " + std::to_string(static_cast<int>(colorType)));
}

}  // namespace

Engine::Color ThemePreset::GetColor(ColorType colorType, int index) const {
    switch (colorType) {
        case ColorType::Text:
            return textColor;
        case ColorType::Background:
            return backgroundColor;
        case ColorType::FieldHighlight:
            return fieldHighlightColor;
        case ColorType::Inactive:
            return inactiveColor;
        case ColorType::Field:
            return Clamped(fieldColors, index, "field colours");
        case ColorType::BrickLabel:
            return Clamped(brickLabelColors, index, "brick label colours");
        case ColorType::BrickSprite:
            return Clamped(brickSpriteColors, index, "brick colours");
        case ColorType::ButtonText:
            return Clamped(buttonTextColors, index, "button text colours");
        case ColorType::Button:
            return Clamped(buttonColors, index, "button colours");
    }
    // Reached only by a number cast to ColorType that matches no enumerator, such as 9. Being
    // noreturn, the call also spares the function a final return value.
    ThrowBadType(colorType);
}

int ThemePreset::GetColorCount(ColorType colorType) const {
    switch (colorType) {
        case ColorType::Field:
            return static_cast<int>(fieldColors.size());
        case ColorType::BrickLabel:
            return static_cast<int>(brickLabelColors.size());
        case ColorType::ButtonText:
            return static_cast<int>(buttonTextColors.size());
        case ColorType::Button:
            return static_cast<int>(buttonColors.size());
        case ColorType::BrickSprite:
            // GetColor clamps against brickSpriteColors instead, so in a theme with 13 sprites and
            // one tint all 13 indexes get that tint.
            return static_cast<int>(brickColorSprites.size());
        case ColorType::Text:
        case ColorType::Background:
        case ColorType::FieldHighlight:
        case ColorType::Inactive:
            return 1;
    }
    ThrowBadType(colorType);
}

std::optional<Sprite> ThemePreset::GetColorSprite(int index) const {
    return ClampedOrNone(brickColorSprites, index);
}

std::optional<Sprite> ThemePreset::GetIconSprite(int index) const {
    return ClampedOrNone(brickIconSprites, index);
}

// Sprites for the numbers on bricks; a label type of Text does not stop the look-up, only a
// missing or empty collection does.
std::optional<Sprite> ThemePreset::GetSprite(int index) const {
    if (!brickLabel.collection)
        return std::nullopt;
    return ClampedOrNone(brickLabel.collection->sprites, index);
}

}  // namespace PuzzleGame::Gameplay
