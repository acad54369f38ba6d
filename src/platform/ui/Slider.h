#pragma once
#include "platform/Event.h"
#include "platform/ui/ObjectRef.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

// A value between a minimum and a maximum, set by pressing or dragging along the slider's
// rectangle. The fill object grows from the start to the value, the handle sits at the value.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    float Value() const { return value_; }
    // Clamped (and rounded for whole numbers); raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    void SetFillRect(Object* fill);
    void SetHandleRect(Object* handle);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    ObjectRef fill_;
    ObjectRef handle_;
    Event<float> onValueChanged_;
};

}  // namespace Engine::UI
