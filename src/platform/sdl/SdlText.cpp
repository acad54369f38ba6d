/*
 * Turns one text command into images handed to a painter. Draw picks a font size, has the text
 * laid out through FontMetrics, and repeats this at smaller sizes while the style asks for a fit.
 * The result stays in layout_, measured in font pixels, and unitsPerPixel_ converts it to the
 * command's own units. DrawPass reads both members, so it must follow the layout in the same Draw
 * call, and one painter handles one text at a time.
 */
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
    FontMetrics(FontCache& fonts, UI::SpriteImages& sprites, const FontCache::FontKey& key,
                const std::string& prefix)
        : fonts_(fonts), sprites_(sprites), key_(key), prefix_(prefix) {}

    float LineHeight() override { return static_cast<float>(fonts_.LineHeight(key_)); }
    float Advance(char32_t code) override {
        const Glyph* glyph = fonts_.GetGlyph(key_, code);
        // A negative advance marks a character without a glyph, since 0 could be a real width.
        return glyph ? static_cast<float>(glyph->advance) : -1.0f;
    }
    float Kerning(char32_t previous, char32_t next) override {
        return static_cast<float>(fonts_.Kerning(key_, previous, next));
    }
    float SpriteAspect(int sprite) override {
        // The layout asks for the sprite under the same name DrawPass later paints, prefix plus
        // number; a missing one gets aspect 0.
        const auto* levels = sprites_.Find(prefix_ + std::to_string(sprite));
        return levels ? static_cast<float>(levels->width) /
                            static_cast<float>(std::max(1, levels->height))
                      : 0.0f;
    }

private:
    FontCache& fonts_;
    UI::SpriteImages& sprites_;
    FontCache::FontKey key_;
    // Held by reference, so the string must outlive this object; Draw passes the one in the
    // command's style.
    const std::string& prefix_;
};

// The determinant is an area scale, so its root is a length scale: 2 by 2 gives 4, hence 2. The
// absolute value keeps mirrored transforms valid.
float PixelScale(const UI::Affine2D& toPixels) {
    return std::sqrt(std::abs(toPixels.Determinant()));
}

}  // namespace

float TextPainter::Draw(UI::IPainter& painter, const UI::DrawCommand& command,
                        const UI::Affine2D& toPixels) {
    const UI::TextBlock& block = *command.text;
    const UI::TextStyle& style = block.style;
    const float pixelScale = PixelScale(toPixels);
    // Both values end up in divisors below, so zero must stop here.
    if (pixelScale <= 0 || style.fontSize <= 0 || !fonts_.Available())
        return 0;

    // Fonts come in whole pixel sizes; the small difference to the asked size is scaled away.
    float requested = style.fontSize * pixelScale;
    FontCache::FontKey key;
    for (int step = 0; step < kMaxShrinkSteps; ++step) {
        key = {FontCache::QuantisedSize(requested), style.bold, 0};
        // Size 20 at scale 1.5 requests 30 pixels; if the font comes at 32, a font pixel is 30 /
        // 32 / 1.5 = 0.625 units, and 32 of them span the 20 units asked for.
        unitsPerPixel_ = requested / static_cast<float>(key.pixelSize) / pixelScale;
        FontMetrics metrics(fonts_, sprites_, key, style.spritePrefix);
        // The wrap width has to be in font pixels like the advances: 200 units at 0.625 are 320.
        // Without wrapping 0 is passed.
        layout_ = UI::LayOutText(block.runs, metrics,
                                 style.wrap ? command.rect.width / unitsPerPixel_ : 0);
        if (layout_.lineHeight <= 0)
            return 0;
        if (!style.shrinkToFit)
            break;
        // The tighter direction decides: text 125 wide in a rectangle 100 wide gives 0.8. The
        // lower bound of 1 avoids dividing by zero for empty text.
        const float fit =
            std::min(command.rect.width / std::max(1.0f, layout_.Widest() * unitsPerPixel_),
                     command.rect.height /
                         std::max(1.0f, layout_.Height(style.lineSpacing) * unitsPerPixel_));
        if (fit >= 1 || requested <= kSmallestShrunkSize)
            break;
        // The extra 2% makes the size drop noticeably even when the fit is just under 1: 30 at 0.8
        // becomes 23.52.
        requested = std::max(kSmallestShrunkSize, requested * fit * 0.98f);
    }

    const float alpha = command.color.a;
    // A positive width never rounds away: 0.2 units at 0.625 is 0.32 pixels, which becomes 1.
    const int outline =
        style.outlineWidth > 0
            ? std::max(1, static_cast<int>(std::lround(style.outlineWidth / unitsPerPixel_)))
            : 0;
    // Passes run back to front. The shadow takes the outline's width too, so it matches the full
    // silhouette.
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0) {
        const Color c = style.shadowColor;
        DrawPass(painter, command, toPixels,
                 {key, outline, {c.r, c.g, c.b, c.a * alpha}, style.shadowOffset, false});
    }
    if (outline > 0) {
        const Color c = style.outlineColor;
        // Glyphs only, because the last pass paints the sprites; painting them twice would make
        // translucent ones denser.
        DrawPass(painter, command, toPixels,
                 {key, outline, {c.r, c.g, c.b, c.a * alpha}, {}, true});
    }
    DrawPass(painter, command, toPixels, {key, 0, command.color, {}, false});
    return requested;
}

void TextPainter::DrawPass(UI::IPainter& painter, const UI::DrawCommand& command,
                           const UI::Affine2D& toPixels, const Pass& pass) {
    const UI::TextStyle& style = command.text->style;
    const Rect& rect = command.rect;
    const float u = unitsPerPixel_;
    const float lineHeight = layout_.lineHeight * u;
    const float lineStep = lineHeight * style.lineSpacing;
    const float top =
        UI::AlignedBlockTop(style.alignment, rect, layout_.Height(style.lineSpacing) * u);
    // The offset alone identifies the shadow pass, which Draw starts only when it is not zero.
    const bool isShadow = pass.offset.x != 0 || pass.offset.y != 0;
    const FontCache::FontKey outlined{pass.key.pixelSize, pass.key.bold, pass.outline};
    for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
        const UI::PlacedLine& line = layout_.lines[i];
        const float left =
            UI::AlignedLineLeft(style.alignment, rect, line.width * u) + pass.offset.x;
        // The y axis points up, so later lines lie lower.
        const float lineTop = top - static_cast<float>(i) * lineStep + pass.offset.y;
        for (const UI::PlacedItem& item : line.items) {
            const float x = left + item.x * u;
            if (item.IsSprite()) {
                if (pass.glyphsOnly)
                    continue;
                const auto* sprite =
                    sprites_.Find(style.spritePrefix + std::to_string(item.sprite));
                if (!sprite)
                    continue;
                const float height = lineHeight * UI::kInlineSpriteHeight;
                // Centres the sprite in the line: with line top 100, line height 20 and sprite
                // height 16, it spans 82 to 98.
                const Rect target{x, lineTop - (lineHeight + height) * 0.5f, item.width * u,
                                  height};
                const float scale = PixelScale(toPixels);
                const int level = sprite->LevelFor(target.width * scale, target.height * scale);
                const Art::Bitmap& image = sprite->Bitmap(level);
                // Sprites keep their own colours; only their shadow takes the shadow colour.
                const Color tint = isShadow ? pass.color : Color{1, 1, 1, pass.color.a};
                painter.Image(
                    sprite->Level(level),
                    {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)},
                    target, toPixels, tint, command.blend);
                continue;
            }
            if (item.IsSpace())
                continue;
            // The plain glyph is needed even in an outlined pass, as the reference for centring.
            const Glyph* plain = fonts_.GetGlyph(pass.key, item.code);
            const Glyph* glyph = pass.outline > 0 ? fonts_.GetGlyph(outlined, item.code) : plain;
            if (!glyph || !plain || glyph->image.Empty())
                continue;
            // Outlined glyphs are larger; centring them on the plain glyph keeps them in place.
            const float w = static_cast<float>(glyph->image.width),
                        h = static_cast<float>(glyph->image.height);
            // Half the growth goes to each side: 14 pixels against 10 at 0.5 units shifts the
            // image 1 unit left.
            const float dx = (w - static_cast<float>(plain->image.width)) * 0.5f * u;
            const float dy = (h - static_cast<float>(plain->image.height)) * 0.5f * u;
            painter.Image(glyph->Image(), {0, 0, w, h},
                          {x - dx, lineTop + dy - h * u, w * u, h * u}, toPixels, pass.color,
                          command.blend);
        }
    }
}

}  // namespace Engine::Sdl
