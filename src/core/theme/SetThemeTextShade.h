#pragma once
#include <optional>

#include "core/theme/ColorType.h"
#include "core/theme/ThemedComponent.h"

namespace PuzzleGame::Gameplay {

// Colours the outline and the drop shadow of the text it sits on from the current theme, and
// again whenever the theme changes, as SetThemeColor does for the text itself. Each keeps its
// own alpha: how strong a shade is belongs to the label, its hue to the theme.
class SetThemeTextShade : public ThemedComponent {
public:
    struct Binding {
        ColorType colorType = ColorType::Text;
        int index = 0;
    };
    std::optional<Binding> outline;
    std::optional<Binding> shadow;

    void UpdateColor(const ThemePreset& theme);

protected:
    void ApplyTheme(const ThemePreset& theme) override { UpdateColor(theme); }
};

}  // namespace PuzzleGame::Gameplay
