/*
 * Opens the settings popup from the bar's button. The click listener is added on enable and
 * removed on both disable and destroy, so switching the bar off and on does not stack a second
 * listener that would open the popup twice.
 */
#include "screens/hud/PlayTopHUD.h"

#include "persistence/CommonText.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "playkit/popup/PopupController.h"
#include "playkit/sound/SoundController.h"
#include "screens/settings/SettingPopup.h"

void PlayTopHUD::OnEnable() {
    if (settingButton)
        settingButton->OnClick().Add([this] { OpenSettings(); });
}

void PlayTopHUD::OnDisable() {
    RemoveListeners();
}

void PlayTopHUD::OnDestroy() {
    RemoveListeners();
}

void PlayTopHUD::RemoveListeners() {
    // Clears every listener of the button, not just this one; a repeated call does no harm.
    if (settingButton)
        settingButton->OnClick().RemoveAll();
}

void PlayTopHUD::OpenSettings() {
    SoundController::PlaySFXSound(CommonText::NAME_SFX_CLICK_BUTTON);
    BasePopup* found = PopupController::GetPopup(PopupType::Popup_Setting);
    if (!found)
        return;  // the controller has said why
    auto* popup = dynamic_cast<SettingPopup*>(found);
    if (!popup) {
        Engine::Debug::LogError("System: The Popup_Setting template carries no SettingPopup");
        return;
    }
    popup->Init();
    // Set on each opening, from this bar's own flag.
    popup->ShowGameButtons(settingsWithGameButtons);
    popup->Open();
}
