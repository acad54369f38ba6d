/*
 * Ties a slider, two step buttons and a text to one float held by the core. Button presses and
 * slider moves go to the core, whose change callback, set in Init, refreshes the widgets and then
 * calls ValueChangedAction. Each widget may be absent.
 */
#include "playkit/controls/FloatSliderValueControl.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "playkit/controls/HoldAvailableButton.h"

namespace {
// The slider works in whole hundredths: 0.35 sits at 35.
constexpr float kSliderUnitsPerValue = 100;
}  // namespace

std::string FloatSliderValueControl::FormatPercent(float value) {
    // In double, so that 0.35f (0.3499999940...) reads 35 and not 34.
    const double percent = static_cast<double>(value) * 100.0;
    // Rounding to four decimals first removes float noise at the halves: 0.285f is 28.4999996
    // percent, becomes 28.5 and reads 29, where a single rounding would give 28.
    const long rounded = std::lround(std::round(percent * 1e4) / 1e4);
    return std::to_string(rounded) + "%";
}

std::string FloatSliderValueControl::FormatPlain(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void FloatSliderValueControl::Init(float defaultValue, float step) {
    if (valueSlider) {
        valueSlider->SetWholeNumbers(true);
        valueSlider->SetRange(_minValue * kSliderUnitsPerValue, _maxValue * kSliderUnitsPerValue);
        valueSlider->SetValueWithoutNotify(defaultValue * kSliderUnitsPerValue);
    }
    if (valueText)
        valueText->SetText(FormatPlain(defaultValue));
    core.Init(defaultValue, step);
    core.NextStepAction = [](float value, float by) { return value + by; };
    core.PreviousStepAction = [](float value, float by) { return value - by; };
    // Holds a value inside the range: with a maximum of 1, 1.05 becomes 1.
    core.OutOfBoundAction = [this](float value) { return std::clamp(value, _minValue, _maxValue); };
    core.ValueChangedAction = [this](float value) {
        Show(value);
        InvokeCallback(ValueChangedAction, value);
    };
}

// The slider follows every change, the steps' too, so the knob and the percentage agree.
void FloatSliderValueControl::Show(float value) {
    if (valueText)
        valueText->SetText(FormatPercent(value));
    // Set without notifying, because the slider's event leads to core.SetValue and would come back
    // here.
    if (valueSlider)
        valueSlider->SetValueWithoutNotify(value * kSliderUnitsPerValue);
}

void FloatSliderValueControl::SetValue(float value) {
    core.SetValue(value);
}

void FloatSliderValueControl::OnEnable() {
    if (increaseButton)
        increaseButton->PressedAction = [this] { core.NextStep(); };
    if (decreaseButton)
        decreaseButton->PressedAction = [this] { core.PreviousStep(); };
    if (valueSlider) {
        hooks_.Add(valueSlider->OnValueChanged(),
                   [this](float units) { core.SetValue(units / kSliderUnitsPerValue); });
    }
}

// The button actions capture this, so they are cleared to keep presses from reaching a disabled
// control.
void FloatSliderValueControl::OnDisable() {
    if (increaseButton)
        increaseButton->PressedAction = nullptr;
    if (decreaseButton)
        decreaseButton->PressedAction = nullptr;
    hooks_.RemoveAll();
}
