#pragma once
#include "platform/Event.h"
#include "platform/ui/ObjectRef.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

// An on/off switch: a click flips it; the check object is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    Object* Checkmark() const;
    void SetCheckmark(Object* checkmark);

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void ShowCheckmark();

    bool isOn_ = false;
    ObjectRef checkmark_;
    Event<bool> onValueChanged_;
};

}  // namespace Engine::UI
