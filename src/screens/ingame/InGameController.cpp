/*
 * Runs the in-game scene from start to teardown. It builds the game controller from the current
 * preset's template, makes the flow for the current mode and listens for the game's over and clear
 * events. A game over passes through the fail popup to the flow, which either has the continue
 * popup opened here or calls RequestResult; a clear goes to the flow directly. RequestResult marks
 * the result due, at once or after an interstitial, and Update hands it back to the flow on a
 * later frame. The flow holds references to this object and to the game, so teardown drops the
 * flow first.
 */
#include "screens/ingame/InGameController.h"

#include <string>

#include "ads/AdvertisementController.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/BaseGameController.h"
#include "core/state/GameState.h"
#include "persistence/CommonValue.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/ui/Animator.h"
#include "playkit/popup/PopupController.h"
#include "screens/ingame/GameTemplateRegistry.h"
#include "screens/popups/ContinuePopup.h"
#include "screens/settings/SettingPopup.h"

using PuzzleGame::UserProgress;

// ---- scene start --------------------------------------------------------------------------

void InGameController::Awake() {
    MonoSingleton::Awake();
    // Subscribed before the scene start, so a replay asked for in the settings is heard even when
    // StartScene gives up early.
    settingsReplaySubscription_ = {SettingPopup::ReplayRequested(), [] { Replay(); }};
    StartScene();
}

// Stops at the first missing piece (config, preset, template or controller), before event handlers
// are added, the mode's parts are shown or the first-user mark is cleared.
void InGameController::StartScene() {
    if (!gameConfig) {
        Engine::Debug::LogError("System: No game config selected.");
        return;
    }
    const GamePreset* preset = gameConfig->CurrentGamePreset();
    if (!preset) {
        Engine::Debug::LogError("System: No game preset selected.");
        return;
    }
    if (!CreateGameController(*preset))
        return;

    // Pending triggers go first, so BigField is the only one of the three left set.
    ResetTriggers();
    if (Engine::UI::Animator* field = FieldAnimator())
        field->SetTrigger(BigField);
    // The handles are kept because ForgetGameController needs them to take these handlers off
    // again.
    gameOverHandler_ = currentGameController_->GameOver.Add([this] { OnGameOver(); });
    gameClearHandler_ = currentGameController_->GameClear.Add([this] { OnGameClear(); });

    isRewardedAdShown = false;
    if (modeFlow_)
        modeFlow_->ShowModeParts();

    // Cleared before the game controller's own start, which reads it.
    UserProgress::SetIsFirstUser(false);
    UserProgress::Current().Save();
    AdvertisementController::Instance()->ShowBannerAd();
}

// Switches both panels in one pass, so at most one stays on; a null argument hides both. A panel
// the scene does not have is skipped.
void InGameController::ShowModePanel(Engine::Object* panel) {
    for (Engine::Object* modePanel : {classicModeUIPanelObject, adventureModeUIPanelObject}) {
        if (modePanel)
            modePanel->SetActive(modePanel == panel);
    }
}

// The members describing the game are set only at the end, once a controller has been found. After
// a failure hasGame_ stays false, and nothing is stored for this scene.
bool InGameController::CreateGameController(const GamePreset& preset) {
    const Engine::Template* gameTemplate = GameTemplateRegistry::Find(preset.gameTemplate);
    if (!gameTemplate) {
        Engine::Debug::LogError("System: No game template named '" + preset.gameTemplate + "'.");
        return false;
    }
    Engine::Object* root = GetWorld().Instantiate(*gameTemplate, gameParent);
    auto* controller = root->GetComponentInChildren<PuzzleGame::Gameplay::BaseGameController>(true);
    if (!controller) {
        Engine::Debug::LogError("System: The game template '" + preset.gameTemplate +
                                "' makes no game controller.");
        // The template's objects are already in the scene at this point and have to be taken out
        // again, as no controller will run them.
        GetWorld().DestroyImmediate(root);
        return false;
    }
    controller->GetObject()->SetName(preset.name);
    // The preset's name becomes the id under which SaveRunningGame and Replay later look up the
    // game's state.
    UserProgress::Current().SetCurrentGameId(preset.name);
    controller->SetHighlightSortingOrder(highlightSortingOrder);
    using ClassicGame = PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza;
    if (auto* classic = dynamic_cast<ClassicGame*>(controller))
        classic->comboDisplayAnimator = comboDisplayAnimator;
    // May be null for a mode without games, which is why callers check the flow before using it.
    modeFlow_ = MakeGameModeFlow(GameConfig::CurrentGameMode(), *this, *controller);
    currentGameController_ = controller;
    // The token expires with the controller, which lets ForgetGameController tell a living game
    // from a pointer left behind.
    gameControllerToken_ = controller->Token();
    hasGame_ = true;
    return true;
}

void InGameController::OnDestroy() {
    // The ad callbacks are process-wide: nothing of this scene may stay on them.
    interstitialOutcome_.Cancel();
    settingsReplaySubscription_.Reset();
    SaveRunningGame();
    // Must happen while this object is still whole: the adventure flow's destructor asks its host
    // for the current game controller.
    ForgetGameController();
    MonoSingleton::OnDestroy();
}

void InGameController::OnApplicationQuit() {
    SaveRunningGame();
}

void InGameController::SaveRunningGame() {
    // The progress record is written on every change; the game's record only at its moves. The
    // record outlives the game controller, which a scene's teardown may destroy first; a program
    // that has closed its store already said goodbye here.
    if (!hasGame_ || !Engine::PlayerPrefs::IsOpen())
        return;
    UserProgress& progress = UserProgress::Current();
    progress.SaveGameState(progress.CurrentGameId());
}

void InGameController::ForgetGameController() {
    // The flow goes first, while it can still tell whether the game's events are there to leave.
    modeFlow_.reset();
    // The scene's teardown may have destroyed the controller already; its events may be touched
    // only while the token is alive.
    if (currentGameController_ && !gameControllerToken_.expired()) {
        currentGameController_->GameOver.Remove(gameOverHandler_);
        currentGameController_->GameClear.Remove(gameClearHandler_);
    }
    currentGameController_ = nullptr;
    gameControllerToken_.reset();
}

// ---- shared steps ---------------------------------------------------------------------------

Engine::UI::Animator* InGameController::FieldAnimator() const {
    const PuzzleGame::Gameplay::BaseGameController* game = CurrentGameController();
    return game ? game->GetObject()->GetComponent<Engine::UI::Animator>() : nullptr;
}

void InGameController::ResetTriggers() {
    Engine::UI::Animator* field = FieldAnimator();
    if (!field)
        return;
    for (const char* trigger : {BigField, MiddleField, SmallField})
        field->ResetTrigger(trigger);
}

// Works on the stored progress rather than on the running controller, so it can be static and
// serve the settings popup and the result popups alike. After an adventure clear the level index
// has already moved on, so the same reload starts the next level.
void InGameController::Replay() {
    UserProgress& progress = UserProgress::Current();
    const std::string id = progress.CurrentGameId();
    // No state under this id means there is nothing to reset; the save and the reload still go
    // ahead.
    if (auto state = progress.GetGameState<PuzzleGame::Gameplay::GameState>(id))
        state->Reset();
    // The reset state is stored before the reload. The old scene's OnDestroy saves the current
    // id's state once more, and by then that is the reset one.
    progress.SaveGameState(id);
    progress.Save();
    if (IsLive() && Instance()->fieldBlocker)
        Instance()->fieldBlocker->SetActive(false);
    Engine::World& world = Engine::World::Current();
    if (const Engine::Scene* scene = world.ActiveScene())
        world.LoadScene(scene->Name());
}

void InGameController::SpawnForceNewFigures() {
    if (GameModeFlow* flow = LiveFlow())
        flow->SpawnForceNewFigures();
}

// ---- game over ------------------------------------------------------------------------------

void InGameController::OnGameOver() {
    ResetTriggers();
    if (fieldBlocker)
        fieldBlocker->SetActive(true);
    // Looks the flow up when it runs instead of capturing it, since the popup may close much later
    // than this call.
    const auto next = [this] {
        if (GameModeFlow* flow = LiveFlow())
            flow->OnGameOver();
    };
    BasePopup* popup = PopupController::GetPopup(PopupType::Popup_Fail);
    // Without a fail popup there is no close to wait for, so the flow takes over at once.
    if (!popup) {
        next();
        return;
    }
    popup->AfterCloseAction = [popup, next] {
        popup->AfterCloseAction = nullptr;
        next();
    };
    popup->Open();
}

void InGameController::OnGameClear() {
    ResetTriggers();
    if (fieldBlocker)
        fieldBlocker->SetActive(true);
    if (GameModeFlow* flow = LiveFlow())
        flow->OnGameClear();
}

// Returns false when there is no popup to open; none of the callbacks is then kept or run, and the
// caller must go on to the result itself.
bool InGameController::OpenContinuePopup(std::function<void()> logRevive,
                                         std::function<void()> countRevive,
                                         std::function<void()> afterOffer) {
    auto* popup =
        dynamic_cast<ContinuePopup*>(PopupController::GetPopup(PopupType::Popup_Continue));
    if (!popup) {
        Engine::Debug::LogError("System: No continue popup; the game goes on to its result.");
        return false;
    }
    popup->ReviveButtonAction = [this, popup, logRevive, countRevive] {
        AdvertisementController::ReceiveRewardAction.RemoveAll();
        logRevive();
        popup->Close();
        ResetTriggers();
        // The new figures come before countRevive because the classic callback saves the game, and
        // the save should hold the tray the player goes on with.
        SpawnForceNewFigures();
        countRevive();
        // Both flows read this when the game ends again and then leave out the interstitial.
        isRewardedAdShown = true;
        // Play goes on: the board takes input again.
        if (fieldBlocker)
            fieldBlocker->SetActive(false);
    };
    popup->ReplayAction = [popup, afterOffer] {
        popup->Close();
        afterOffer();
    };
    popup->ReviveClickAction = [this] {
        if (const GameModeFlow* flow = LiveFlow())
            flow->LogReviveClick();
    };
    popup->RewardCallAction = [this] {
        if (const GameModeFlow* flow = LiveFlow())
            flow->LogRewardCall();
    };
    const GameModeFlow* flow = LiveFlow();
    // A missing flow counts as a level that is not hard.
    popup->Init(CommonValue::TIME_WAIT_CONTINUE, flow && flow->IsHardLevel());
    popup->Open();
    return true;
}

// ---- the result ---------------------------------------------------------------------------

void InGameController::RequestResult(bool showInterstitial, void (*logInterstitialCall)(),
                                     bool success) {
    // Cleared on each request, so the flow does not log a completed interstitial left over from an
    // earlier result.
    isInterstitialAdShown = false;
    if (!showInterstitial) {
        MarkResultDue(success);
        return;
    }
    isInterstitialAdShown = true;
    // Armed before the ad is asked for, so an outcome reported during that very call is not
    // missed. A failed display leads to the result just as an ended or hidden ad does; otherwise
    // the player would be left behind the blocked field.
    interstitialOutcome_.Arm({&AdvertisementController::InterstitialAdDisplayFailedAction,
                              &AdvertisementController::InterstitialAdEndAction,
                              &AdvertisementController::InterstitialAdHiddenAction},
                             [this, success] { MarkResultDue(success); });
    AdvertisementController::Instance()->ShowInterstitialAd();
    logInterstitialCall();
}

void InGameController::MarkResultDue(bool success) {
    gameOverPopupFlag = true;
    gameSuccessFlag = success;
    // Marked in frame 120, the result is held back by an Update in frame 120, since 120 <= 120,
    // and opens in frame 121.
    resultDueFrame_ = GetWorld().GetClock().FrameCount();
}

void InGameController::Update() {
    // Due from a step of an earlier frame only: the popup never opens inside the ad callback
    // or the frame step that made it due.
    if (!gameOverPopupFlag || GetWorld().GetClock().FrameCount() <= resultDueFrame_)
        return;
    // Lowered before the flow is called, so one request opens one popup and a new request made
    // during the call is not wiped out.
    gameOverPopupFlag = false;
    if (GameModeFlow* flow = LiveFlow())
        flow->ShowResultPopup(gameSuccessFlag);
}
