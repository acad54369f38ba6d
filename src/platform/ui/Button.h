#pragma once
#include <functional>

#include "platform/Event.h"
#include "platform/EventHooks.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

// Raises OnClick when clicked (pressed and released on it) while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return onClick_; }
    // Clicks from code (keyboard play): the same rules as a pointer click.
    void Press();

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    Event<> onClick_;
};

// Adds `action` to the button's clicks among `hooks`; a button that is not wired is passed over.
void HookClick(EventHooks& hooks, Button* button, std::function<void()> action);

}  // namespace Engine::UI
