#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Engine::UI {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A piece of text: plain characters, or one inline sprite (a "<sprite=N>" tag) drawn at the
// text's line height, the sprite named by the text's sprite prefix followed by N.
struct TextRun {
    std::string text;
    int sprite = -1;
    bool IsSprite() const { return sprite >= 0; }
    bool operator==(const TextRun&) const = default;
};

struct TextStyle {
    float fontSize = 48;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;         // break lines at spaces to fit the width
    bool shrinkToFit = false;  // lower the size until the text fits the rectangle
    float lineSpacing = 1.0f;  // multiple of the font's line height
    float outlineWidth = 0;    // canvas units; 0 draws no outline
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{};  // canvas units; zero draws no shadow
    Color shadowColor{0, 0, 0, 0.35f};
    std::string spritePrefix = "Digit_";
    bool operator==(const TextStyle&) const = default;
};

// What a Text element hands to the renderer: its runs and style, rebuilt only when they change.
struct TextBlock {
    std::vector<TextRun> runs;
    TextStyle style;
};

// Splits a string into runs at "<sprite=N>" tags (N a decimal number); anything else, malformed
// tags included, stays plain text.
std::vector<TextRun> ParseTextMarkup(const std::string& text);

}  // namespace Engine::UI
