#include "platform/ui/Button.h"

namespace Engine::UI {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace Engine::UI
