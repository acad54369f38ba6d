#pragma once
#include <SDL.h>

#include <vector>

#include "platform/ui/DrawList.h"
#include "platform/ui/Geometry.h"

namespace Engine::Sdl {

// Draws rectangles of an element's own space (canvas units) onto the renderer's pixels, through
// the element's transform: a plain copy when the element is upright, triangles otherwise.
class QuadDrawer {
public:
    QuadDrawer(SDL_Renderer* renderer, const UI::CanvasViewport& viewport) : renderer_(renderer), viewport_(viewport) {}

    void Begin(const UI::Affine2D& transform, Color color, UI::BlendMode blend);
    void SetColor(Color color) { color_ = color; }

    // Part `source` (texture pixels, y down) of the texture onto the local rectangle `target`.
    void Textured(SDL_Texture* texture, const SDL_FRect& source, int textureWidth, int textureHeight, const Rect& target);
    void Solid(const Rect& target);
    // A fan of triangles around the first point; `texture` may be null. Texture coordinates
    // are 0..1.
    void Fan(SDL_Texture* texture, const std::vector<Vec2>& localPoints, const std::vector<Vec2>& uvs);

    // Pixels per canvas unit along the element's own axes.
    float PixelScale() const;
    const UI::CanvasViewport& Viewport() const { return viewport_; }

private:
    SDL_FPoint ToPixels(Vec2 local) const;
    SDL_Color VertexColor() const;
    void Prepare(SDL_Texture* texture, bool modulate);

    SDL_Renderer* renderer_;
    const UI::CanvasViewport& viewport_;
    UI::Affine2D transform_;
    Color color_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine::Sdl
