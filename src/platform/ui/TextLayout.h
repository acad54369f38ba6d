#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/ui/TextBlock.h"

namespace Engine::UI {

// What laying out a text needs of a font at one size, in that font's pixels.
class IGlyphMetrics {
public:
    virtual ~IGlyphMetrics() = default;
    virtual float LineHeight() = 0;
    // The pen's advance after the character; negative when the font cannot draw it.
    virtual float Advance(char32_t code) = 0;
    virtual float Kerning(char32_t previous, char32_t next) = 0;
    // Width over height of inline sprite N; 0 or less when there is no such sprite.
    virtual float SpriteAspect(int sprite) = 0;
};

// One character or inline sprite placed on a line, x from the line's start.
struct PlacedItem {
    char32_t code = 0;
    int sprite = -1;
    float x = 0;
    float width = 0;
    bool IsSprite() const { return sprite >= 0; }
    bool IsSpace() const { return sprite < 0 && code == U' '; }
};

struct PlacedLine {
    std::vector<PlacedItem> items;
    float width = 0;  // up to the end of the last item that is not a space
};

// A text broken into lines, in font pixels.
struct TextLayout {
    std::vector<PlacedLine> lines;
    float lineHeight = 0;

    float Widest() const;
    // From the top of the first line to the bottom of the last.
    float Height(float lineSpacing) const;
};

// Inline sprites stand this tall, relative to the line height.
inline constexpr float kInlineSpriteHeight = 0.95f;

// Lays the runs out line by line. With `wrapWidth` above 0 a line that would grow wider breaks at
// its last space (the space is dropped); a word wider than the line stays whole. "\n" always
// breaks. Characters the font lacks and unknown sprites are left out.
TextLayout LayOutText(const std::vector<TextRun>& runs, IGlyphMetrics& metrics,
                      float wrapWidth = 0);

// Where a block of lines `blockHeight` tall has its top, and where a line `lineWidth` wide
// starts, inside `rect` for an alignment; y points up, as on the canvas.
float AlignedBlockTop(TextAnchor alignment, const Rect& rect, float blockHeight);
float AlignedLineLeft(TextAnchor alignment, const Rect& rect, float lineWidth);

}  // namespace Engine::UI
