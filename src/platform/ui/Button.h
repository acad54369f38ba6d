#pragma once
#include <functional>

#include "platform/Event.h"
#include "platform/EventHooks.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

// Raises OnClick when clicked (pressed and released on it) while interactable. A press that
// began while the button could not be used (under a popup still opening, say) clicks nothing
// when it ends: the player aimed at what was there before.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return onClick_; }
    // Clicks from code (keyboard play): the same rules as a pointer click.
    void Press();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    Event<> onClick_;
    bool pressBeganUsable_ = false;
};

// Adds `action` to the button's clicks among `hooks`; a button that is not wired is passed over.
void HookClick(EventHooks& hooks, Button* button, std::function<void()> action);

}  // namespace Engine::UI
