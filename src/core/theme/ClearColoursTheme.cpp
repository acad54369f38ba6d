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
};

// Every colour is light enough to stand out from the dark empty cell, so a dark symbol stands
// out on every one of them; white ones lost against the middle colours on the smallest bricks.
constexpr std::uint32_t kInk = 0x1C1D33FF;

// The first eight are the colours an adventure level deals and asks for: picked by a search for
// the largest colour difference between every two of them for normal sight and under simulated
// protanopia, deuteranopia and tritanopia, among colours bright enough to stand out from an
// empty cell. The last five, which only the classic game deals, lean on their symbols.
constexpr std::array<MarkedColour, 13> kColours{{
    {0xFF9FAFFF, Symbol::Circle},    // pink
    {0x9F7070FF, Symbol::Square},    // rosewood
    {0xFFFFAFFF, Symbol::Triangle},  // cream
    {0xBFBF00FF, Symbol::Diamond},   // olive
    {0x308F10FF, Symbol::Star},      // green
    {0x50BFFFFF, Symbol::Cross},     // sky
    {0xDFFFFFFF, Symbol::Heart},     // ice
    {0x8060EFFF, Symbol::Ring},      // violet
    {0x6AAA6AFF, Symbol::Bar},       // sage
    {0xFF2A00FF, Symbol::Drop},      // vermilion
    {0x6A80AAFF, Symbol::Moon},      // slate
    {0xEA1595FF, Symbol::Bolt},      // magenta
    {0xD4FF2AFF, Symbol::Leaf},      // lime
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
        theme->brickLabelColors.push_back(Engine::Color::FromRgba(kInk));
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
