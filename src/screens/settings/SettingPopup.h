#pragma once
#include "platform/Event.h"
#include "playkit/popup/BasePopup.h"

class ToggleButton;

// The settings dialog: the music and effects switches, the colour-blind theme and, in a game,
// home and replay. Replay ends the game under way, so it asks first (Popup_Question).
class SettingPopup : public BasePopup {
public:
    static constexpr const char* kRestartQuestion = "Start a new game? This one will end.";
    static constexpr const char* kRestartConfirm = "NEW GAME";

    // Sets both toggles from the current volumes and wires the home and replay buttons. Each
    // toggle is on while its sound is muted, and turning it on mutes.
    void Init();
    // Home and restart act on a running game: opened from the main scene, the dialog shows only
    // the two sound switches.
    void ShowGameButtons(bool shown);

    // Raised when the player has confirmed the restart (after the classic game's "START"
    // event); the in-game scene answers it with its restart.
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
    static void Restart();
    void RemoveButtonListeners();
};
