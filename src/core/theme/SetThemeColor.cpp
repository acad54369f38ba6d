#include "core/theme/SetThemeColor.h"

#include "platform/Object.h"
#include "platform/ui/Graphic.h"

namespace PuzzleGame::Gameplay {

void SetThemeColor::Start() {
    UpdateColor(ThemeController::Instance()->CurrentTheme());
    themeSubscription_.Subscribe([this](const ThemePreset& theme) { UpdateColor(theme); });
}

void SetThemeColor::OnDestroy() {
    themeSubscription_.Reset();
}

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
