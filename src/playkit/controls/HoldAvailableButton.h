#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/ui/PointerEvents.h"

// The hold-to-repeat part of a step button: pressed, it calls PressedAction at once, then again
// every `eventInterval` seconds of real time until the pointer lets go. It sits beside the
// button it belongs to, which keeps the look and the interactable flag; a quick click is one
// call.
class HoldAvailableButton : public Engine::Component,
                            public Engine::UI::IPointerDownHandler,
                            public Engine::UI::IPointerUpHandler {
public:
    static constexpr double kDefaultEventInterval = 0.5;

    double eventInterval = kDefaultEventInterval;
    std::function<void()> PressedAction;

    bool IsHeld() const { return held_; }

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool IsInteractable() const;
    void Fire();

    bool held_ = false;
    double nextFireTime_ = 0;
};
