/*
 * Draws UI images, solid rectangles and triangle fans through an SDL renderer. Rectangles arrive
 * with y pointing up, and the transform given with the call turns them into pixels with y down. An
 * upright rectangle goes through SDL's copy or fill, while anything else becomes two triangles
 * with its corners transformed one by one. Images are looked up by id in a texture cache that
 * notes the frame of last use. EndFrame moves the frame number on and frees textures long unused,
 * so it belongs after a frame's last draw.
 */
#include "platform/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {

constexpr std::uint64_t kFramesKept = 600;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
}
SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}
SDL_BlendMode ToSdl(UI::BlendMode blend) {
    return blend == UI::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
SDL_FPoint Point(Vec2 p) {
    return {p.x, p.y};
}
bool IsUpright(const UI::Affine2D& m) {
    // The y scale has to be negative, as that is what turns y up into y down; a positive one would
    // mirror the picture. The zero tests are exact, so the slightest turn takes the triangle path.
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0;
}
bool IsWhole(float v) {
    return v == std::floor(v);
}

}  // namespace

SdlPainter::~SdlPainter() {
    // Destroying an SDL renderer frees its textures as well, so the painter must go before the
    // renderer does.
    for (auto& [id, texture] : textures_)
        SDL_DestroyTexture(texture.texture);
}

// The id alone decides a hit and the bitmap isn't looked at again, so changed pixels need a new
// id. The returned pointer survives the adding of other textures, because unordered_map doesn't
// move its elements, but not an EndFrame that erases the entry.
const SdlPainter::Texture* SdlPainter::TextureOf(const UI::PaintImage& image) {
    if (const auto it = textures_.find(image.id); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    if (!image.bitmap || image.bitmap->Empty())
        return nullptr;
    const Art::Bitmap& bitmap = *image.bitmap;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture)
        return nullptr;
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return &textures_.emplace(image.id, Texture{texture, bitmap.width, bitmap.height, frame_})
                .first->second;
}

void SdlPainter::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlPainter::Image(const UI::PaintImage& image, const Rect& source, const Rect& target,
                       const UI::Affine2D& toPixels, Color tint, UI::BlendMode blend) {
    if (target.width <= 0 || target.height <= 0 || source.width <= 0 || source.height <= 0)
        return;
    const Texture* texture = TextureOf(image);
    if (!texture)
        return;
    SDL_SetTextureBlendMode(texture->texture, ToSdl(blend));
    // SDL_RenderCopyF takes its source in whole texels, so a fractional source goes through
    // texture coordinates instead of being cut.
    const bool wholeSource =
        IsWhole(source.x) && IsWhole(source.y) && IsWhole(source.width) && IsWhole(source.height);
    if (IsUpright(toPixels) && wholeSource) {
        // With y up, the top edge is target.y + height. If the transform makes y into 100 - 2y, a
        // target at 10 that is 20 high has its top at 40 and its bottom at 80, so the copy gets a
        // positive height of 40.
        const Vec2 topLeft = toPixels.Apply({target.x, target.y + target.height});
        const Vec2 bottomRight = toPixels.Apply({target.x + target.width, target.y});
        const SDL_Rect from{static_cast<int>(source.x), static_cast<int>(source.y),
                            static_cast<int>(source.width), static_cast<int>(source.height)};
        const SDL_FRect to{topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                           bottomRight.y - topLeft.y};
        const SDL_Color c = ToSdl(tint);
        SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture->texture, c.a);
        SDL_RenderCopyF(renderer_, texture->texture, &from, &to);
        return;
    }
    // The tint rides in the vertex colours on this path, so modulation left by an earlier copy is
    // set back to neutral.
    SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture->texture, 255);
    const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    const float u0 = source.x / w, u1 = (source.x + source.width) / w;
    const float v0 = source.y / h, v1 = (source.y + source.height) / h;
    const SDL_Color c = ToSdl(tint);
    const SDL_Vertex quad[4] = {
        {Point(toPixels.Apply({target.x, target.y + target.height})), c, {u0, v0}},
        {Point(toPixels.Apply({target.x + target.width, target.y + target.height})), c, {u1, v0}},
        {Point(toPixels.Apply({target.x + target.width, target.y})), c, {u1, v1}},
        {Point(toPixels.Apply({target.x, target.y})), c, {u0, v1}},
    };
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture->texture, quad, 4, order, 6);
}

void SdlPainter::Solid(const Rect& target, const UI::Affine2D& toPixels, Color color,
                       UI::BlendMode blend) {
    if (target.width <= 0 || target.height <= 0)
        return;
    const SDL_Color c = ToSdl(color);
    // The fill and the untextured triangles both blend by the renderer's draw mode, so it is set
    // before the two ways part.
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    if (IsUpright(toPixels)) {
        const Vec2 topLeft = toPixels.Apply({target.x, target.y + target.height});
        const Vec2 bottomRight = toPixels.Apply({target.x + target.width, target.y});
        const SDL_FRect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                             bottomRight.y - topLeft.y};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    const SDL_Vertex quad[4] = {
        {Point(toPixels.Apply({target.x, target.y})), c, {0, 0}},
        {Point(toPixels.Apply({target.x + target.width, target.y})), c, {0, 0}},
        {Point(toPixels.Apply({target.x + target.width, target.y + target.height})), c, {0, 0}},
        {Point(toPixels.Apply({target.x, target.y + target.height})), c, {0, 0}},
    };
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, quad, 4, order, 6);
}

void SdlPainter::Fan(const UI::PaintImage* image, std::span<const Vec2> points,
                     std::span<const Vec2> uvs, const UI::Affine2D& toPixels, Color color,
                     UI::BlendMode blend) {
    if (points.size() < 3 || uvs.size() != points.size())
        return;
    // Without an image, or when no texture can be had for it, the fan is filled with the plain
    // colour.
    const Texture* texture = image ? TextureOf(*image) : nullptr;
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices_.push_back({Point(toPixels.Apply(points[i])), c, {uvs[i].x, uvs[i].y}});
    // n points give n - 2 triangles that share point 0: five points give 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    if (texture) {
        SDL_SetTextureBlendMode(texture->texture, ToSdl(blend));
        SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture->texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void SdlPainter::EndFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // lastUsed is never ahead of frame_, so the unsigned difference can't wrap. A texture last
        // drawn in frame 0 is freed by the 601st EndFrame, when 601 exceeds 600.
        if (frame_ - it->second.lastUsed <= kFramesKept) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
    }
}

}  // namespace Engine::Sdl
