// The end of an adventure level: the cleared popup, the revive offer, the result steps. The
// adventure result popups themselves come with the adventure mode's screens.
#include <string>

#include "analytics/GameEvents.h"
#include "screens/ingame/AdventureGame.h"
#include "screens/ingame/InGameController.h"
#include "screens/popups/SuccessPopup.h"
#include "playkit/Timer.h"
#include "playkit/popup/PopupController.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"

using PuzzleGame::UserProgress;

namespace {

constexpr const char* kNoAdventureGame = "System: The adventure level has no adventure controller.";

}  // namespace

void InGameController::OnGameClear() {
    ResetTriggers();
    if (fieldBlocker)
        fieldBlocker->SetActive(true);
    IAdventureGame* game = Adventure();
    if (!game) {
        Engine::Debug::LogError(kNoAdventureGame);
        return;
    }
    game->ResetGameTryCount();
    auto* popup = dynamic_cast<SuccessPopup*>(PopupController::GetPopup(PopupType::Popup_Success));
    if (!popup) {
        Engine::Debug::LogError("System: No level-cleared popup; the level goes on to its result.");
        OnGameOverAdventureSuccessInternal();
        return;
    }
    const bool isScoreQuest = game->IsScoreQuestMode();
    popup->AfterOpenAction = [popup, game, isScoreQuest] {
        if (isScoreQuest)
            popup->Show(game->Score());
        else
            popup->Show(game->QuestTargetIndexes());
    };
    popup->AfterCloseAction = [this, popup] {
        popup->AfterCloseAction = nullptr;
        if (GameConfig::CurrentGameMode() == GameMode::Adventure)
            OnGameOverAdventureSuccessInternal();
    };
    popup->Init(isScoreQuest);
    popup->Open();
}

void InGameController::OnGameOverAdventureFailInternal() {
    IAdventureGame* game = Adventure();
    if (!game) {
        Engine::Debug::LogError(kNoAdventureGame);
        return;
    }
    const bool offered =
        game->ReviveCount() < gameConfig->AdventureReviveAvailableCount() &&
        game->Level() >= gameConfig->AdventureAdvertisementAvailableLevelThreshold() &&
        game->IsReviveAvailable();
    if (!offered) {
        ShowGameOverFailPopup();
        return;
    }
    const bool opened = OpenContinuePopup(
        [game] {
            GameEvents::LogAdventureRewardComplete(
                game->RemainRate(), UserProgress::Current().LevelIndex(), game->PlayTime());
        },
        [game] { game->SetReviveCount(game->ReviveCount() + 1); },
        [this] { ShowGameOverFailPopup(); });
    if (!opened)
        ShowGameOverFailPopup();
}

void InGameController::ShowGameOverFailPopup() {
    FinishAdventureLevel(false);
}

void InGameController::OnGameOverAdventureSuccessInternal() {
    FinishAdventureLevel(true);
}

void InGameController::FinishAdventureLevel(bool cleared) {
    IAdventureGame* game = Adventure();
    if (!game) {
        Engine::Debug::LogError(kNoAdventureGame);
        return;
    }
    Timer::RemoveTimer(CommonText::NAME_TIMER_PLAYTIME);
    const UserProgress& progress = UserProgress::Current();
    if (cleared) {
        GameEvents::LogLevelClear(game->PlayTime(), progress.PackName(), progress.LevelIndex());
    } else {
        GameEvents::LogLevelFail(game->PlayTime(), progress.PackName(), progress.LevelIndex(),
                                 game->RemainRate());
    }
    const bool showInterstitial =
        !isRewardedAdShown &&
        game->Level() >= gameConfig->AdventureAdvertisementAvailableLevelThreshold();
    RequestResult(showInterstitial, &GameEvents::LogAdventureInterstitialCall, cleared);
}

void InGameController::ShowAdventureResultPopup() {
    IAdventureGame* game = Adventure();
    if (!game)
        return;
    if (isInterstitialAdShown)
        GameEvents::LogAdventureInterstitialComplete(game->PlayTime());
    UserProgress& progress = UserProgress::Current();
    if (gameSuccessFlag) {
        // The cleared popup shows the level that follows.
        progress.SetLevelIndex(progress.LevelIndex() + 1);
        progress.Save();
    }
    Engine::Debug::LogError(std::string("System: No adventure result popup ") +
                            ToString(gameSuccessFlag ? PopupType::Popup_GameOver_Adventure_Success
                                                     : PopupType::Popup_GameOver_Adventure_Fail) +
                            " in this build.");
}
