// The end of an adventure level: the cleared popup, the revive offer, the result steps.
#include "screens/ingame/AdventureGameFlow.h"

#include <string>

#include "adventure/AdventureGame.h"
#include "analytics/GameEvents.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "playkit/Timer.h"
#include "playkit/popup/PopupController.h"
#include "screens/cheat/CheatController.h"
#include "screens/ingame/InGameController.h"
#include "screens/popups/SuccessPopup.h"

using PuzzleGame::UserProgress;

void AdventureGameFlow::OnGameClear() {
    game_.ResetGameTryCount();
    auto* popup = dynamic_cast<SuccessPopup*>(PopupController::GetPopup(PopupType::Popup_Success));
    if (!popup) {
        Engine::Debug::LogError("System: No level-cleared popup; the level goes on to its result.");
        OnGameOverAdventureSuccessInternal();
        return;
    }
    const bool isScoreQuest = game_.IsScoreQuestMode();
    IAdventureGame* game = &game_;
    popup->AfterOpenAction = [popup, game, isScoreQuest] {
        if (isScoreQuest)
            popup->Show(game->Score());
        else
            popup->Show(game->QuestTargetIndexes());
    };
    popup->AfterCloseAction = [this, popup] {
        popup->AfterCloseAction = nullptr;
        OnGameOverAdventureSuccessInternal();
    };
    popup->Init(isScoreQuest);
    popup->Open();
}

void AdventureGameFlow::OnGameOver() {
    const GameConfig& config = *host_.Config();
    const bool offered = game_.ReviveCount() < config.AdventureReviveAvailableCount() &&
                         game_.Level() >= config.AdventureAdvertisementAvailableLevelThreshold() &&
                         game_.IsReviveAvailable();
    if (!offered) {
        ShowGameOverFailPopup();
        return;
    }
    IAdventureGame* game = &game_;
    const bool opened = host_.OpenContinuePopup(
        [game] {
            GameEvents::LogAdventureRewardComplete(
                game->RemainRate(), UserProgress::Current().LevelIndex(), game->PlayTime());
        },
        [game] { game->SetReviveCount(game->ReviveCount() + 1); },
        [this] { ShowGameOverFailPopup(); });
    if (!opened)
        ShowGameOverFailPopup();
}

void AdventureGameFlow::ShowGameOverFailPopup() {
    FinishLevel(false);
}

void AdventureGameFlow::OnGameOverAdventureSuccessInternal() {
    FinishLevel(true);
}

void AdventureGameFlow::FinishLevel(bool cleared) {
    Timer::RemoveTimer(CommonText::NAME_TIMER_PLAYTIME);
    const UserProgress& progress = UserProgress::Current();
    if (cleared) {
        GameEvents::LogLevelClear(game_.PlayTime(), progress.PackName(), progress.LevelIndex());
    } else {
        GameEvents::LogLevelFail(game_.PlayTime(), progress.PackName(), progress.LevelIndex(),
                                 game_.RemainRate());
    }
    const bool showInterstitial =
        !host_.IsRewardedAdShown() &&
        game_.Level() >= host_.Config()->AdventureAdvertisementAvailableLevelThreshold();
    host_.RequestResult(showInterstitial, &GameEvents::LogAdventureInterstitialCall, cleared);
}

void AdventureGameFlow::ShowResultPopup(bool success) {
    if (host_.IsInterstitialAdShown())
        GameEvents::LogAdventureInterstitialComplete(game_.PlayTime());
    UserProgress& progress = UserProgress::Current();
    if (success) {
        // The cleared popup shows the level that follows.
        progress.SetLevelIndex(progress.LevelIndex() + 1);
        progress.Save();
    }
    Engine::Debug::LogError(std::string("System: No adventure result popup ") +
                            ToString(success ? PopupType::Popup_GameOver_Adventure_Success
                                             : PopupType::Popup_GameOver_Adventure_Fail) +
                            " in this build.");
}

void AdventureGameFlow::SpawnForceNewFigures() {
    game_.SpawnNewFiguresWithRule(InGameController::kSingleCellsLevel);
}

void AdventureGameFlow::LogReviveClick() const {
    const UserProgress& progress = UserProgress::Current();
    GameEvents::LogAdventureRewardClick(progress.PackName(), progress.LevelIndex(),
                                        game_.RemainRate(), game_.ReviveCount());
}

void AdventureGameFlow::LogRewardCall() const {
    GameEvents::LogAdventureRewardCall();
}

bool AdventureGameFlow::IsHardLevel() const {
    return game_.IsHardLevel();
}

void AdventureGameFlow::ShowModeParts() {
    host_.ShowModePanel(host_.adventureModeUIPanelObject);
    if (CheatController::IsLive())
        CheatController::Instance()->ShowAdventureModeActive(game_.QuestTargetIndexes());
}
