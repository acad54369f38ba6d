#include "platform/ui/Button.h"

namespace Engine::UI {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData& eventData) {
    // The secondary button is for the content under the pointer (the editor clears with it).
    if (eventData.button == PointerButton::Primary)
        Press();
}

}  // namespace Engine::UI
