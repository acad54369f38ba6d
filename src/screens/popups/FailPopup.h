#pragma once
#include "playkit/popup/BasePopup.h"

// The short notice shown the moment a game is lost (Popup_Fail) and when a rewarded ad is not
// available or failed to show (Popup_AdFail). It closes itself TIME_WAIT seconds after its open
// animation. Unlike other popups it keeps its hooks after closing: whoever sets one on it clears
// it when it runs.
class FailPopup : public BasePopup {
public:
    static constexpr double TIME_WAIT = 1.0;

    bool IsTimerRunning() const { return timerRoutine != 0; }

protected:
    void OnAfterOpen() override;
    void OnAfterClose() override;
    void OnDisable() override;

private:
    Engine::Routine CloseAfterWait();

    Engine::RoutineScheduler::Id timerRoutine = 0;
};
