#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/art/Bitmap.h"
#include "platform/art/SpriteLibrary.h"

namespace Engine::Art {

// Signed distances, in pixels, to the edge of a shape given as a coverage mask (the alpha of a
// bitmap): negative inside, positive outside. Lets a rasterised glyph be outlined and shaded at
// any width.
class DistanceField {
public:
    // The mask with `pad` empty pixels added on every side, for outlines and shadows to grow into.
    static DistanceField FromCoverage(const Bitmap& mask, int pad);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bilinear between pixel centres; far outside beyond the edges.
    float At(Vec2 p) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> distances_;
};

struct GlyphStyle {
    Color top = Color::FromRgba(0xFFF6C8FF);  // the fill's gradient, top to bottom
    Color bottom = Color::FromRgba(0xFFB52EFF);
    Color outline = Color::FromRgba(0x5A2A0EFF);
    float outlineWidth = 0.07f;   // share of the glyph's height
    Vec2 shadowOffset{0, 0.05f};  // share of the height, y down
    Color shadow{0, 0, 0, 0.35f};
};

// A glyph as a sticker: gradient face, thick outline, a gloss on the upper half and a drop
// shadow. `mask` is the glyph's coverage (white on clear).
Sprite MakeBadgeGlyph(const Bitmap& mask, const GlyphStyle& style = {});

}  // namespace Engine::Art
