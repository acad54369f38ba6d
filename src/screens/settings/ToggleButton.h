#pragma once
#include <functional>

#include "platform/Component.h"

namespace Engine {
class Object;
namespace UI {
class Button;
}
}  // namespace Engine

// An on/off button: a press flips it, the checked content shows while it is on, and turning
// it on or off runs the matching callback.
class ToggleButton : public Engine::Component {
public:
    // Sets the state without running a callback. With `isReverse` the callbacks trade places:
    // `onTurnOn` then runs when the button turns off, and `onTurnOff` when it turns on.
    void Init(bool isOn, std::function<void()> onTurnOn, std::function<void()> onTurnOff,
              bool isReverse);

    bool IsOn() const { return _isOn; }
    // Stores the state, shows it, then runs the callback of the new state.
    void SetIsOn(bool isOn);

    // Wired by the template.
    Engine::UI::Button* button = nullptr;
    Engine::Object* checkedContentObject = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPress();
    void ShowState();
    void RemoveListeners();

    bool _isOn = false;
    std::function<void()> onTurnOn;
    std::function<void()> onTurnOff;
};
