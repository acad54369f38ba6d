/*
 * Runs the settings dialog: Init sets the switches from the current sound state and wires home and
 * replay. Home closes the dialog and loads the main scene; replay goes through Popup_Question, and
 * only its confirm reaches Restart, which raises ReplayRequested for the scene to answer. The home
 * and replay listeners are dropped on disable and added back only by Init, so Init has to run
 * again before the dialog is next shown.
 */
#include "screens/settings/SettingPopup.h"

#include "analytics/GameEvents.h"
#include "persistence/CommonText.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "playkit/popup/PopupController.h"
#include "playkit/sound/SoundController.h"
#include "screens/popups/QuestionPopup.h"
#include "screens/settings/ThemeSwitch.h"
#include "screens/settings/ToggleButton.h"

Engine::Event<>& SettingPopup::ReplayRequested() {
    // One event shared by the whole program and made on first use, so a scene can subscribe before
    // any settings popup exists.
    static Engine::Event<> event;
    return event;
}

void SettingPopup::Init() {
    if (effectCountToggleButton) {
        // The first callback belongs to the switch turning off and unmutes; the second belongs to
        // it turning on and mutes.
        effectCountToggleButton->Init(
            SoundController::IsSFXMute(),
            [] {
                Engine::Debug::Log("System: SFX Played");
                SoundController::MuteSoundEffect(false);
            },
            [] {
                Engine::Debug::Log("System: SFX Muted");
                SoundController::MuteSoundEffect(true);
            },
            true);
    }
    if (musicToggleButton) {
        musicToggleButton->Init(
            SoundController::IsBackgroundMusicMute(),
            [] {
                Engine::Debug::Log("System: BGM Played");
                SoundController::MuteBackgroundMusic(false);
            },
            [] {
                Engine::Debug::Log("System: BGM Muted");
                SoundController::MuteBackgroundMusic(true);
            },
            true);
    }
    if (themeToggleButton)
        ThemeSwitch::Init(*themeToggleButton);
    if (homeButton)
        homeButton->OnClick().Add([this] { OnHome(); });
    if (replayButton)
        replayButton->OnClick().Add([this] { OnReplay(); });
}

void SettingPopup::ShowGameButtons(bool shown) {
    // Either button may be missing from a template, so each is checked by itself.
    for (Engine::UI::Button* button : {homeButton, replayButton}) {
        if (button)
            button->GetObject()->SetActive(shown);
    }
}

void SettingPopup::OnHome() {
    SoundController::PlaySFXSound(CommonText::NAME_SFX_CLICK_BUTTON);
    Close();
    GetWorld().LoadScene(CommonText::NAME_SCENE_MAIN);
}

void SettingPopup::OnReplay() {
    SoundController::PlaySFXSound(CommonText::NAME_SFX_CLICK_BUTTON);
    Close();
    auto* question =
        dynamic_cast<QuestionPopup*>(PopupController::GetPopup(PopupType::Popup_Question));
    if (!question) {
        // Without the question the game is kept: a restart nobody confirmed loses it.
        Engine::Debug::LogError("System: No Popup_Question to ask before the restart");
        return;
    }
    // Restart is static and the lambda captures nothing, so the confirmed step does not depend on
    // this popup, which was closed before the question opened.
    question->Ask(kRestartQuestion, kRestartConfirm, [] { Restart(); });
    question->Open();
}

void SettingPopup::Restart() {
    PuzzleGame::UserProgress& progress = PuzzleGame::UserProgress::Current();
    // The start event reads the classic game's record; an adventure level restarts silently,
    // as its retry after a lost level does.
    if (progress.CurrentGameId() == PuzzleGame::UserProgress::kClassicGameId) {
        const auto state =
            progress.GetGameState<PuzzleGame::Gameplay::GameState>(progress.CurrentGameId());
        // Without a saved state both numbers are reported as 0. The event is logged before
        // ReplayRequested is raised, so it carries the record as it stood before the scene
        // restarts.
        GameEvents::LogGameStart(state ? state->TopScore() : 0, state ? state->GameTryCount() : 0,
                                 CommonText::VALUE_PARAM_CATEGORY_REPLAY);
    }
    ReplayRequested().Invoke();
}

void SettingPopup::OnDisable() {
    RemoveButtonListeners();
    BasePopup::OnDisable();
}

void SettingPopup::OnDestroy() {
    RemoveButtonListeners();
    BasePopup::OnDestroy();
}

void SettingPopup::RemoveButtonListeners() {
    if (homeButton)
        homeButton->OnClick().RemoveAll();
    if (replayButton)
        replayButton->OnClick().RemoveAll();
}
