/*
 * Looks up the Graphic on its own object at each call and hands it the theme's colour, doing
 * nothing when there is no Graphic.
 */
#include "core/theme/SetThemeColor.h"

#include "platform/Object.h"
#include "platform/ui/Graphic.h"

namespace PuzzleGame::Gameplay {

void SetThemeColor::UpdateColor(const ThemePreset& theme) {
    auto* graphic = GetObject()->GetComponent<Engine::UI::Graphic>();
    if (!graphic)
        return;
    Engine::Color color = theme.GetColor(colorType, index);
    if (!setAlpha)
        color.a = graphic->GetColor().a;
    graphic->SetColor(color);
}

}  // namespace PuzzleGame::Gameplay
