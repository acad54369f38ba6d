// The end of an adventure level: the cleared popup, the revive offer, the result steps.
#include "screens/ingame/AdventureGameFlow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdvertisementController.h"
#include "adventure/AdventureGame.h"
#include "adventure/AdventureLevels.h"
#include "analytics/GameEvents.h"
#include "persistence/CommonText.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "playkit/Timer.h"
#include "playkit/popup/PopupController.h"
#include "screens/cheat/CheatController.h"
#include "screens/goals/CollectIconFlight.h"
#include "screens/goals/CollectQuestElement.h"
#include "screens/goals/QuestIcon.h"
#include "screens/ingame/InGameController.h"
#include "screens/packmap/PackCelebration.h"
#include "screens/popups/GameOverFailPopup.h"
#include "screens/popups/GameOverSuccessPopup.h"
#include "screens/popups/SuccessPopup.h"

using PuzzleGame::UserProgress;

// The handler is a static function and captures nothing; the handle is kept so the destructor can
// take off exactly this listener.
AdventureGameFlow::AdventureGameFlow(InGameController& host, IAdventureGame& game)
    : host_(host), game_(game) {
    brickCollectedHandler_ = game_.BrickCollected().Add(&FlyCollectedBrick);
}

AdventureGameFlow::~AdventureGameFlow() {
    // A scene's teardown may have taken the game first.
    if (host_.CurrentGameController())
        game_.BrickCollected().Remove(brickCollectedHandler_);
}

// The row's collect effect is passed as a callback to the flight and not played here, and the
// quest index picks the row the icon heads for.
void AdventureGameFlow::FlyCollectedBrick(const CollectedBrick& brick) {
    CollectIconFlight::ToInGameRow(brick.worldPosition, QuestIconSprite(brick.colorIndex),
                                   brick.questIndex,
                                   [](CollectQuestElement& row) { row.ShowCollectEffect(); });
}

void AdventureGameFlow::OnGameClear() {
    // One clear per level, however often the panel's button asks.
    if (levelCleared_)
        return;
    levelCleared_ = true;
    game_.ResetGameTryCount();
    // The clear is the player's from this moment: a kill or a power cut during the popups and
    // the interstitial that follow must not make them win the level again.
    UserProgress& progress = UserProgress::Current();
    progress.SetLevelIndex(progress.LevelIndex() + 1);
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
        [game] {
            game->SetReviveCount(game->ReviveCount() + 1);
            game->ContinueAfterRevive();
        },
        [this] { ShowGameOverFailPopup(); });
    if (!opened)
        ShowGameOverFailPopup();
}

// Opens no popup itself: it closes the books on a failed level through FinishLevel, and the popup
// is opened later, in ShowResultPopup.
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
        // The progress has moved on already; the event names the level won.
        GameEvents::LogLevelClear(game_.PlayTime(), progress.PackName(), game_.Level());
    } else {
        GameEvents::LogLevelFail(game_.PlayTime(), progress.PackName(), progress.LevelIndex(),
                                 game_.RemainRate());
    }
    const bool showInterstitial =
        !host_.IsRewardedAdShown() &&
        game_.Level() >= host_.Config()->AdventureAdvertisementAvailableLevelThreshold();
    host_.RequestResult(showInterstitial, &GameEvents::LogAdventureInterstitialCall, cleared);
}

// Second half of the ending begun in FinishLevel. The interstitial is logged as complete here,
// once the host's flag says that it was shown, and before either result opens.
void AdventureGameFlow::ShowResultPopup(bool success) {
    if (host_.IsInterstitialAdShown())
        GameEvents::LogAdventureInterstitialComplete(game_.PlayTime());
    if (success)
        ShowGameOverSuccessPopup();
    else
        ShowGameOverFailResult();
}

namespace {

// Leaving a result for the main scene; the banner comes back with the next level's play.
void LoadMainScene() {
    Engine::World::Current().LoadScene(CommonText::NAME_SCENE_MAIN);
}

// Playing on is no leaving: the result's before-close hook (to the main scene) is for the
// other ways out, and the reload must not rest on being the later of two scene requests.
void ReplayLevel(BasePopup* popup) {
    popup->BeforeCloseAction = nullptr;
    popup->Close();
    InGameController::Replay();
    AdvertisementController::Instance()->ShowBannerAd();
}

}  // namespace

void AdventureGameFlow::ShowGameOverSuccessPopup() {
    // The progress moved on at the clear: the popup shows the level that follows.
    const UserProgress& progress = UserProgress::Current();
    auto* popup = dynamic_cast<GameOverSuccessPopup*>(
        PopupController::GetPopup(PopupType::Popup_GameOver_Adventure_Success));
    if (!popup) {
        Engine::Debug::LogError(
            "System: No adventure result popup "
            "Popup_GameOver_Adventure_Success in this scene.");
        return;
    }
    popup->BeforeCloseAction = LoadMainScene;
    popup->AfterCloseAction = nullptr;
    popup->NextLevelButtonAction = [popup] { ReplayLevel(popup); };
    // The finished pack: the main scene opens its picture with the celebration.
    popup->ContinueButtonAction = [popup] {
        PackCelebration::Request();
        popup->Close();
        LoadMainScene();
    };
    popup->ReturnButtonAction = [popup] {
        popup->Close();
        LoadMainScene();
    };
    AdvertisementController::Instance()->HideBannerAd();
    popup->Init(progress.PackName(), progress.LevelIndex());
    popup->Open();
}

void AdventureGameFlow::ShowGameOverFailResult() {
    auto* popup = dynamic_cast<GameOverFailPopup*>(
        PopupController::GetPopup(PopupType::Popup_GameOver_Adventure_Fail));
    if (!popup) {
        Engine::Debug::LogError(
            "System: No adventure result popup "
            "Popup_GameOver_Adventure_Fail in this scene.");
        return;
    }
    popup->BeforeCloseAction = LoadMainScene;
    popup->AfterCloseAction = nullptr;
    popup->RetryButtonAction = [popup] { ReplayLevel(popup); };
    popup->ReturnButtonAction = [popup] {
        popup->Close();
        LoadMainScene();
    };
    AdvertisementController::Instance()->HideBannerAd();
    const float reached = std::clamp(1.0f - game_.RemainRate(), 0.0f, 1.0f);
    popup->Init(static_cast<int>(game_.LevelQuestType()), game_.Results(), game_.Score(), reached);
    popup->Open();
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

// The mode panel is shown in every case; the level is looked up only for the cheat tools, so
// without them the method ends early.
void AdventureGameFlow::ShowModeParts() {
    host_.ShowModePanel(host_.adventureModeUIPanelObject);
    if (!CheatController::IsLive())
        return;
    // Read from the level's record: the game has not made its state when the scene starts. The
    // pack may not be read yet in this process (a start straight into the level).
    const UserProgress& progress = UserProgress::Current();
    std::vector<int> targets;
    const PuzzleGame::LevelLookup lookup =
        PuzzleGame::FindAdventureLevel(progress.PackName(), progress.LevelIndex());
    // A level that is not found leaves the list empty, and the cheat panel is still called with
    // it. Targets keep the order of the level's quests, repeats included.
    if (lookup.level) {
        for (const PuzzleGame::QuestData& quest : lookup.level->questData)
            targets.push_back(quest.targetIndex);
    }
    CheatController::Instance()->ShowAdventureModeActive(targets);
}
