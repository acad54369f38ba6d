/*
 * Applies the theme once at the start because subscribing reports only later changes, and
 * unsubscribes on destruction since the handler captures this.
 */
#include "core/theme/ThemedComponent.h"

namespace PuzzleGame::Gameplay {

void ThemedComponent::Start() {
    ApplyTheme(ThemeController::Instance()->CurrentTheme());
    themeSubscription_.Subscribe([this](const ThemePreset& theme) { ApplyTheme(theme); });
}

void ThemedComponent::OnDestroy() {
    themeSubscription_.Reset();
}

}  // namespace PuzzleGame::Gameplay
