/*
 * Turns a held pointer into repeated calls of PressedAction. OnPointerDown makes the first call
 * and sets when the next is due, Update makes the later ones, and a release, a disable or a button
 * that stops being interactable ends the hold.
 */
#include "playkit/controls/HoldAvailableButton.h"

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "playkit/controls/ValueControl.h"

bool HoldAvailableButton::IsInteractable() const {
    const auto* button = GetObject()->GetComponent<Engine::UI::Button>();
    return !button || (button->IsActiveAndEnabled() && button->IsInteractable());
}

void HoldAvailableButton::Fire() {
    InvokeCallback(PressedAction);
}

void HoldAvailableButton::OnPointerDown(const Engine::UI::PointerEventData&) {
    if (!IsInteractable())
        return;
    held_ = true;
    nextFireTime_ = GetWorld().GetClock().UnscaledTime() + eventInterval;
    Fire();
}

void HoldAvailableButton::OnPointerUp(const Engine::UI::PointerEventData&) {
    held_ = false;
}

void HoldAvailableButton::Update() {
    if (!held_)
        return;
    if (!IsInteractable()) {
        held_ = false;
        return;
    }
    if (eventInterval <= 0) {
        Fire();  // no interval: once a frame
        return;
    }
    // Frames do not fall on the interval: catch up on every call that fell due since the last.
    const double now = GetWorld().GetClock().UnscaledTime();
    // The due time moves on by whole intervals, so the beat does not drift: with 0.5, a press at
    // 10.0 and a next frame at 11.1 give two calls here, the next due at 11.5.
    while (held_ && now >= nextFireTime_) {
        nextFireTime_ += eventInterval;
        Fire();
    }
}

void HoldAvailableButton::OnDisable() {
    held_ = false;
}
