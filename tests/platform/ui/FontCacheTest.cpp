#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdl/SdlFonts.h"

namespace {

using Engine::Sdl::FontCache;
using Key = FontCache::FontKey;

// What a cache gives for one glyph of one key, beside the glyph's identity.
struct Drawn {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0, advance = 0, lineHeight = 0, kerning = 0;
    bool operator==(const Drawn&) const = default;
};

Drawn DrawnBy(FontCache& fonts, const Key& key, char32_t code) {
    const Engine::Sdl::Glyph* glyph = fonts.GetGlyph(key, code);
    if (!glyph)
        return {};
    return {glyph->image.pixels, glyph->image.width,    glyph->image.height,
            glyph->advance,      fonts.LineHeight(key), fonts.Kerning(key, code, U'V')};
}

// Sizes, weights and outlines of one text drawn in turn, as a score pop and its outlined shadow
// ask for them.
const std::vector<Key> kKeys = {{12, false, 0}, {40, false, 0}, {40, true, 0},
                                {40, false, 3}, {73, true, 2},  {13, true, 1}};

TEST(FontCacheFaces, EverySizeDrawsAsIfNoOtherSizeHadBeenDrawn) {
    FontCache shared;
    ASSERT_TRUE(shared.Available());
    // Each glyph at each key, the keys taking turns, so that every glyph is drawn just after
    // the one face of its weight served another size or outline.
    for (const char32_t code : std::u32string(U"AgW7%")) {
        for (const Key& key : kKeys) {
            FontCache alone;
            const Drawn expected = DrawnBy(alone, key, code);
            ASSERT_FALSE(expected.pixels.empty());
            EXPECT_EQ(DrawnBy(shared, key, code), expected)
                << "size " << key.pixelSize << (key.bold ? " bold" : "") << " outline "
                << key.outline << " code " << static_cast<int>(code);
        }
    }
}

TEST(FontCacheFaces, AnimatedSizesStayWithinTheBudgetAndTheSizesInUseStay) {
    FontCache fonts;
    ASSERT_TRUE(fonts.Available());
    const Key steady{30, false, 0};
    const std::uint64_t steadyGlyph = fonts.GetGlyph(steady, U'8')->id;
    std::size_t largest = 0;
    // A number growing a pixel a frame, as a score pop does, next to a text of one size.
    for (int size = 10; size < 300; ++size) {
        const Key growing{size, true, 2};
        for (const char32_t digit : std::u32string(U"0123456789"))
            ASSERT_NE(fonts.GetGlyph(growing, digit), nullptr);
        ASSERT_EQ(fonts.GetGlyph(steady, U'8')->id, steadyGlyph) << "kept, not drawn again";
        fonts.EndFrame();
        largest = std::max(largest, fonts.GlyphBytes());
    }
    // What a frame drew stays whole, so the budget may be passed by the frame's own sizes.
    const std::size_t lastFrame = 10u * 300 * 400 * 4;
    EXPECT_LE(largest, FontCache::kGlyphBudgetBytes + lastFrame);
    EXPECT_LT(fonts.KeptSizes(), 100u);
    for (int frame = 0; frame < 700; ++frame)
        fonts.EndFrame();
    EXPECT_EQ(fonts.KeptSizes(), 0u) << "sizes not drawn for long go";
    EXPECT_EQ(fonts.GlyphBytes(), 0u);
}

}  // namespace
