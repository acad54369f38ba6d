/*
 * Keeps a theme current at all times: null becomes the default, and the new theme is stored before
 * ThemeChanged handlers run.
 */
#include "core/theme/ThemeController.h"

#include "core/theme/DefaultTheme.h"

namespace PuzzleGame::Gameplay {

ThemeController::ThemeController() : themes_{{DefaultTheme()}}, currentTheme_(DefaultTheme()) {}

void ThemeController::SetCurrentTheme(std::shared_ptr<const ThemePreset> theme) {
    currentTheme_ = theme ? std::move(theme) : DefaultTheme();
    ThemeChanged.Invoke(*currentTheme_);
}

}  // namespace PuzzleGame::Gameplay
