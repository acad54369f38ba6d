#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/theme/ThemePreset.h"
#include "framework/MonoSingleton.h"
#include "platform/Event.h"

namespace PuzzleGame::Gameplay {

struct ThemesCollection {
    std::vector<std::shared_ptr<const ThemePreset>> themes;

    // The themes the game ships with: the default one first, then "Clear colours".
    static ThemesCollection Shipped();
    // The theme of that name; nullptr when there is none.
    std::shared_ptr<const ThemePreset> Find(std::string_view name) const;
};

// Holds the current colour theme and announces every change of it. Starts with the default
// theme, so the board has colours from its first frame, and knows the shipped themes.
class ThemeController : public Quillo::MonoSingleton<ThemeController> {
public:
    ThemeController();

    const ThemePreset& CurrentTheme() const { return *currentTheme_; }
    // Stores the theme and raises ThemeChanged, even when it is the current one already.
    void SetCurrentTheme(std::shared_ptr<const ThemePreset> theme);

    const ThemesCollection& Themes() const { return themes_; }
    void SetThemes(ThemesCollection themes) { themes_ = std::move(themes); }
    const std::string& CurrentGameId() const { return currentGameId_; }
    void SetCurrentGameId(std::string gameId) { currentGameId_ = std::move(gameId); }

    Engine::Event<const ThemePreset&> ThemeChanged;

private:
    ThemesCollection themes_;
    std::shared_ptr<const ThemePreset> currentTheme_;
    std::string currentGameId_;
};

}  // namespace PuzzleGame::Gameplay
