/*
 * Fits the generic value core to integers: Init gives it the step functions, the bound policy and
 * a change handler, and the buttons drive it while the control is enabled. A press runs through
 * the step, the policy, ShowValue and then the outside callback. The policy reads the limits at
 * each call, so new limits apply from the next change on.
 */
#include "playkit/controls/IntValueControl.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playkit/controls/HoldAvailableButton.h"

int IntValueControl::ApplyOutOfBound(OutOfBoundType type, int value, int minValue, int& maxValue) {
    switch (type) {
        case OutOfBoundType::None:
            return value;
        case OutOfBoundType::Clamp:
            if (value < minValue)
                return minValue;
            return value > maxValue ? maxValue : value;
        // The span counts both ends: with 1 to 5, 6 gives 6 - 5 - 1 + 1 = 1, and 0 gives 0 + 5 - 1
        // + 1 = 5.
        case OutOfBoundType::Circular:
            if (value > maxValue)
                return value - maxValue - 1 + minValue;
            if (value < minValue)
                return value + maxValue - minValue + 1;
            return value;
        case OutOfBoundType::Expand_Increase:
            if (value > maxValue) {
                // The caller's own limit moves: with a maximum of 5, a 7 makes it 7, and it stays
                // there.
                maxValue = value;
                return value;
            }
            return value < minValue ? minValue : value;
    }
    return value;
}

void IntValueControl::Init(int defaultValue, int step) {
    ShowValue(defaultValue);
    core.Init(defaultValue, step);
    core.NextStepAction = [](int value, int by) { return value + by; };
    core.PreviousStepAction = [](int value, int by) { return value - by; };
    core.OutOfBoundAction = [this](int value) {
        return ApplyOutOfBound(_boundType, value, _minValue, _maxValue);
    };
    core.ValueChangedAction = [this](int value) {
        ShowValue(value);
        InvokeCallback(ValueChangedAction, value);
    };
}

void IntValueControl::ShowValue(int value) {
    if (valueText)
        valueText->SetText(std::to_string(value));
}

void IntValueControl::OnEnable() {
    if (increaseButton)
        increaseButton->PressedAction = [this] { core.NextStep(); };
    if (decreaseButton)
        decreaseButton->PressedAction = [this] { core.PreviousStep(); };
    Engine::UI::HookClick(hooks_, resetButton, [this] { core.Reset(); });
}

void IntValueControl::OnDisable() {
    if (increaseButton)
        increaseButton->PressedAction = nullptr;
    if (decreaseButton)
        decreaseButton->PressedAction = nullptr;
    hooks_.RemoveAll();
}
