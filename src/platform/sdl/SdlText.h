#pragma once
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Painter.h"
#include "platform/ui/SpriteImages.h"
#include "platform/ui/TextLayout.h"

namespace Engine::Sdl {

// Lays a text command out in lines (wrapping and shrinking as its style asks), aligns it in its
// rectangle and paints its shadow, outline and glyphs, with inline sprites among the glyphs.
class TextPainter {
public:
    TextPainter(FontCache& fonts, UI::SpriteImages& sprites) : fonts_(fonts), sprites_(sprites) {}
    // `toPixels` maps the command's own space to pixels. Returns the font size the text was
    // drawn at, in pixels, after any shrinking to fit; 0 when nothing was drawn.
    float Draw(UI::IPainter& painter, const UI::DrawCommand& command, const UI::Affine2D& toPixels);

private:
    struct Pass {
        FontCache::FontKey key;
        int outline = 0;  // pixels; 0 paints the plain glyphs
        Color color;
        Vec2 offset;  // canvas units
        bool glyphsOnly = false;
    };
    void DrawPass(UI::IPainter& painter, const UI::DrawCommand& command,
                  const UI::Affine2D& toPixels, const Pass& pass);

    FontCache& fonts_;
    UI::SpriteImages& sprites_;
    UI::TextLayout layout_;
    float unitsPerPixel_ = 1;
};

}  // namespace Engine::Sdl
