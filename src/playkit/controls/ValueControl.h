#pragma once
#include <functional>
#include <utility>

// Calls a settable callback through a copy, when it is set: the callback may replace or clear
// itself while it runs.
template <class Callback, class... Args>
void InvokeCallback(const Callback& callback, Args&&... args) {
    if (callback) {
        const Callback copy = callback;
        copy(std::forward<Args>(args)...);
    }
}

// The value behind every editor control: a current value with a default and a step, the step
// functions, an out-of-range policy and one change callback. Every assignment goes through
// SetValue, so a value set from code is reported exactly as one set by a press: once, and
// after the policy.
template <class T>
class ValueControl {
public:
    T defaultvalue{};
    T step{};
    std::function<T(T value, T step)> NextStepAction;
    std::function<T(T value, T step)> PreviousStepAction;
    std::function<void(T value)> ValueChangedAction;
    std::function<T(T value)> OutOfBoundAction;

    // Sets default, value and step without reporting.
    void Init(T defaultValue, T stepValue) {
        defaultvalue = defaultValue;
        _value = defaultValue;
        step = stepValue;
    }
    void Init(T defaultValue) { Init(defaultValue, step); }

    T Value() const { return _value; }
    void SetValue(T value) {
        _value = CheckOutOfBound(value);
        InvokeCallback(ValueChangedAction, _value);
    }

    void Reset() { SetValue(defaultvalue); }
    void NextStep() {
        if (NextStepAction)
            SetValue(NextStepAction(_value, step));
    }
    void PreviousStep() {
        if (PreviousStepAction)
            SetValue(PreviousStepAction(_value, step));
    }

    // The policy's result for `value`; `value` itself while no policy is set.
    T CheckOutOfBound(T value) const { return OutOfBoundAction ? OutOfBoundAction(value) : value; }

private:
    T _value{};
};
