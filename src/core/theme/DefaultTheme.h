#pragma once
#include <memory>

#include "core/theme/ThemePreset.h"

namespace PuzzleGame::Gameplay {

// The theme the game ships with: 13 brick colours (indexes 0-12), each with a label colour, a
// brick sprite and an icon.
std::shared_ptr<const ThemePreset> DefaultTheme();

}  // namespace PuzzleGame::Gameplay
