// An adventure level asks for bricks by colour, so a player must tell its eight colours apart on
// the board and in the quest icons, whatever their colour vision. Each brick and each icon is
// drawn as the game draws it and measured on its pixels, for normal sight and under simulated
// protanopia, deuteranopia and tritanopia: two colours are told apart when their faces differ by
// a CIEDE2000 difference of at least 12, or when they carry different symbols that stand out
// from their faces (contrast at least 3 : 1). The colour-blind theme must give both, for every
// pair; the default theme is measured for the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/theme/ClearColoursTheme.h"
#include "core/theme/DefaultTheme.h"
#include "core/theme/ThemeArt.h"
#include "platform/art/ColourVision.h"
#include "platform/art/DefaultArt.h"
#include "platform/art/SpriteLibrary.h"

namespace {

using Engine::Color;
using PuzzleGame::Gameplay::ColorType;
using PuzzleGame::Gameplay::ThemePreset;
using namespace Engine::Art::ColourVision;

constexpr int kAdventureColours = 8;  // an adventure level deals brick numbers 1 .. 8
constexpr float kLeastDifference = 12;
constexpr float kLeastSymbolContrast = 3;
// Two symbol masks that overlap this much (intersection over union) are one symbol.
constexpr float kSameShape = 0.9f;

Color PixelAt(const Engine::Art::Bitmap& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Mean(const std::vector<Color>& pixels, Sight sight) {
    double sum[3] = {0, 0, 0};
    for (const Color& pixel : pixels) {
        const Color seen = Simulate(sight, pixel);
        sum[0] += seen.r;
        sum[1] += seen.g;
        sum[2] += seen.b;
    }
    const double n = std::max<std::size_t>(pixels.size(), 1);
    return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
            static_cast<float>(sum[2] / n), 1};
}

float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// One colour as it is drawn: the pixels of its face, those of its symbol, and where on its
// image the symbol lies.
struct Look {
    std::vector<Color> face;
    std::vector<Color> symbol;
    std::vector<bool> shape;
};

// Pixels of the middle of an image, from `from` to `to` of its side.
template <class Visit>
void ForMiddle(const Engine::Art::Bitmap& image, float from, float to, Visit&& visit) {
    for (int y = static_cast<int>(image.height * from); y < image.height * to; ++y) {
        for (int x = static_cast<int>(image.width * from); x < image.width * to; ++x)
            visit(x, y, PixelAt(image, x, y));
    }
}

class Drawn {
public:
    explicit Drawn(const ThemePreset& theme) : theme_(theme) {
        Engine::Art::RegisterDefaultArt(library_);
        PuzzleGame::Gameplay::RegisterThemeArt(theme, library_);
    }

    // A board brick: the brick's image with the label image the brick lays over it.
    Look Brick(int index) {
        Look look;
        ForMiddle(Image(theme_.GetColorSprite(index)), 0.25f, 0.75f,
                  [&](int, int, const Color& pixel) { look.face.push_back(pixel); });
        const std::optional<PuzzleGame::Gameplay::Sprite> label =
            theme_.LabelType() == PuzzleGame::Gameplay::LabelType::Sprite ? theme_.GetSprite(index)
                                                                          : std::nullopt;
        if (!label)
            return look;
        const Engine::Art::Bitmap& symbol = Image(label);
        const Color tint = theme_.GetColor(ColorType::BrickLabel, index);
        ForMiddle(symbol, 0, 1, [&](int, int, const Color& pixel) {
            look.shape.push_back(pixel.a >= 0.5f);
            if (pixel.a >= 0.5f)
                look.symbol.push_back({pixel.r * tint.r, pixel.g * tint.g, pixel.b * tint.b, 1});
        });
        return look;
    }

    // A quest icon: one image, its symbol told from its face by which of the brick's colour and
    // the label colour each pixel lies nearer.
    Look Icon(int index) {
        Look look;
        const Color face = Mean(Brick(index).face, Sight::Normal);
        const Color label = theme_.GetColor(ColorType::BrickLabel, index);
        ForMiddle(Image(theme_.GetIconSprite(index)), 0.2f, 0.8f,
                  [&](int, int, const Color& pixel) {
                      const bool onSymbol = Distance(pixel, label) < Distance(pixel, face);
                      look.shape.push_back(onSymbol);
                      (onSymbol ? look.symbol : look.face).push_back(pixel);
                  });
        return look;
    }

private:
    const Engine::Art::Bitmap& Image(const std::optional<PuzzleGame::Gameplay::Sprite>& sprite) {
        static const Engine::Art::Bitmap kNone;
        const Engine::Art::Sprite* drawn = sprite ? library_.Find(sprite->name) : nullptr;
        EXPECT_NE(drawn, nullptr) << (sprite ? sprite->name : "no sprite") << " is not drawn";
        return drawn ? drawn->image : kNone;
    }

    const ThemePreset& theme_;
    Engine::Art::SpriteLibrary library_;
};

float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    std::size_t both = 0, either = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 1.0f : static_cast<float>(both) / either;
}

bool SymbolStandsOut(const Look& look, Sight sight) {
    return !look.symbol.empty() &&
           Contrast(Mean(look.symbol, sight), Mean(look.face, sight)) >= kLeastSymbolContrast;
}

// How two colours compare for a viewer.
struct Comparison {
    float difference;
    bool otherSymbols;
};

Comparison Compare(const Look& a, const Look& b, Sight sight) {
    const float difference = DeltaE2000(ToLab(Mean(a.face, sight)), ToLab(Mean(b.face, sight)));
    const bool otherSymbols = SymbolStandsOut(a, sight) && SymbolStandsOut(b, sight) &&
                              Overlap(a.shape, b.shape) < kSameShape;
    return {difference, otherSymbols};
}

struct Place {
    const char* name;
    Look (Drawn::*draw)(int);
};
constexpr Place kPlaces[] = {{"brick", &Drawn::Brick}, {"quest icon", &Drawn::Icon}};

// Calls `check(place, sight, i, j, comparison)` for every pair of adventure colours.
template <class Check>
void ComparePairs(const ThemePreset& theme, Check&& check) {
    Drawn drawn(theme);
    for (const Place& place : kPlaces) {
        std::vector<Look> looks;
        for (int i = 0; i < kAdventureColours; ++i)
            looks.push_back((drawn.*place.draw)(i));
        for (const Sight sight : kSights) {
            for (int i = 0; i < kAdventureColours; ++i) {
                for (int j = i + 1; j < kAdventureColours; ++j)
                    check(place, sight, i, j, Compare(looks[i], looks[j], sight));
            }
        }
    }
}

TEST(ColourVisionTest, TheColourBlindThemeSetsEveryPairApartByColourAndBySymbol) {
    float least = 100;
    ComparePairs(*PuzzleGame::Gameplay::ClearColoursTheme(),
                 [&](const Place& place, Sight sight, int i, int j, Comparison comparison) {
                     least = std::min(least, comparison.difference);
                     EXPECT_GE(comparison.difference, kLeastDifference)
                         << place.name << "s " << i << " and " << j << " under " << NameOf(sight);
                     EXPECT_TRUE(comparison.otherSymbols)
                         << place.name << "s " << i << " and " << j << " under " << NameOf(sight)
                         << ": no symbols that tell them apart";
                 });
    std::cout << "[ colour-blind theme ] least difference between two adventure colours: " << least
              << '\n';
}

TEST(ColourVisionTest, TheDefaultThemeIsMeasuredForTheRecord) {
    int confused = 0;
    ComparePairs(*PuzzleGame::Gameplay::DefaultTheme(),
                 [&](const Place& place, Sight sight, int i, int j, Comparison comparison) {
                     if (comparison.difference >= kLeastDifference || comparison.otherSymbols)
                         return;
                     ++confused;
                     std::cout << "[ default theme ] " << place.name << "s " << i << " and " << j
                               << " look alike under " << NameOf(sight) << " (difference "
                               << comparison.difference << ")\n";
                 });
    std::cout << "[ default theme ] " << confused << " confusable pairs of adventure colours\n";
    RecordProperty("default_theme_confused_pairs", confused);
}

// The measures themselves, on published values: CIEDE2000 test pairs (Sharma, Wu and Dalal,
// 2005), and what the simulations must do to the colours they are known to merge.
TEST(ColourVisionTest, TheMeasuresGiveTheirPublishedValues) {
    const struct {
        Lab first, second;
        float difference;
    } pairs[] = {
        {{50, 2.6772f, -79.7751f}, {50, 0, -82.7485f}, 2.0425f},
        {{50, -1.3802f, -84.2814f}, {50, 0, -82.7485f}, 1.0000f},
        {{50, 2.5f, 0}, {73, 25, -18}, 27.1492f},
        {{60.2574f, -34.0099f, 36.2677f}, {60.4626f, -34.1751f, 39.4387f}, 1.2644f},
        {{22.7233f, 20.0904f, -46.694f}, {23.0331f, 14.973f, -42.5619f}, 2.0373f},
    };
    for (const auto& pair : pairs)
        EXPECT_NEAR(DeltaE2000(pair.first, pair.second), pair.difference, 1e-3f);

    // Red and green, far apart for normal sight, close for a red-green deficiency; blue and
    // green the same for tritanopia.
    const Color red = Color::FromRgba(0xE0303AFF), green = Color::FromRgba(0x5C8A00FF);
    const auto difference = [](Sight sight, const Color& a, const Color& b) {
        return DeltaE2000(ToLab(Simulate(sight, a)), ToLab(Simulate(sight, b)));
    };
    EXPECT_GT(difference(Sight::Normal, red, green), 40);
    EXPECT_LT(difference(Sight::Deuteranopia, red, green), kLeastDifference);
    EXPECT_LT(difference(Sight::Protanopia, red, green), difference(Sight::Normal, red, green) / 2);
    EXPECT_NEAR(Contrast({1, 1, 1, 1}, {0, 0, 0, 1}), 21.0f, 0.01f);
}

}  // namespace
