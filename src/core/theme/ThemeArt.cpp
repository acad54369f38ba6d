/*
 * Registers a drawing function under each brick and icon sprite name of a theme. Tints, symbols
 * and mark colours are looked up during registration and captured by value, so the functions hold
 * no reference to the theme.
 */
#include "core/theme/ThemeArt.h"

#include <optional>

#include "platform/art/BrickArt.h"
#include "platform/art/SymbolArt.h"

namespace PuzzleGame::Gameplay {
namespace {

std::optional<Engine::Art::Symbol> SymbolOf(const ThemePreset& theme, int index) {
    if (theme.LabelType() != LabelType::Sprite)
        return std::nullopt;
    const std::optional<Sprite> label = theme.GetSprite(index);
    return label ? Engine::Art::SymbolOfSprite(label->name) : std::nullopt;
}

}  // namespace

void RegisterThemeArt(const ThemePreset& theme, Engine::Art::SpriteLibrary& library) {
    // GetColor throws std::out_of_range on an empty list, so this check has to come before both
    // loops.
    if (theme.brickSpriteColors.empty())
        return;  // nothing to draw the bricks in
    for (int i = 0; i < static_cast<int>(theme.brickColorSprites.size()); ++i) {
        const Engine::Color tint = theme.GetColor(ColorType::BrickSprite, i);
        library.Register(theme.brickColorSprites[i].name,
                         [tint] { return Engine::Art::MakeBrick(tint); });
    }
    for (int i = 0; i < static_cast<int>(theme.brickIconSprites.size()); ++i) {
        // The index is clamped into the tints: with 13 icons and 8 tints, icons 8 to 12 all take
        // tint 7.
        const Engine::Color tint = theme.GetColor(ColorType::BrickSprite, i);
        const std::optional<Engine::Art::Symbol> symbol = SymbolOf(theme, i);
        // No symbol means text labels, no label sprite, or a sprite name that stands for no
        // symbol; the icon is then a plain brick.
        if (!symbol) {
            library.Register(theme.brickIconSprites[i].name,
                             [tint] { return Engine::Art::MakeBrick(tint); });
            continue;
        }
        const Engine::Color mark = theme.brickLabelColors.empty()
                                       ? Engine::Color{1, 1, 1, 1}
                                       : theme.GetColor(ColorType::BrickLabel, i);
        library.Register(theme.brickIconSprites[i].name, [tint, symbol = *symbol, mark] {
            return Engine::Art::MakeMarkedBrick(tint, symbol, mark);
        });
    }
}

}  // namespace PuzzleGame::Gameplay
