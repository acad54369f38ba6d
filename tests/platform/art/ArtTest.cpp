/*
 * Checks the drawn artwork by looking at its pixels: registered sprites, bricks in palette and
 * theme colours, halved bitmaps, distance fields and badge glyphs. Sprites are found by name in a
 * SpriteLibrary, either the shared one or one a test fills itself. Bitmaps hold four bytes a
 * pixel, with alpha in the fourth. As shading changes single pixels, brick colours are judged by
 * the mean of the middle region and with wide limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/art/Bitmap.h"
#include "platform/art/BrickArt.h"
#include "platform/art/DefaultArt.h"
#include "platform/art/GlyphArt.h"
#include "platform/art/IconArt.h"
#include "platform/art/SpriteLibrary.h"

namespace {

using Engine::Art::Bitmap;
using Engine::Art::Sprite;

// The alpha-weighted mean colour of the opaque middle of a sprite.
Engine::Color MiddleColour(const Bitmap& image) {
    double r = 0, g = 0, b = 0, weight = 0;
    // Covers the middle quarter of each side: an image 80 pixels high gives rows 30 to 49.
    for (int y = image.height * 3 / 8; y < image.height * 5 / 8; ++y) {
        for (int x = image.width * 3 / 8; x < image.width * 5 / 8; ++x) {
            const std::uint8_t* p = image.At(x, y);
            // Weighting by alpha keeps the colour stored in clear pixels out of the mean.
            const double a = p[3] / 255.0;
            r += p[0] * a;
            g += p[1] * a;
            b += p[2] * a;
            weight += a;
        }
    }
    // The weight is a divisor, so the middle must hold at least one pixel that is not fully clear.
    // The first division gives the mean in 0 to 255, the second brings it to 0 to 1.
    return {static_cast<float>(r / weight / 255), static_cast<float>(g / weight / 255),
            static_cast<float>(b / weight / 255), 1};
}

TEST(DefaultArt, EveryRegisteredSpriteIsDrawn) {
    Engine::Art::SpriteLibrary& library = Engine::Art::SpriteLibrary::Shared();
    for (const std::string& name : library.Names()) {
        if (name.rfind("Digit_", 0) == 0)
            continue;  // the font's, drawn by the renderer's side
        const Sprite* sprite = library.Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_FALSE(sprite->image.Empty()) << name;
        // Opposite borders may meet but not overlap, or no valid middle would be left to stretch.
        const auto& border = sprite->border;
        EXPECT_LE(border.left + border.right, sprite->image.width) << name;
        EXPECT_LE(border.top + border.bottom, sprite->image.height) << name;
    }
    for (const std::string& icon : Engine::Art::IconNames())
        EXPECT_TRUE(library.Has("Icon_" + icon)) << icon;
    // Unknown names fail in two ways: the library returns null, while MakeIcon returns a sprite
    // with an empty image.
    EXPECT_EQ(library.Find("No Such Sprite"), nullptr);
    EXPECT_TRUE(Engine::Art::MakeIcon("No Such Icon").image.Empty());
}

TEST(BrickArt, EachBrickIsRoundedAndCarriesItsPaletteColour) {
    const auto& palette = Engine::Art::BrickPalette();
    // Stops the test on a different count, which changes with the palette; the sprite names below
    // are built from palette indexes.
    ASSERT_EQ(palette.size(), 13u);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Sprite* brick = Engine::Art::SpriteLibrary::Shared().Find(
            Engine::Art::BrickSpriteName(static_cast<int>(i)));
        ASSERT_NE(brick, nullptr);
        const Bitmap& image = brick->image;
        EXPECT_EQ(image.At(0, 0)[3], 0) << "corners are clear";
        EXPECT_EQ(image.At(image.width / 2, image.height / 2)[3], 255) << "the face is solid";
        const Engine::Color middle = MiddleColour(image);
        // Adds the differences of three channels, so the limit of 0.3 allows about 0.1 for each.
        const float distance = std::abs(middle.r - palette[i].r) +
                               std::abs(middle.g - palette[i].g) +
                               std::abs(middle.b - palette[i].b);
        EXPECT_LT(distance, 0.3f) << "brick " << i;
        // The highlight makes the upper face lighter than the lower.
        const std::uint8_t* upper = image.At(image.width / 2, image.height / 5);
        const std::uint8_t* lower = image.At(image.width / 2, image.height * 4 / 5);
        // The bytes are promoted to int before they are added, so the sums cannot wrap at 255.
        EXPECT_GT(upper[0] + upper[1] + upper[2], lower[0] + lower[1] + lower[2]) << "brick " << i;
    }
}

TEST(BrickArt, AThemeGetsBricksOfItsOwnColoursUnderItsOwnNames) {
    // A library of its own, so that Names lists the two theme bricks and nothing from the shared
    // set.
    Engine::Art::SpriteLibrary library;
    const Engine::Color colours[2] = {Engine::Color::FromRgba(0x10E010FF),
                                      Engine::Color::FromRgba(0x1010E0FF)};
    Engine::Art::RegisterBrickSet(library, "brick/", colours);
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"brick/0", "brick/1"}));
    const Sprite* blue = library.Find("brick/1");
    ASSERT_NE(blue, nullptr);
    const Engine::Color middle = MiddleColour(blue->image);
    // The second colour has blue 0xE0, about 0.88, and green 0x10, about 0.06; the limits leave
    // room for highlight and shade.
    EXPECT_GT(middle.b, 0.6f);
    EXPECT_LT(middle.g, 0.3f);
}

TEST(Bitmap, HalvingAveragesByAlphaSoClearPixelsDoNotDarkenEdges) {
    Bitmap source(3, 2);
    for (int x = 0; x < 3; ++x) {
        std::uint8_t* p = source.At(x, 0);
        p[0] = 200;
        p[3] = 255;
    }
    // The second row stays clear black.
    const Bitmap half = Engine::Art::HalfSize(source);
    // Odd sizes round up: 3 columns become 2, and the last one is averaged with itself.
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // Two pixels have red 200 at full alpha and two are clear. Weighted by alpha the red stays
    // 200, where a plain average would give 100; the alpha itself is 510 / 4 = 127.5, rounded to
    // 128.
    EXPECT_EQ(half.At(0, 0)[0], 200);
    EXPECT_EQ(half.At(0, 0)[3], 128);
    EXPECT_EQ(half.At(1, 0)[0], 200) << "the odd column repeats its edge";
}

TEST(GlyphArt, DistancesAreSignedFromTheShapesEdge) {
    Bitmap mask(10, 10);
    for (int y = 2; y < 8; ++y) {
        for (int x = 2; x < 8; ++x)
            mask.At(x, y)[3] = 255;
    }
    // The margin of 4 is added on each side, so the field is 10 + 2 * 4 = 18 wide and mask pixel 2
    // lands at 6. In field coordinates the square runs from 6 to 12: its centre at 9 is 3 deep,
    // and x = 3 lies 3 outside.
    const auto field = Engine::Art::DistanceField::FromCoverage(mask, 4);
    EXPECT_EQ(field.Width(), 18);
    EXPECT_LT(field.At({9, 9}), -2) << "deep inside";
    EXPECT_NEAR(field.At({6, 9}), 0, 0.6f) << "on the left edge";
    EXPECT_NEAR(field.At({3, 9}), 3, 0.6f);
    // Points outside the field are allowed and must still give a large positive distance; the
    // square's nearest corner is about 15.6 away.
    EXPECT_GT(field.At({-5, -5}), 10) << "beyond the field";

    const Sprite badge = Engine::Art::MakeBadgeGlyph(mask);
    ASSERT_FALSE(badge.image.Empty());
    EXPECT_GT(badge.image.width, mask.width) << "room for the outline";
    EXPECT_TRUE(Engine::Art::MakeBadgeGlyph(Bitmap{}).image.Empty());
}

}  // namespace
