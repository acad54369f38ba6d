// The end of a classic game: the revive offer, the result step and the result popup.
#include <algorithm>
#include <string>

#include "ads/AdvertisementController.h"
#include "analytics/GameEvents.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/state/GameState.h"
#include "screens/ingame/InGameController.h"
#include "screens/popups/GameOverPopup.h"
#include "playkit/Timer.h"
#include "playkit/popup/PopupController.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"

// Both limits must allow the offer: with one revive available and a reward threshold of 3, a
// player's third counted try gets the offer while the revive count is 0, and the second try goes
// straight to the result step.
void InGameController::OnGameOverClassicInternal() {
    ClassicGame* game = Classic();
    if (!game) {
        Engine::Debug::LogError("System: The classic game has no classic controller.");
        return;
    }
    const bool offered = game->ReviveCount() < gameConfig->ReviveAvailableCount() &&
                         game->GameTryCount() >= gameConfig->RewardActiveThreshold();
    if (!offered) {
        ShowGameOverPopup();
        return;
    }
    OfferClassicRevive(*game);
}

// ShowGameOverPopup is reached either through the last action or, when the popup did not open,
// from the end of this method. The actions keep a pointer to the game, which therefore has to
// outlive the popup.
void InGameController::OfferClassicRevive(ClassicGame& game) {
    GameEvents::LogRewardPopupOpen(game.TopScore(), game.Score(), game.ReviveCount());
    ClassicGame* revived = &game;
    const bool opened = OpenContinuePopup(
        [revived] {
            GameEvents::LogRewardComplete(revived->TopScore(), revived->Score(),
                                          revived->PlayTime());
        },
        [revived] { revived->SetReviveCount(revived->ReviveCount() + 1); },
        [this] { ShowGameOverPopup(); });
    if (!opened)
        ShowGameOverPopup();
}

// Despite its name it opens nothing: it stops the timer, logs the game, updates the try count and
// asks the host for the result, which ShowClassicResultPopup then displays. The success flag is
// false, as a classic game has no cleared end.
void InGameController::ShowGameOverPopup() {
    ClassicGame* game = Classic();
    if (!game) {
        Engine::Debug::LogError("System: The classic result needs the classic controller.");
        return;
    }
    Timer::RemoveTimer(CommonText::NAME_TIMER_PLAYTIME);
    GameEvents::LogGameResult(game->TopScore(), game->Score(), game->PlayTime(), game->BestCombo(),
                              game->RemovedLine(), game->ReviveCount(), game->WaveCount());
    UpdateHighScoreTryCount(*game);
    const bool showInterstitial =
        !isRewardedAdShown && game->GameTryCount() >= gameConfig->InterstitialActiveThreshold();
    RequestResult(showInterstitial, &GameEvents::LogInterstitialCall, false);
}

// Counts games in a row that stayed below the top score, up to a cap: with a cap of 5, a count of
// 4 becomes 5 and then stays there. A score equal to the top resets it to 0.
void InGameController::UpdateHighScoreTryCount(ClassicGame& game) {
    if (game.Score() < game.TopScore()) {
        const int count =
            std::min(game.HighScoreTryCount() + 1, gameConfig->MaxHighScoreTryCount());
        game.SetHighScoreTryCount(count);
        Engine::Debug::Log("System: HighScore try count increased to " + std::to_string(count));
    } else {
        game.SetHighScoreTryCount(0);
        Engine::Debug::Log("System: HighScore try count reset.");
    }
    // Runs after both branches, so a reset is saved just as an increase is.
    game.SaveGameState();
    // The count must survive a player who closes the game on the result popup.
    PuzzleGame::UserProgress::Current().SaveGameState(game.GameId());
}

void InGameController::ShowClassicResultPopup() {
    ClassicGame* game = Classic();
    if (!game)
        return;
    if (isInterstitialAdShown)
        GameEvents::LogInterstitialComplete(game->TopScore(), game->Score(), game->PlayTime());
    PopupType type = PopupType::Popup_GameOver;
    // A new best changes only the popup's type and adds the milestone log; both types must carry a
    // GameOverPopup, since everything below is shared.
    if (game->IsHighScored()) {
        type = PopupType::Popup_GameOver_Best;
        GameEvents::LogScoreMilestone(
            PuzzleGame::Gameplay::GameState::GetLogSectionFrom(game->TopScore()));
    }
    auto* popup = dynamic_cast<GameOverPopup*>(PopupController::GetPopup(type));
    if (!popup) {
        Engine::Debug::LogError(std::string("System: No result popup ") + ToString(type));
        return;
    }
    // Pairs with HideBannerAd below: the banner hidden for the result returns after the popup has
    // closed.
    popup->AfterCloseAction = [] { AdvertisementController::Instance()->ShowBannerAd(); };
    popup->ReplayButtonAction = [popup, game] {
        popup->Close();
        // Logged before Replay, while the finished game is still there to give its top score and
        // try count.
        GameEvents::LogGameStart(game->TopScore(), game->GameTryCount(),
                                 CommonText::VALUE_PARAM_CATEGORY_RESULT);
        Replay();
    };
    AdvertisementController::Instance()->HideBannerAd();
    popup->Init(game->Score(), game->TopScore());
    popup->Open();
}
