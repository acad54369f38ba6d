#pragma once
#include <SDL.h>

#include <vector>

#include "platform/art/SpriteLibrary.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlQuads.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/ui/Renderer.h"

namespace Engine::Sdl {

// Draws draw lists with an SDL renderer (a window's, or a software one on an image), sprites
// from the sprite library and texts with the DejaVu fonts.
class SdlRenderer : public UI::IRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, Art::SpriteLibrary& sprites);

    // Clears to the background colour, then draws the list back to front.
    void Render(const UI::DrawList& list, const UI::CanvasViewport& viewport) override;
    void SetClearColor(Color color) { clearColor_ = color; }
    FontCache& Fonts() { return fonts_; }
    TextureCache& Textures() { return textures_; }

private:
    void DrawSprite(QuadDrawer& quads, const UI::DrawCommand& command);
    void DrawRect(QuadDrawer& quads, const UI::DrawCommand& command);
    void DrawSliced(QuadDrawer& quads, const TextureCache::SpriteTextures& sprite, SDL_Texture* texture, int level,
                    const Rect& rect, float borderScale);
    void DrawRadial(QuadDrawer& quads, SDL_Texture* texture, const Rect& rect, float amount);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    FontCache fonts_;
    TextPainter text_;
    Color clearColor_{0.08f, 0.09f, 0.16f, 1};
};

}  // namespace Engine::Sdl
