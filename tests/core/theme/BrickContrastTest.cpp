// Every brick colour of every shipped theme must stand out from an empty cell, as drawn: the
// contrast ratio of the mean colour of a brick's face against the mean colour of the empty
// cell's floor (relative luminance, as the web's accessibility guidelines define it) is at least
// 3 : 1, the guidelines' least for graphical objects a player has to tell apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/theme/ThemeController.h"
#include "platform/art/BrickArt.h"
#include "platform/art/ColourVision.h"

namespace {

constexpr float kLeastContrast = 3.0f;
constexpr int kSpriteSize = 128;

using Engine::Art::ColourVision::Contrast;

// The mean colour of the middle half of a sprite (its face, away from bevels and rims).
Engine::Color MeanOfMiddle(const Engine::Art::Bitmap& image) {
    double sum[3] = {0, 0, 0};
    int count = 0;
    for (int y = image.height / 4; y < image.height * 3 / 4; ++y) {
        for (int x = image.width / 4; x < image.width * 3 / 4; ++x) {
            const std::uint8_t* p = image.At(x, y);
            for (int k = 0; k < 3; ++k)
                sum[k] += p[k] / 255.0;
            ++count;
        }
    }
    return {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
            static_cast<float>(sum[2] / count), 1};
}

TEST(BrickContrastTest, EveryBrickColourOfEveryThemeStandsOutFromAnEmptyCell) {
    const Engine::Color cell = MeanOfMiddle(Engine::Art::MakeEmptyCell(kSpriteSize).image);
    for (const auto& theme : PuzzleGame::Gameplay::ThemesCollection::Shipped().themes) {
        const auto& colours = theme->brickSpriteColors;
        ASSERT_EQ(colours.size(), 13u) << theme->name;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Engine::Color brick =
                MeanOfMiddle(Engine::Art::MakeBrick(colours[i], kSpriteSize).image);
            EXPECT_GE(Contrast(brick, cell), kLeastContrast)
                << theme->name << ": brick colour " << i;
        }
    }
}

TEST(BrickContrastTest, TheMeasureTellsAPaleBrickOnAPaleCellFromADeepOne) {
    // The measure itself: a light grey brick on the old light-grey cell floor fails, white on
    // black passes at the scale's top.
    EXPECT_LT(Contrast({0.85f, 0.85f, 0.85f, 1}, {0.78f, 0.78f, 0.78f, 1}), kLeastContrast);
    EXPECT_NEAR(Contrast({1, 1, 1, 1}, {0, 0, 0, 1}), 21.0f, 0.01f);
}

}  // namespace
