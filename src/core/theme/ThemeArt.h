#pragma once
#include "core/theme/ThemePreset.h"
#include "platform/art/SpriteLibrary.h"

namespace PuzzleGame::Gameplay {

// Draws the brick art a theme names in the theme's own colours: each brick sprite as a brick of
// its tint, and each icon as that brick, with the brick's symbol on it when the theme labels its
// bricks with symbols.
void RegisterThemeArt(const ThemePreset& theme, Engine::Art::SpriteLibrary& library);

}  // namespace PuzzleGame::Gameplay
