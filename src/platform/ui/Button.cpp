/*
 * Lets a pointer click and a call from code end in the same event, raised only while the button is
 * enabled and interactable.
 */
#include "platform/ui/Button.h"

#include <utility>

namespace Engine::UI {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void HookClick(EventHooks& hooks, Button* button, std::function<void()> action) {
    if (button)
        hooks.Add(button->OnClick(), std::move(action));
}

}  // namespace Engine::UI
