#pragma once
#include "platform/Event.h"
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

}  // namespace Engine::UI
