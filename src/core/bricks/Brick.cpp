/*
 * Draws one cell: its colour is looked up by colour index in the current theme, and an opacity,
 * once set, replaces that colour's alpha. The setters store their value first and then call the
 * virtual UpdateColors, so a subclass re-colours its own parts too.
 */
#include "core/bricks/Brick.h"

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Image.h"

namespace PuzzleGame::Gameplay {

const ThemePreset& Brick::CurrentTheme() {
    return ThemeController::Instance()->CurrentTheme();
}

void Brick::SetColorIndex(int colorIndex) {
    colorIndex_ = colorIndex;
    UpdateColors(CurrentTheme());
}

void Brick::OnPointerClick(const Engine::UI::PointerEventData&) {
    PointerClick.Invoke(this);
}

void Brick::UpdateColors(const ThemePreset& theme) {
    if (!sprite)
        return;
    Engine::Color color = theme.GetColor(ColorType::Field, colorIndex_);
    // The test is for a stored value, so an opacity of 0 counts as set.
    if (opacity_)
        color.a = *opacity_;
    sprite->SetColor(color);
}

void Brick::Highlight(bool active) {
    if (highlight && highlight->ActiveSelf() != active)
        highlight->SetActive(active);
}

void Brick::SetOpacity(float alpha) {
    opacity_ = alpha;
    UpdateColors(CurrentTheme());  // a label on the brick fades with it
}

void Brick::Destroy() {
    GetWorld().Destroy(GetObject());
}

void Brick::Awake() {
    if (!sprite)
        sprite = GetObject()->GetComponent<Engine::UI::Image>();
    Highlight(false);
}

}  // namespace PuzzleGame::Gameplay
