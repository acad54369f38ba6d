#pragma once
#include "platform/Component.h"

namespace Engine::UI {
class Button;
}

// A top bar (the in-game scene's, the main scene's); its settings button opens the settings
// dialog.
class PlayTopHUD : public Engine::Component {
public:
    // Wired by the template.
    Engine::UI::Button* settingButton = nullptr;
    // Whether the settings it opens offer home and restart: not where no game runs.
    bool settingsWithGameButtons = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OpenSettings();
    void RemoveListeners();
};
