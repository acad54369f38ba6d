/*
 * Turns a pointer press and release into one click event, provided the button was usable both when
 * the press began and when the click arrives.
 */
#include "platform/ui/Button.h"

#include <utility>

namespace Engine::UI {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Invoke();
}

void Button::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    pressBeganUsable_ = IsActiveAndEnabled() && IsInteractable();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Reading the flag also clears it, so one press gives at most one click.
    if (!std::exchange(pressBeganUsable_, false))
        return;
    Press();
}

void Button::OnDisable() {
    pressBeganUsable_ = false;
    Selectable::OnDisable();
}

void HookClick(EventHooks& hooks, Button* button, std::function<void()> action) {
    if (button)
        hooks.Add(button->OnClick(), std::move(action));
}

}  // namespace Engine::UI
