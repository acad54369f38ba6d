#include "core/theme/ClearColoursTheme.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/theme/DefaultTheme.h"
#include "platform/art/SymbolArt.h"

namespace PuzzleGame::Gameplay {
namespace {

using Engine::Art::Symbol;

struct MarkedColour {
    std::uint32_t tint;  // RGBA
    Symbol symbol;
    std::uint32_t mark;  // RGBA of the symbol: of white and ink, the one that stands out more on
                         // the brick as drawn (its face is lighter than its tint)
};

constexpr std::uint32_t kInk = 0x1C1D33FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// The first eight are the colours an adventure level deals and asks for: picked by a search for
// the largest colour difference between every two of them for normal sight and under simulated
// protanopia, deuteranopia and tritanopia, among colours bright enough to stand out from an
// empty cell. The last five, which only the classic game deals, lean on their symbols.
constexpr std::array<MarkedColour, 13> kColours{{
    {0xFF9FAFFF, Symbol::Circle, kInk},     // pink
    {0x9F7070FF, Symbol::Square, kWhite},   // rosewood
    {0xFFFFAFFF, Symbol::Triangle, kInk},   // cream
    {0xBFBF00FF, Symbol::Diamond, kInk},    // olive
    {0x308F10FF, Symbol::Star, kInk},       // green
    {0x50BFFFFF, Symbol::Cross, kInk},      // sky
    {0xDFFFFFFF, Symbol::Heart, kInk},      // ice
    {0x8060EFFF, Symbol::Ring, kInk},       // violet
    {0x6AAA6AFF, Symbol::Bar, kInk},        // sage
    {0xFF2A00FF, Symbol::Drop, kInk},       // vermilion
    {0x6A80AAFF, Symbol::Moon, kInk},       // slate
    {0xEA1595FF, Symbol::Bolt, kWhite},     // magenta
    {0xD4FF2AFF, Symbol::Leaf, kInk},       // lime
}};

std::shared_ptr<const ThemePreset> Build() {
    auto theme = std::make_shared<ThemePreset>(*DefaultTheme());
    theme->name = "Clear colours";
    theme->brickLabel.labelType = LabelType::Sprite;
    theme->brickLabel.collection.emplace();
    theme->brickSpriteColors.clear();
    theme->brickLabelColors.clear();
    theme->brickColorSprites.clear();
    theme->brickIconSprites.clear();
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        const std::string index = std::to_string(i);
        theme->brickSpriteColors.push_back(Engine::Color::FromRgba(kColours[i].tint));
        theme->brickLabelColors.push_back(Engine::Color::FromRgba(kColours[i].mark));
        theme->brickColorSprites.push_back({"clear_brick/" + index});
        theme->brickIconSprites.push_back({"clear_brick_icon/" + index});
        theme->brickLabel.collection->sprites.push_back(
            {Engine::Art::SymbolSpriteName(kColours[i].symbol)});
    }
    return theme;
}

}  // namespace

std::shared_ptr<const ThemePreset> ClearColoursTheme() {
    static const std::shared_ptr<const ThemePreset> theme = Build();
    return theme;
}

}  // namespace PuzzleGame::Gameplay
