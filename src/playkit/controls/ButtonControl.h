#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/EventHooks.h"

namespace Engine::UI {
class Button;
}

// A plain button as a member of the control family: a click calls ButtonClickAction.
class ButtonControl : public Engine::Component {
public:
    std::function<void()> ButtonClickAction;

    // Wired by the template.
    Engine::UI::Button* actionButton = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override { hooks_.RemoveAll(); }

private:
    Engine::EventHooks hooks_;
};
