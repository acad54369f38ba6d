/*
 * Keeps a current theme that is never null, starting from the default, and looks up themes by
 * exact name.
 */
#include "core/theme/ThemeController.h"

#include <algorithm>

#include "core/theme/ClearColoursTheme.h"
#include "core/theme/DefaultTheme.h"

namespace PuzzleGame::Gameplay {

ThemesCollection ThemesCollection::Shipped() {
    return {{DefaultTheme(), ClearColoursTheme()}};
}

std::shared_ptr<const ThemePreset> ThemesCollection::Find(std::string_view name) const {
    const auto it = std::find_if(themes.begin(), themes.end(),
                                 [name](const auto& theme) { return theme->name == name; });
    // If two themes share a name, the earlier one in the list is found.
    return it == themes.end() ? nullptr : *it;
}

ThemeController::ThemeController()
    : themes_(ThemesCollection::Shipped()), currentTheme_(DefaultTheme()) {}

void ThemeController::SetCurrentTheme(std::shared_ptr<const ThemePreset> theme) {
    // Null selects the default theme, since CurrentTheme dereferences the pointer unchecked.
    // Storing comes before the event so that handlers reading CurrentTheme get the new theme.
    currentTheme_ = theme ? std::move(theme) : DefaultTheme();
    ThemeChanged.Invoke(*currentTheme_);
}

}  // namespace PuzzleGame::Gameplay
