/*
 * Recolours a text's outline and shadow by reading its present style and writing back the same
 * width, offset and alpha with a new hue. Without a Text nothing happens, and an unset binding
 * leaves that shade alone.
 */
#include "core/theme/SetThemeTextShade.h"

#include "platform/Object.h"
#include "platform/ui/Text.h"

namespace PuzzleGame::Gameplay {
namespace {

Engine::Color Hue(const ThemePreset& theme, const SetThemeTextShade::Binding& binding,
                  float alpha) {
    Engine::Color color = theme.GetColor(binding.colorType, binding.index);
    color.a = alpha;
    return color;
}

}  // namespace

void SetThemeTextShade::UpdateColor(const ThemePreset& theme) {
    auto* text = GetObject()->GetComponent<Engine::UI::Text>();
    if (!text)
        return;
    const Engine::UI::TextStyle& style = text->Style();
    if (outline)
        text->SetOutline(style.outlineWidth, Hue(theme, *outline, style.outlineColor.a));
    if (shadow)
        text->SetShadow(style.shadowOffset, Hue(theme, *shadow, style.shadowColor.a));
}

}  // namespace PuzzleGame::Gameplay
