#pragma once
#include "core/theme/ColorType.h"
#include "core/theme/ThemedComponent.h"

namespace PuzzleGame::Gameplay {

// Colours the text or image it sits on from the current theme, and again whenever the theme
// changes: `colorType` and `index` pick the theme's colour; with `setAlpha` the graphic takes it
// whole, otherwise only its red, green and blue (the graphic keeps its own alpha).
class SetThemeColor : public ThemedComponent {
public:
    ColorType colorType = ColorType::Text;
    int index = 0;
    bool setAlpha = false;

    void UpdateColor(const ThemePreset& theme);

protected:
    void ApplyTheme(const ThemePreset& theme) override { UpdateColor(theme); }
};

}  // namespace PuzzleGame::Gameplay
