#pragma once
#include "platform/Event.h"
#include "playkit/popup/BasePopup.h"

class ToggleButton;

// The settings dialog: the music and effects switches and, in a game, home and replay.
class SettingPopup : public BasePopup {
public:
    // Sets both toggles from the current volumes and wires the home and replay buttons. Each
    // toggle is on while its sound is muted, and turning it on mutes.
    void Init();
    // Home and restart act on a running game: opened from the main scene, the dialog shows only
    // the two sound switches.
    void ShowGameButtons(bool shown);

    // Raised when the replay button restarts the classic game, after its "START" event; the
    // in-game scene answers it with its restart.
    static Engine::Event<>& ReplayRequested();

    // Wired by the template.
    ToggleButton* effectCountToggleButton = nullptr;
    ToggleButton* musicToggleButton = nullptr;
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
