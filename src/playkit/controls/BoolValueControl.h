#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/EventHooks.h"
#include "playkit/controls/ValueControl.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

// An on/off switch: a press flips the value, the state text reads "ON" or "OFF".
class BoolValueControl : public Engine::Component {
public:
    // Shows the default and starts the value there, without reporting.
    void Init(bool defaultValue);
    void SetValue(bool value) { core.SetValue(value); }
    bool Value() const { return core.Value(); }

    std::function<void(bool)> ValueChangedAction;

    std::string onStateString = "ON";
    std::string offStateString = "OFF";

    // Wired by the template.
    Engine::UI::Button* switchButton = nullptr;
    Engine::UI::Text* stateText = nullptr;

    ValueControl<bool> core;

protected:
    void OnEnable() override;
    void OnDisable() override { hooks_.RemoveAll(); }

private:
    void Show(bool value);

    Engine::EventHooks hooks_;
};
