/*
 * Pointer handlers record press and hover flags, and each update turns those flags and the
 * interactable state into a wanted colour, then moves the stored tint towards it and hands it to
 * the target graphic. Disabling resets flags and tint at once.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"

namespace Engine::UI {
namespace {
Color MoveTowards(const Color& from, const Color& to, float step) {
    const auto move = [step](float a, float b) {
        return a < b ? std::min(a + step, b) : std::max(a - step, b);
    };
    return {move(from.r, to.r), move(from.g, to.g), move(from.b, to.b), move(from.a, to.a)};
}
}  // namespace

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::StateOf(*GetObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    // The token expires with the graphic, so a destroyed target reads as null instead of a
    // dangling pointer.
    return targetToken_.expired() ? nullptr : target_;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    targetToken_ = graphic ? graphic->Token() : std::weak_ptr<const void>{};
}

void Selectable::Awake() {
    if (!TargetGraphic())
        SetTargetGraphic(GetObject()->GetComponent<Graphic>());
}

Color Selectable::StateColor() const {
    if (!IsInteractable())
        return colors_.disabled;
    // A press dragged off the control loses the pressed colour but keeps the flag, so coming back
    // shows it again.
    if (pressed_ && hovered_)
        return colors_.pressed;
    if (hovered_)
        return colors_.highlighted;
    return colors_.normal;
}

void Selectable::Update() {
    Graphic* target = TargetGraphic();
    if (!target)
        return;
    const Color wanted = StateColor();
    const float dt = static_cast<float>(GetWorld().GetClock().UnscaledDeltaTime());
    // The fade time covers a full 0 to 1 change per channel: with 0.08 s, going from 1 to 0.8
    // takes 0.016 s. Zero switches at once and avoids the division.
    tint_ =
        colors_.fadeDuration > 0 ? MoveTowards(tint_, wanted, dt / colors_.fadeDuration) : wanted;
    target->SetTint(tint_);
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    tint_ = colors_.normal;
    if (Graphic* target = TargetGraphic())
        target->SetTint(tint_);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable())
        pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

}  // namespace Engine::UI
