/*
 * Carries the theme name between the preference store and the shared ThemeController. ApplyStored
 * and Choose both go through Apply, which looks the name up and switches the theme only when it is
 * found; Choose alone writes the store.
 */
#include "persistence/ThemeChoice.h"

#include "core/theme/DefaultTheme.h"
#include "core/theme/ThemeController.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace PuzzleGame::ThemeChoice {

using Gameplay::ThemeController;

void ApplyStored() {
    const std::string stored = Engine::PlayerPrefs::GetString(kPreferenceKey);
    if (stored.empty() || Apply(stored))
        return;
    Engine::Debug::LogWarning("System: no theme '" + stored + "'; the default theme is shown");
    ThemeController::Instance()->SetCurrentTheme(Gameplay::DefaultTheme());
}

bool Choose(std::string_view name) {
    if (!Apply(name))
        return false;
    // Written only after Apply has accepted the name, so an unknown name never replaces the stored
    // choice.
    Engine::PlayerPrefs::SetString(kPreferenceKey, std::string(name));
    return true;
}

bool Apply(std::string_view name) {
    ThemeController& controller = *ThemeController::Instance();
    // The lookup comes before any change, so a failed one leaves the current theme in place.
    auto theme = controller.Themes().Find(name);
    if (!theme)
        return false;
    controller.SetCurrentTheme(std::move(theme));
    return true;
}

const std::string& CurrentName() {
    return ThemeController::Instance()->CurrentTheme().name;
}

std::string ShippedNames() {
    std::string names;
    for (const auto& theme : Gameplay::ThemesCollection::Shipped().themes)
        names += (names.empty() ? "" : ", ") + theme->name;
    return names;
}

}  // namespace PuzzleGame::ThemeChoice
