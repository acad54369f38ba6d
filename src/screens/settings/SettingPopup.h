#pragma once
#include "platform/Event.h"
#include "playkit/popup/BasePopup.h"

class ToggleButton;

// The settings dialog of the in-game scene: the music and effects switches, the colour-blind
// theme, home and replay.
class SettingPopup : public BasePopup {
public:
    // Sets both toggles from the current volumes and wires the home and replay buttons. Each
    // toggle is on while its sound is muted, and turning it on mutes.
    void Init();

    // Raised when the replay button restarts the classic game, after its "START" event; the
    // in-game scene answers it with its restart.
    static Engine::Event<>& ReplayRequested();

    // Wired by the template.
    ToggleButton* effectCountToggleButton = nullptr;
    ToggleButton* musicToggleButton = nullptr;
    ToggleButton* themeToggleButton = nullptr;  // the colour-blind theme (ThemeSwitch)
    Engine::UI::Button* homeButton = nullptr;
    Engine::UI::Button* replayButton = nullptr;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnHome();
    void OnReplay();
    void RemoveButtonListeners();
};
