#pragma once
#include <string>

#include "playkit/popup/BasePopup.h"

namespace Engine::UI {
class Text;
}

// The short notice shown the moment a game is lost (Popup_Fail) and when a rewarded ad is not
// available or failed to show (Popup_AdFail). It closes itself TIME_WAIT seconds after its open
// animation. Unlike other popups it keeps its hooks after closing: whoever sets one on it clears
// it when it runs.
class FailPopup : public BasePopup {
public:
    static constexpr double TIME_WAIT = 1.0;

    // What a rewarded ad's notice says: the ad is not there yet and the offer goes on, or it
    // failed to show and the offer has ended.
    static constexpr const char* kAdNotReadyTitle = "VIDEO NOT READY";
    static constexpr const char* kAdNotReadyMessage = "Please try again in a moment.";
    static constexpr const char* kAdFailedTitle = "VIDEO FAILED";
    static constexpr const char* kAdFailedMessage =
        "The video could not play. Here is your result.";

    bool IsTimerRunning() const { return timerRoutine != 0; }
    // Rewords the notice (one template serves the cases of the ad notice).
    void SetWording(const std::string& title, const std::string& message);

    // Wired by the template.
    Engine::UI::Text* titleText = nullptr;
    Engine::UI::Text* messageText = nullptr;

protected:
    void OnAfterOpen() override;
    void OnAfterClose() override;
    void OnDisable() override;

private:
    Engine::Routine CloseAfterWait();

    Engine::RoutineScheduler::Id timerRoutine = 0;
};
