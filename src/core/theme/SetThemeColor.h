#pragma once
#include "core/theme/ColorType.h"
#include "core/theme/ThemeSubscription.h"
#include "platform/Component.h"

namespace PuzzleGame::Gameplay {

// Colours the text or image it sits on from the current theme, and again whenever the theme
// changes: `colorType` and `index` pick the theme's colour; with `setAlpha` the graphic takes it
// whole, otherwise only its red, green and blue (the graphic keeps its own alpha).
class SetThemeColor : public Engine::Component {
public:
    ColorType colorType = ColorType::Text;
    int index = 0;
    bool setAlpha = false;

    void UpdateColor(const ThemePreset& theme);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ThemeSubscription themeSubscription_;
};

}  // namespace PuzzleGame::Gameplay
