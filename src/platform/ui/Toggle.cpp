/*
 * Keeps an on/off value and shows or hides a check object to match. Clicks pass through SetIsOn,
 * which updates both before it raises the event, so listeners already see the new state.
 */
#include "platform/ui/Toggle.h"

#include "platform/Object.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == isOn_)
        return;
    SetIsOnWithoutNotify(isOn);
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    isOn_ = isOn;
    ShowCheckmark();
}

Object* Toggle::Checkmark() const {
    return checkmark_.Get();
}

void Toggle::SetCheckmark(Object* checkmark) {
    checkmark_ = checkmark;
    // A newly attached object takes on the current state at once.
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Object* checkmark = Checkmark())
        checkmark->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

}  // namespace Engine::UI
