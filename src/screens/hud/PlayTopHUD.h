#pragma once
#include "platform/Component.h"

namespace Engine::UI {
class Button;
}

// The top bar of the in-game scene; its settings button opens the settings dialog.
class PlayTopHUD : public Engine::Component {
public:
    // Wired by the template.
    Engine::UI::Button* settingButton = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OpenSettings();
    void RemoveListeners();
};
