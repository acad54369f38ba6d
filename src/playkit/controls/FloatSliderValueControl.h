#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/EventHooks.h"
#include "playkit/controls/ValueControl.h"

namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI
class HoldAvailableButton;

// A fraction on a slider, with increase and decrease buttons (held, they repeat). The value
// stays within [MinValue, MaxValue] and shows as a whole percentage; the slider works in
// hundredths.
class FloatSliderValueControl : public Engine::Component {
public:
    // "{0:P0}": the value as a whole percentage, halves away from zero ("35%").
    static std::string FormatPercent(float value);
    // The shortest plain form of the number ("0.35", "0"), as the default shows before a change.
    static std::string FormatPlain(float value);

    // Sets the slider's range and position and shows the default as a plain number, without
    // reporting.
    void Init(float defaultValue, float step);
    void SetValue(float value);
    float Value() const { return core.Value(); }

    void SetMinValue(float value) { _minValue = value; }
    void SetMaxValue(float value) { _maxValue = value; }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    // Told every value after the clamp.
    std::function<void(float)> ValueChangedAction;

    // The slider's grain: one slider unit is this much of the value.
    float stepForSlider = 0.01f;

    // Wired by the template.
    HoldAvailableButton* increaseButton = nullptr;
    HoldAvailableButton* decreaseButton = nullptr;
    Engine::UI::Slider* valueSlider = nullptr;
    Engine::UI::Text* valueText = nullptr;

    ValueControl<float> core;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(float value);

    float _minValue = 0;
    float _maxValue = 1;
    Engine::EventHooks hooks_;
};
