/*
 * Turns pointer positions into a value and the value into anchors of the fill and handle objects.
 * Presses and drags become a 0 to 1 fraction of the slider's rectangle, which is mapped to the
 * range, constrained and stored; listeners hear of it only if the stored value changed.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Layout.h"

namespace Engine::UI {

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = std::min(minValue, maxValue);
    maxValue_ = std::max(minValue, maxValue);
    SetValue(value_);
    // SetValue returns early when the value still fits, yet its fraction may have moved: 5 is 0.5
    // of 0 to 10 but 0.25 of 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::Constrain(float value) const {
    value = std::clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float constrained = Constrain(value);
    if (constrained == value_)
        return;
    SetValueWithoutNotify(constrained);
    // Raised after storing, so a listener that reads Value() gets the new value.
    onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Lerp(minValue_, maxValue_, std::clamp(normalized, 0.0f, 1.0f)));
}

void Slider::SetFillRect(Object* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(Object* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    const RectLayout layout = LayoutOf(*GetObject());
    const Vec2 local = layout.ToLocal(eventData.position);
    const Rect& area = layout.local;
    // Example: an area starting at -100 with width 200 and a pointer at 50 gives 0.75; in a
    // whole-number range of 0 to 10 that is 7.5, stored as 8. An empty area gives 0.
    const float t = direction_ == Direction::LeftToRight
                        ? (area.width > 0 ? (local.x - area.x) / area.width : 0)
                        : (area.height > 0 ? (local.y - area.y) / area.height : 0);
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool horizontal = direction_ == Direction::LeftToRight;
    if (Object* fill = fill_.Get()) {
        RectTransform& rect = fill->Rect();
        // Only the anchors along the slider's direction are written; the cross axis keeps its own
        // layout.
        if (horizontal) {
            rect.anchorMin.x = 0;
            rect.anchorMax.x = t;
        } else {
            rect.anchorMin.y = 0;
            rect.anchorMax.y = t;
        }
    }
    if (Object* handle = handle_.Get()) {
        RectTransform& rect = handle->Rect();
        if (horizontal) {
            rect.anchorMin.x = rect.anchorMax.x = t;
        } else {
            rect.anchorMin.y = rect.anchorMax.y = t;
        }
    }
}

}  // namespace Engine::UI
