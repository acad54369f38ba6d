#pragma once
#include <memory>

#include "core/theme/ThemePreset.h"

namespace PuzzleGame::Gameplay {

// The theme for players who tell some colours apart badly: 13 brick colours that stay apart
// under the common colour-vision deficiencies, each brick marked with a symbol of its own, so
// that no colour has to be told by its hue alone. The interface keeps the default colours.
std::shared_ptr<const ThemePreset> ClearColoursTheme();

}  // namespace PuzzleGame::Gameplay
