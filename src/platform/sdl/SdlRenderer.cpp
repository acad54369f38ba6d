/*
 * Clears the target and draws a list of rectangles, sprites and texts in list order, so later
 * commands cover earlier ones. Each Render makes a QuadDrawer for its viewport, and DrawRect and
 * DrawSprite load it with the command's transform, colour and blend mode before drawing.
 * Round-cornered rectangles and bordered sliced sprites are cut into nine pieces, and radial fills
 * become triangle fans. Other sprites that are found go as one quad, from a level picked for their
 * size on screen.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/DefaultArt.h"
#include "platform/sdl/SdlFontArt.h"

namespace Engine::Sdl {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

// The largest rectangle of the sprite's shape centred in `rect`.
Rect FitAspect(const Rect& rect, int width, int height) {
    // An empty rectangle or sprite has no shape to keep and could cause a division by zero below.
    if (width <= 0 || height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The rectangle is wider than the sprite's shape, so its height decides: a 100 x 100 sprite in
    // 200 x 100 becomes 100 wide and moves right by 50.
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

}  // namespace

// text_ is built from fonts_ and textures_, so those two must stay declared before it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Art::SpriteLibrary& sprites)
    : renderer_(renderer), textures_(renderer, sprites), fonts_(renderer), text_(fonts_, textures_) {
    // The inline digits come from the font; a game that brings its own keeps them.
    if (!sprites.Has("Digit_0")) RegisterFontArt(sprites);
}

void SdlRenderer::Render(const UI::DrawList& list, const UI::CanvasViewport& viewport) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clearColor_.r), ToByte(clearColor_.g), ToByte(clearColor_.b), 255);
    SDL_RenderClear(renderer_);
    QuadDrawer quads(renderer_, viewport);
    for (const UI::DrawCommand& command : list.Commands()) {
        // Both blend modes scale the source colour by its alpha, so at 0 nothing would show.
        if (command.color.a <= 0) continue;
        switch (command.kind) {
            case UI::DrawCommand::Kind::Rect: DrawRect(quads, command); break;
            case UI::DrawCommand::Kind::Sprite: DrawSprite(quads, command); break;
            case UI::DrawCommand::Kind::Text:
                if (command.text) text_.Draw(quads, command);
                break;
        }
    }
    fonts_.EndFrame();
}

void SdlRenderer::DrawRect(QuadDrawer& quads, const UI::DrawCommand& command) {
    quads.Begin(command.transform, command.color, command.blend);
    if (command.cornerRadius <= 0) {
        quads.Solid(command.rect);
        return;
    }
    const TextureCache::SpriteTextures* rounded = textures_.Find(Art::kRoundedSprite);
    if (!rounded) {
        quads.Solid(command.rect);
        return;
    }
    // The sprite's borders scale with the wanted radius: half of kRoundedSpriteRadius gives a
    // border scale of 0.5.
    DrawSliced(quads, *rounded, rounded->levels[0], 0, command.rect,
               command.cornerRadius / static_cast<float>(Art::kRoundedSpriteRadius));
}

void SdlRenderer::DrawSprite(QuadDrawer& quads, const UI::DrawCommand& command) {
    const TextureCache::SpriteTextures* sprite = textures_.Find(command.sprite);
    quads.Begin(command.transform, command.color, command.blend);
    if (!sprite) {
        quads.Solid(command.rect);  // a missing sprite shows as its colour, not as nothing
        return;
    }
    if (command.imageType == UI::ImageType::Sliced && sprite->border.Any()) {
        DrawSliced(quads, *sprite, sprite->levels[0], 0, command.rect, command.borderScale);
        return;
    }
    const Rect rect = command.preserveAspect ? FitAspect(command.rect, sprite->width, sprite->height) : command.rect;
    const float scale = quads.PixelScale();
    const int level = TextureCache::LevelFor(*sprite, rect.width * scale, rect.height * scale);
    SDL_Texture* texture = sprite->levels[level];
    int w = 0, h = 0;
    // The source rectangle counts texels of the chosen level, so that texture's own size is needed
    // and not the sprite's.
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (command.imageType != UI::ImageType::Filled || command.fillAmount >= 1) {
        quads.Textured(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, w, h, rect);
        return;
    }
    const float amount = std::clamp(command.fillAmount, 0.0f, 1.0f);
    switch (command.fillMethod) {
        case UI::FillMethod::Horizontal:
            // Source and target are cut by the same share, so the picture is uncovered and not
            // squeezed: 0.25 of 64 texels is 16, drawn on a quarter of the width.
            quads.Textured(texture, {0, 0, w * amount, static_cast<float>(h)}, w, h,
                           {rect.x, rect.y, rect.width * amount, rect.height});
            break;
        case UI::FillMethod::Vertical:
            // Fills from the bottom. Texture rows count downwards, so with 64 rows and an amount
            // of 0.25 the source starts at row 48 and is 16 high.
            quads.Textured(texture, {0, h * (1 - amount), static_cast<float>(w), h * amount}, w, h,
                           {rect.x, rect.y, rect.width, rect.height * amount});
            break;
        case UI::FillMethod::Radial360: DrawRadial(quads, texture, rect, amount); break;
    }
}

void SdlRenderer::DrawSliced(QuadDrawer& quads, const TextureCache::SpriteTextures& sprite, SDL_Texture* texture,
                             int level, const Rect& rect, float borderScale) {
    (void)level;
    const Art::SpriteBorder& b = sprite.border;
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    // Borders in canvas units, shrunk together when the rectangle is too small for them.
    float left = b.left * borderScale, right = b.right * borderScale;
    float bottom = b.bottom * borderScale, top = b.top * borderScale;
    // Borders of 30 and 30 in a width of 40 get k = 2/3 and become 20 each, which leaves no room
    // for a middle column. The second test keeps the divisor above zero.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};  // upwards
    const float us[4] = {0, static_cast<float>(b.left), w - b.right, w};
    const float vs[4] = {h, h - b.bottom, static_cast<float>(b.top), 0};  // texture rows, downwards
    const int tw = sprite.width, th = sprite.height;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect target{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Row 0 is the bottom band. ys rises while vs falls, so a band's upper texel row is
            // vs[row + 1]: with h 64 and a bottom border of 16 that is row 48, and the source is
            // 16 high.
            const SDL_FRect source{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            quads.Textured(texture, source, tw, th, target);
        }
    }
}

void SdlRenderer::DrawRadial(QuadDrawer& quads, SDL_Texture* texture, const Rect& rect, float amount) {
    // A fan from the centre, clockwise from the top, following the rectangle's edge.
    const Vec2 center{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const Vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    // A full circle takes 96 steps of 3.75 degrees and a half circle 48; a thin sliver still gets
    // two.
    const int segments = std::max(2, static_cast<int>(std::ceil(96 * amount)));
    std::vector<Vec2> points{center};
    std::vector<Vec2> uvs{{0.5f, 0.5f}};
    for (int i = 0; i <= segments; ++i) {
        const float angle = amount * 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Stretches the unit circle out to a square: at 45 degrees both parts are 0.707, reach is
        // 1.414 and the point lands on the corner (1, 1). The larger part is never below about
        // 0.707, so the divisor can't be zero.
        const float reach = 1.0f / std::max(std::abs(direction.x), std::abs(direction.y));
        const Vec2 unit{direction.x * reach, direction.y * reach};  // on the square's edge
        points.push_back({center.x + unit.x * half.x, center.y + unit.y * half.y});
        // v is subtracted because unit.y points up while texture rows run down.
        uvs.push_back({0.5f + unit.x * 0.5f, 0.5f - unit.y * 0.5f});
    }
    quads.Fan(texture, points, uvs);
}

}  // namespace Engine::Sdl
