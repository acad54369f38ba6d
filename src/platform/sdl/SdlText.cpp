#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Sdl {
namespace {

constexpr int kMaxShrinkSteps = 4;
constexpr float kSmallestShrunkSize = 6;  // font pixels

// A font of the cache at one size, and the inline sprites of one prefix, as layout sees them.
class FontMetrics : public UI::IGlyphMetrics {
public:
    FontMetrics(FontCache& fonts, TextureCache& textures, const FontCache::FontKey& key, const std::string& prefix)
        : fonts_(fonts), textures_(textures), key_(key), prefix_(prefix) {}

    float LineHeight() override { return static_cast<float>(fonts_.LineHeight(key_)); }
    float Advance(char32_t code) override {
        const Glyph* glyph = fonts_.GetGlyph(key_, code);
        return glyph ? static_cast<float>(glyph->advance) : -1.0f;
    }
    float Kerning(char32_t previous, char32_t next) override {
        return static_cast<float>(fonts_.Kerning(key_, previous, next));
    }
    float SpriteAspect(int sprite) override {
        const auto* textures = textures_.Find(prefix_ + std::to_string(sprite));
        return textures ? static_cast<float>(textures->width) / static_cast<float>(std::max(1, textures->height)) : 0.0f;
    }

private:
    FontCache& fonts_;
    TextureCache& textures_;
    FontCache::FontKey key_;
    const std::string& prefix_;
};

}  // namespace

void TextPainter::Draw(QuadDrawer& quads, const UI::DrawCommand& command) {
    const UI::TextBlock& block = *command.text;
    const UI::TextStyle& style = block.style;
    const float pixelScale = quads.PixelScale();
    if (pixelScale <= 0 || style.fontSize <= 0 || !fonts_.Available()) return;

    // Fonts come in whole pixel sizes; the small difference to the asked size is scaled away.
    float requested = style.fontSize * pixelScale;
    FontCache::FontKey key;
    float unitsPerPixel = 0;
    for (int step = 0; step < kMaxShrinkSteps; ++step) {
        key = {FontCache::QuantisedSize(requested), style.bold, 0};
        unitsPerPixel = requested / static_cast<float>(key.pixelSize) / pixelScale;
        FontMetrics metrics(fonts_, textures_, key, style.spritePrefix);
        layout_ = UI::LayOutText(block.runs, metrics, style.wrap ? command.rect.width / unitsPerPixel : 0);
        if (layout_.lineHeight <= 0) return;
        if (!style.shrinkToFit) break;
        const float fit = std::min(command.rect.width / std::max(1.0f, layout_.Widest() * unitsPerPixel),
                                   command.rect.height / std::max(1.0f, layout_.Height(style.lineSpacing) * unitsPerPixel));
        if (fit >= 1 || requested <= kSmallestShrunkSize) break;
        requested = std::max(kSmallestShrunkSize, requested * fit * 0.98f);
    }

    const float alpha = command.color.a;
    const int outline = style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth / unitsPerPixel))) : 0;
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0) {
        UI::DrawCommand shadow = command;
        shadow.color = {style.shadowColor.r, style.shadowColor.g, style.shadowColor.b, style.shadowColor.a * alpha};
        DrawPass(quads, key, outline, shadow, unitsPerPixel, style.shadowOffset, false);
    }
    if (outline > 0) {
        UI::DrawCommand outlined = command;
        outlined.color = {style.outlineColor.r, style.outlineColor.g, style.outlineColor.b, style.outlineColor.a * alpha};
        DrawPass(quads, key, outline, outlined, unitsPerPixel, {}, true);
    }
    DrawPass(quads, key, 0, command, unitsPerPixel, {}, false);
}

void TextPainter::DrawPass(QuadDrawer& quads, const FontCache::FontKey& key, int outline, const UI::DrawCommand& command,
                           float u, Vec2 offset, bool glyphsOnly) {
    const UI::TextStyle& style = command.text->style;
    const Rect& rect = command.rect;
    const float lineHeight = layout_.lineHeight * u;
    const float lineStep = lineHeight * style.lineSpacing;
    const float top = UI::AlignedBlockTop(style.alignment, rect, layout_.Height(style.lineSpacing) * u);
    const bool isShadow = offset.x != 0 || offset.y != 0;
    const FontCache::FontKey outlineKey{key.pixelSize, key.bold, outline};
    quads.Begin(command.transform, command.color, command.blend);
    for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
        const UI::PlacedLine& line = layout_.lines[i];
        const float left = UI::AlignedLineLeft(style.alignment, rect, line.width * u) + offset.x;
        const float lineTop = top - static_cast<float>(i) * lineStep + offset.y;
        for (const UI::PlacedItem& item : line.items) {
            const float x = left + item.x * u;
            if (item.IsSprite()) {
                if (glyphsOnly) continue;
                const float height = lineHeight * UI::kInlineSpriteHeight;
                // Sprites keep their own colours; only their shadow takes the shadow colour.
                const Color color = isShadow ? command.color : Color{1, 1, 1, command.color.a};
                DrawInlineSprite(quads, style.spritePrefix + std::to_string(item.sprite),
                                 {x, lineTop - (lineHeight + height) * 0.5f, item.width * u, height}, color);
                quads.SetColor(command.color);
                continue;
            }
            if (item.IsSpace()) continue;
            const Glyph* plain = fonts_.GetGlyph(key, item.code);
            const Glyph* glyph = outline > 0 ? fonts_.GetGlyph(outlineKey, item.code) : plain;
            if (!glyph || !glyph->texture || !plain) continue;
            // Outlined glyphs are larger; centring them on the plain glyph keeps them in place.
            const float dx = outline > 0 ? static_cast<float>(glyph->width - plain->width) * 0.5f * u : 0;
            const float dy = outline > 0 ? static_cast<float>(glyph->height - plain->height) * 0.5f * u : 0;
            const float w = static_cast<float>(glyph->width), h = static_cast<float>(glyph->height);
            quads.Textured(glyph->texture, {0, 0, w, h}, glyph->width, glyph->height, {x - dx, lineTop + dy - h * u, w * u, h * u});
        }
    }
}

void TextPainter::DrawInlineSprite(QuadDrawer& quads, const std::string& name, const Rect& target, Color color) {
    const TextureCache::SpriteTextures* sprite = textures_.Find(name);
    if (!sprite) return;
    const float scale = quads.PixelScale();
    SDL_Texture* texture = sprite->levels[TextureCache::LevelFor(*sprite, target.width * scale, target.height * scale)];
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    quads.SetColor(color);
    quads.Textured(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, w, h, target);
}

}  // namespace Engine::Sdl
