/*
 * Pairs each popup type of the end of a game, and the adventure's mission notice, with the
 * template that builds it. A function such as MakeFailPopupTemplate returns a name and a build
 * function, so the config receives recipes here rather than finished objects.
 */
#include "screens/popups/EndOfGamePopups.h"

#include "playkit/popup/PopupConfig.h"
#include "screens/popups/AdventureResultPopupTemplates.h"
#include "screens/popups/ContinuePopupTemplate.h"
#include "screens/popups/FailPopupTemplate.h"
#include "screens/popups/GameOverPopupTemplate.h"
#include "screens/popups/MissionPopupTemplate.h"
#include "screens/popups/SuccessPopupTemplate.h"

void RegisterEndOfGamePopups(PopupConfig& config) {
    config.Register(PopupType::Popup_Fail, MakeFailPopupTemplate());
    config.Register(PopupType::Popup_AdFail, MakeAdFailPopupTemplate());
    config.Register(PopupType::Popup_Continue, MakeContinuePopupTemplate());
    // This type and the next are both built around GameOverPopup, so the same Init fills either.
    config.Register(PopupType::Popup_GameOver, MakeGameOverPopupTemplate());
    config.Register(PopupType::Popup_GameOver_Best, MakeBestScorePopupTemplate());
    config.Register(PopupType::Popup_Success, MakeSuccessPopupTemplate());
    config.Register(PopupType::Popup_GameOver_Adventure_Success,
                    MakeGameOverSuccessPopupTemplate());
    config.Register(PopupType::Popup_GameOver_Adventure_Fail, MakeGameOverFailPopupTemplate());
    config.Register(PopupType::Popup_Mission_Adventure, MakeMissionPopupTemplate());
}
