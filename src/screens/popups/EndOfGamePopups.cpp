#include "flow/screens/popups/EndOfGamePopups.h"

#include "flow/screens/popups/ContinuePopupTemplate.h"
#include "flow/screens/popups/FailPopupTemplate.h"
#include "flow/screens/popups/GameOverPopupTemplate.h"
#include "flow/screens/popups/SuccessPopupTemplate.h"
#include "flow/services/popup/PopupConfig.h"

void RegisterEndOfGamePopups(PopupConfig& config) {
    config.Register(PopupType::Popup_Fail, MakeFailPopupTemplate());
    config.Register(PopupType::Popup_AdFail, MakeAdFailPopupTemplate());
    config.Register(PopupType::Popup_Continue, MakeContinuePopupTemplate());
    config.Register(PopupType::Popup_GameOver, MakeGameOverPopupTemplate());
    config.Register(PopupType::Popup_GameOver_Best, MakeBestScorePopupTemplate());
    config.Register(PopupType::Popup_Success, MakeSuccessPopupTemplate());
}
