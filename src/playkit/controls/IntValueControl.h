#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/EventHooks.h"
#include "playkit/controls/ValueControl.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
class HoldAvailableButton;

// An integer with increase and decrease buttons (held, they repeat), a reset button and the
// number shown. Values outside [MinValue, MaxValue] are handled by the bound type.
class IntValueControl : public Engine::Component {
public:
    enum class OutOfBoundType {
        None = 0,
        Clamp = 1,
        // Past one end comes back in at the other.
        Circular = 2,
        // Past the maximum moves the maximum up to the value; below the minimum clamps.
        Expand_Increase = 3,
    };

    // The policy's result for `value`; Expand_Increase may raise `maxValue`.
    static int ApplyOutOfBound(OutOfBoundType type, int value, int minValue, int& maxValue);

    // Shows the default and starts the value there, without reporting.
    void Init(int defaultValue, int step);
    void SetValue(int value) { core.SetValue(value); }
    int Value() const { return core.Value(); }

    void SetBoundType(OutOfBoundType type) { _boundType = type; }
    void SetMinValue(int value) { _minValue = value; }
    void SetMaxValue(int value) { _maxValue = value; }
    OutOfBoundType BoundType() const { return _boundType; }
    int MinValue() const { return _minValue; }
    int MaxValue() const { return _maxValue; }

    // Told every value after the policy.
    std::function<void(int)> ValueChangedAction;

    // Wired by the template.
    HoldAvailableButton* increaseButton = nullptr;
    HoldAvailableButton* decreaseButton = nullptr;
    Engine::UI::Button* resetButton = nullptr;
    Engine::UI::Text* valueText = nullptr;

    ValueControl<int> core;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ShowValue(int value);

    // What the control listens to while it is enabled; a control with parts of its own adds them.
    Engine::EventHooks hooks_;

private:
    OutOfBoundType _boundType = OutOfBoundType::None;
    int _minValue = 0;
    int _maxValue = 0;
};
