#pragma once
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlQuads.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/TextLayout.h"

namespace Engine::Sdl {

// Lays a text command out in lines (wrapping and shrinking as its style asks), aligns it in its
// rectangle and draws its shadow, outline and glyphs, with inline sprites among the glyphs.
class TextPainter {
public:
    TextPainter(FontCache& fonts, TextureCache& textures) : fonts_(fonts), textures_(textures) {}
    void Draw(QuadDrawer& quads, const UI::DrawCommand& command);

private:
    // One layer of the text: the glyphs (from the outline font when given) and, unless
    // `glyphsOnly`, the inline sprites, moved by `offset` canvas units.
    void DrawPass(QuadDrawer& quads, const FontCache::FontKey& key, int outline, const UI::DrawCommand& command,
                  float unitsPerPixel, Vec2 offset, bool glyphsOnly);
    void DrawInlineSprite(QuadDrawer& quads, const std::string& name, const Rect& target, Color color);

    FontCache& fonts_;
    TextureCache& textures_;
    UI::TextLayout layout_;
};

}  // namespace Engine::Sdl
