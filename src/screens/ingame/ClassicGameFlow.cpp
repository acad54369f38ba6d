// The end of a classic game: the revive offer, the result step and the result popup.
#include "screens/ingame/ClassicGameFlow.h"

#include <algorithm>
#include <string>

#include "ads/AdvertisementController.h"
#include "analytics/GameEvents.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/state/GameState.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "playkit/Timer.h"
#include "playkit/popup/PopupController.h"
#include "screens/cheat/CheatController.h"
#include "screens/ingame/InGameController.h"
#include "screens/popups/GameOverPopup.h"

// Both conditions must hold for an offer: revives used below the limit, and enough games tried.
// With a limit of 1, the first game over sees a count of 0 and may offer; an accepted revive makes
// it 1, so the next game over in that game goes straight to the result step.
void ClassicGameFlow::OnGameOver() {
    const GameConfig& config = *host_.Config();
    const bool offered = game_.ReviveCount() < config.ReviveAvailableCount() &&
                         game_.GameTryCount() >= config.RewardActiveThreshold();
    if (!offered) {
        ShowGameOverPopup();
        return;
    }
    OfferRevive();
}

// Hands the host three callbacks: the first logs the earned reward, the second puts the game back
// into play, the third goes on to the result when the offer ends without a revive. The host calls
// the second only after it has spawned the forced figures, so the save in it comes after the new
// tray.
void ClassicGameFlow::OfferRevive() {
    GameEvents::LogRewardPopupOpen(game_.TopScore(), game_.Score(), game_.ReviveCount());
    ClassicGame* revived = &game_;
    const bool opened = host_.OpenContinuePopup(
        [revived] {
            GameEvents::LogRewardComplete(revived->TopScore(), revived->Score(),
                                          revived->PlayTime());
        },
        [revived] {
            // Counted before the save below, so a restart cannot bring back a revive already used.
            revived->SetReviveCount(revived->ReviveCount() + 1);
            // The player paid for this game with an ad: it is running again, and stored so, so a
            // restart resumes it (board, forced deal, score, combo, revives) instead of losing it.
            revived->ParsedGameState()->SetIsGameOver(false);
            revived->SaveGame();
        },
        [this] { ShowGameOverPopup(); });
    // False means no popup opened, so none of the callbacks will run and the result step has to
    // start from here.
    if (!opened)
        ShowGameOverPopup();
}

void ClassicGameFlow::ShowGameOverPopup() {
    Timer::RemoveTimer(CommonText::NAME_TIMER_PLAYTIME);
    GameEvents::LogGameResult(game_.TopScore(), game_.Score(), game_.PlayTime(), game_.BestCombo(),
                              game_.RemovedLine(), game_.ReviveCount(), game_.WaveCount());
    UpdateHighScoreTryCount();
    // A rewarded ad watched since the scene started spares the player the interstitial, however
    // many games they have tried.
    const bool showInterstitial =
        !host_.IsRewardedAdShown() &&
        game_.GameTryCount() >= host_.Config()->InterstitialActiveThreshold();
    // This only asks for the result; the popup opens from the host's Update on a later frame.
    // Classic play has no cleared level, so success is false and ShowResultPopup ignores it.
    host_.RequestResult(showInterstitial, &GameEvents::LogInterstitialCall, false);
}

void ClassicGameFlow::UpdateHighScoreTryCount() {
    // Equalling the best score counts as reaching it. With a best of 500 and a limit of 5, a score
    // of 400 takes a count of 2 to 3 and leaves a count of 5 at 5, while a score of 500 sets it to
    // 0.
    if (game_.Score() < game_.TopScore()) {
        const int count =
            std::min(game_.HighScoreTryCount() + 1, host_.Config()->MaxHighScoreTryCount());
        game_.SetHighScoreTryCount(count);
        Engine::Debug::Log("System: HighScore try count increased to " + std::to_string(count));
    } else {
        game_.SetHighScoreTryCount(0);
        Engine::Debug::Log("System: HighScore try count reset.");
    }
    game_.SaveGameState();
    // The count must survive a player who closes the game on the result popup.
    PuzzleGame::UserProgress::Current().SaveGameState(game_.GameId());
}

void ClassicGameFlow::ShowResultPopup(bool) {
    if (host_.IsInterstitialAdShown())
        GameEvents::LogInterstitialComplete(game_.TopScore(), game_.Score(), game_.PlayTime());
    PopupType type = PopupType::Popup_GameOver;
    if (game_.IsHighScored()) {
        type = PopupType::Popup_GameOver_Best;
        GameEvents::LogScoreMilestone(
            PuzzleGame::Gameplay::GameState::GetLogSectionFrom(game_.TopScore()));
    }
    // The cast gives null both for an absent popup and for one of another class, so this one check
    // covers the two cases.
    auto* popup = dynamic_cast<GameOverPopup*>(PopupController::GetPopup(type));
    if (!popup) {
        Engine::Debug::LogError(std::string("System: No result popup ") + ToString(type));
        return;
    }
    ClassicGame* game = &game_;
    // Pairs with HideBannerAd below: the banner is away while the result is open and returns once
    // it has closed, whichever button closed it.
    popup->AfterCloseAction = [] { AdvertisementController::Instance()->ShowBannerAd(); };
    popup->ReplayButtonAction = [popup, game] {
        popup->Close();
        // Logged before Replay, which resets the stored state and loads the scene again; the
        // values must be read while this game still stands.
        GameEvents::LogGameStart(game->TopScore(), game->GameTryCount(),
                                 CommonText::VALUE_PARAM_CATEGORY_RESULT);
        InGameController::Replay();
    };
    // The game is over and stored so: the main scene's classic button starts a new one.
    popup->HomeButtonAction = [popup] {
        popup->Close();
        Engine::World::Current().LoadScene(CommonText::NAME_SCENE_MAIN);
    };
    AdvertisementController::Instance()->HideBannerAd();
    popup->Init(game_.Score(), game_.TopScore());
    popup->Open();
}

void ClassicGameFlow::SpawnForceNewFigures() {
    game_.SpawnNewFiguresWithRule(InGameController::kSingleCellsLevel);
}

void ClassicGameFlow::LogReviveClick() const {
    GameEvents::LogRewardClick(game_.TopScore(), game_.Score(), game_.ReviveCount());
}

void ClassicGameFlow::LogRewardCall() const {
    GameEvents::LogRewardCall();
}

void ClassicGameFlow::ShowModeParts() {
    // Showing the classic panel also hides the adventure one.
    host_.ShowModePanel(host_.classicModeUIPanelObject);
    if (CheatController::IsLive())
        CheatController::Instance()->ShowClassicModeActive();
}
