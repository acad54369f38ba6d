#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/MonoSingleton.h"
#include "persistence/GameMode.h"
#include "platform/Event.h"
#include "screens/ingame/GameModeFlow.h"
#include "screens/ingame/OneShotAdOutcome.h"

class CollectGoalDisplay;
class GameConfig;
struct GamePreset;
namespace Engine::UI {
class Animator;
}
namespace PuzzleGame::Gameplay {
class BaseGameController;
}

// Runs the in-game scene around the board game: creates the game controller of the current
// mode from its preset, with the mode's flow (GameModeFlow) beside it, shows the mode's panel and
// the banner, and owns what the modes share at the end of a game: the short fail popup, the
// revive offer paid by a rewarded ad, the interstitial before a result, and the restart. A result
// popup always opens on a frame after the step that made it due, never from inside an ad callback.
//
// Its fields are wired by the scene's builder, before the scene wakes: the scene starts when
// this component wakes.
class InGameController : public Quillo::MonoSingleton<InGameController> {
public:
    // The triggers of the board's field animation.
    static constexpr const char* BigField = "Big";
    static constexpr const char* MiddleField = "Middle";
    static constexpr const char* SmallField = "Small";
    // The logic level of the tray dealt after a revive: single cells.
    static constexpr int kSingleCellsLevel = 0;

    // Scene set-up.
    const GameConfig* gameConfig = nullptr;  // tuning and presets
    Engine::Object* gameParent = nullptr;    // the canvas the game controller is made under
    Engine::Object* fieldBlocker = nullptr;  // covers the board while end-of-game popups run
    Engine::Object* classicModeUIPanelObject = nullptr;
    Engine::Object* adventureModeUIPanelObject = nullptr;
    // The adventure's goal over the board: where collected bricks' icons fly.
    CollectGoalDisplay* collectGoalDisplay = nullptr;
    int highlightSortingOrder = 10;                        // handed to the game controller
    Engine::UI::Animator* comboDisplayAnimator = nullptr;  // handed to the classic controller

    const GameConfig* Config() const { return gameConfig; }
    // The game controller made at the scene's start; nullptr when there is none or it is gone.
    PuzzleGame::Gameplay::BaseGameController* CurrentGameController() const {
        return gameControllerToken_.expired() ? nullptr : currentGameController_;
    }
    Engine::UI::Animator* ComboDisplayAnimator() const { return comboDisplayAnimator; }
    // The animation of the board: an animator on the game controller's object; nullptr when
    // there is no game or it has none.
    Engine::UI::Animator* FieldAnimator() const;

    // Restart: the current game's saved state is marked over and written, the field blocker
    // goes, and the active scene loads again (at the end of the frame).
    static void Replay();
    // After a revive: a tray of single cells (logic level O) in either mode.
    void SpawnForceNewFigures();
    void ResetTriggers();
    // The end-of-game flow of the current mode; nullptr without a game.
    const GameModeFlow* ModeFlow() const {
        return CurrentGameController() ? modeFlow_.get() : nullptr;
    }

    // For the mode flows. Opens the revive offer: the reward logs with `logRevive`, deals single
    // cells and counts the revive with `countRevive`; an offer that ends without one goes on
    // with `afterOffer`. False when the popup cannot be had.
    bool OpenContinuePopup(std::function<void()> logRevive, std::function<void()> countRevive,
                           std::function<void()> afterOffer);
    // The interstitial (when `showInterstitial`), then the result on a following frame.
    void RequestResult(bool showInterstitial, void (*logInterstitialCall)(), bool success);

    // The result-step bookkeeping of this scene.
    bool IsRewardedAdShown() const { return isRewardedAdShown; }
    bool IsInterstitialAdShown() const { return isInterstitialAdShown; }
    bool IsResultPopupDue() const { return gameOverPopupFlag; }
    // Shows the HUD panel of the mode that plays, `panel`, and hides the other mode's.
    void ShowModePanel(Engine::Object* panel);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // However the game is left (home, the window closed, a quit asked for, a polite kill), it is
    // written as it stands: its play time and anything else since the last move.
    void OnApplicationQuit() override;

private:
    void StartScene();
    void ForgetGameController();
    void SaveRunningGame();
    bool CreateGameController(const GamePreset& preset);
    // The mode's flow while its game controller lives.
    GameModeFlow* LiveFlow() const { return CurrentGameController() ? modeFlow_.get() : nullptr; }

    void OnGameOver();
    void OnGameClear();
    void MarkResultDue(bool success);

    PuzzleGame::Gameplay::BaseGameController* currentGameController_ = nullptr;
    std::unique_ptr<GameModeFlow> modeFlow_;
    bool isRewardedAdShown = false;
    bool isInterstitialAdShown = false;
    bool gameOverPopupFlag = false;
    bool gameSuccessFlag = false;
    bool hasGame_ = false;  // a game controller was made: its record is this scene's to save
    std::int64_t resultDueFrame_ = 0;
    OneShotAdOutcome interstitialOutcome_;
    // The handlers on the game controller's events, removed only while it lives: a scene's
    // teardown may destroy the controller first.
    std::weak_ptr<const void> gameControllerToken_;
    Engine::Event<>::Handle gameOverHandler_ = 0;
    Engine::Event<>::Handle gameClearHandler_ = 0;
    Engine::EventSubscription<> settingsReplaySubscription_;
};
