/*
 * Draws rectangles and triangle fans given in an element's local units, with y up. Begin stores
 * the transform, colour and blend mode that later draws use, so it must come first for an element.
 * A local point goes through that transform to the canvas and then through the viewport to pixels.
 * Axis-aligned elements use SDL's copy and fill calls, others go as triangles, and Prepare sets
 * the texture's state to suit the path.
 */
#include "platform/sdl/SdlQuads.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }
}  // namespace

void QuadDrawer::Begin(const UI::Affine2D& transform, Color color, UI::BlendMode blend) {
    transform_ = transform;
    color_ = color;
    blend_ = blend == UI::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The root of the determinant is the geometric mean of the two axis scales, so turning the element
// doesn't change it: scales 2 and 8 give 4, which the viewport's pixels per unit then multiply.
float QuadDrawer::PixelScale() const { return std::sqrt(std::abs(transform_.Determinant())) * viewport_.PixelsPerUnit(); }

SDL_FPoint QuadDrawer::ToPixels(Vec2 local) const {
    const Vec2 p = viewport_.CanvasToPixels(transform_.Apply(local));
    return {p.x, p.y};
}

SDL_Color QuadDrawer::VertexColor() const {
    return {ToByte(color_.r), ToByte(color_.g), ToByte(color_.b), ToByte(color_.a)};
}

// A copy takes its tint from the texture's modulation, while triangles carry it in their vertices
// and want the modulation neutral. This state stays on the texture between draws, so it is set
// anew before each one.
void QuadDrawer::Prepare(SDL_Texture* texture, bool modulate) {
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, blend_);
    if (modulate) {
        const SDL_Color c = VertexColor();
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
    } else {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}

void QuadDrawer::Textured(SDL_Texture* texture, const SDL_FRect& source, int textureWidth, int textureHeight,
                          const Rect& target) {
    // Empty pieces are normal here, such as the left column of a sliced sprite without a left
    // border, or a fill at 0.
    if (target.width <= 0 || target.height <= 0 || source.w <= 0 || source.h <= 0) return;
    if (transform_.IsAxisAligned()) {
        const SDL_FPoint low = ToPixels({target.x, target.y + target.height});  // top-left on screen
        const SDL_FPoint high = ToPixels({target.x + target.width, target.y});
        const SDL_FRect destination{low.x, low.y, high.x - low.x, high.y - low.y};
        // The copy needs whole texels, so the source is rounded. A width of 0.3 would round to an
        // empty source; the lower limit keeps it at one texel.
        const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                           std::max(1, static_cast<int>(std::lround(source.w))),
                           std::max(1, static_cast<int>(std::lround(source.h)))};
        Prepare(texture, true);
        SDL_RenderCopyF(renderer_, texture, &src, &destination);
        return;
    }
    // Fractions survive on this path, as texture coordinates are shares of the texture's size:
    // texel 16 of 64 is 0.25.
    const float u0 = source.x / textureWidth, u1 = (source.x + source.w) / textureWidth;
    const float v0 = source.y / textureHeight, v1 = (source.y + source.h) / textureHeight;
    const SDL_Color c = VertexColor();
    const SDL_Vertex quad[4] = {
        {ToPixels({target.x, target.y + target.height}), c, {u0, v0}},
        {ToPixels({target.x + target.width, target.y + target.height}), c, {u1, v0}},
        {ToPixels({target.x + target.width, target.y}), c, {u1, v1}},
        {ToPixels({target.x, target.y}), c, {u0, v1}},
    };
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    Prepare(texture, false);
    SDL_RenderGeometry(renderer_, texture, quad, 4, order, 6);
}

void QuadDrawer::Solid(const Rect& target) {
    if (target.width <= 0 || target.height <= 0) return;
    const SDL_Color c = VertexColor();
    // Both the fill and the untextured triangles below blend by this mode.
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
    if (transform_.IsAxisAligned()) {
        const SDL_FPoint low = ToPixels({target.x, target.y + target.height});
        const SDL_FPoint high = ToPixels({target.x + target.width, target.y});
        const SDL_FRect destination{low.x, low.y, high.x - low.x, high.y - low.y};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &destination);
        return;
    }
    const SDL_Vertex quad[4] = {
        {ToPixels({target.x, target.y}), c, {0, 0}},
        {ToPixels({target.x + target.width, target.y}), c, {0, 0}},
        {ToPixels({target.x + target.width, target.y + target.height}), c, {0, 0}},
        {ToPixels({target.x, target.y + target.height}), c, {0, 0}},
    };
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, quad, 4, order, 6);
}

void QuadDrawer::Fan(SDL_Texture* texture, const std::vector<Vec2>& localPoints, const std::vector<Vec2>& uvs) {
    if (localPoints.size() < 3 || uvs.size() != localPoints.size()) return;
    const SDL_Color c = VertexColor();
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < localPoints.size(); ++i) {
        vertices_.push_back({ToPixels(localPoints[i]), c, {uvs[i].x, uvs[i].y}});
    }
    for (int i = 1; i + 1 < static_cast<int>(localPoints.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    Prepare(texture, false);
    // Prepare does nothing without a texture, and the blend mode then comes from the renderer.
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, blend_);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace Engine::Sdl
