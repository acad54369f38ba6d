#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/MonoSingleton.h"
#include "persistence/GameMode.h"
#include "platform/Event.h"
#include "screens/ingame/OneShotAdOutcome.h"

class GameConfig;
struct GamePreset;
class IAdventureGame;
namespace Engine::UI {
class Animator;
}
namespace PuzzleGame::Gameplay {
class BaseGameController;
namespace PuzzleViredOdeza {
class GameControllerViredOdeza;
}
}  // namespace PuzzleGame::Gameplay

// Runs the in-game scene around the board game: creates the game controller of the current
// mode from its preset, shows the mode's panel and the banner, and owns the end of a game: the
// short fail or cleared popup, the revive offer paid by a rewarded ad, the interstitial before
// a result, the result popup with its replay button, the events of these moments, and the
// restart. A result popup always opens on a frame after the step that made it due, never from
// inside an ad callback.
//
// Its fields are wired by the scene's builder, before the scene wakes: the scene starts when
// this component wakes.
class InGameController : public Quillo::MonoSingleton<InGameController> {
public:
    // The triggers of the board's field animation.
    static constexpr const char* BigField = "Big";
    static constexpr const char* MiddleField = "Middle";
    static constexpr const char* SmallField = "Small";

    // Scene set-up.
    const GameConfig* gameConfig = nullptr;  // tuning and presets
    Engine::Object* gameParent = nullptr;    // the canvas the game controller is made under
    Engine::Object* fieldBlocker = nullptr;  // covers the board while end-of-game popups run
    Engine::Object* classicModeUIPanelObject = nullptr;
    Engine::Object* adventureModeUIPanelObject = nullptr;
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
    // The classic result step: the "RESULT" event, the best-score try counter, then the
    // interstitial when the pacing allows, and the result popup on a following frame.
    void ShowGameOverPopup();
    // After a revive: a tray of single cells (logic level O) in either mode.
    void SpawnForceNewFigures();
    void ResetTriggers();

    // The result-step bookkeeping of this scene.
    bool IsRewardedAdShown() const { return isRewardedAdShown; }
    bool IsInterstitialAdShown() const { return isInterstitialAdShown; }
    bool IsResultPopupDue() const { return gameOverPopupFlag; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using ClassicGame = PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza;

    void StartScene();
    // The cheat panel, where the build has one, shows the controls of the mode.
    void ShowCheatsOfMode(GameMode mode);
    void ForgetGameController();
    bool CreateGameController(const GamePreset& preset);
    ClassicGame* Classic() const;
    IAdventureGame* Adventure() const;

    void OnGameOver();
    void OnGameClear();
    void OfferClassicRevive(ClassicGame& game);
    void OnGameOverClassicInternal();
    void UpdateHighScoreTryCount(ClassicGame& game);
    void ShowClassicResultPopup();
    void OnGameOverAdventureFailInternal();
    void ShowGameOverFailPopup();
    void OnGameOverAdventureSuccessInternal();
    // The level's end, cleared or failed: its event, then the result (after an interstitial when
    // due).
    void FinishAdventureLevel(bool cleared);
    void ShowAdventureResultPopup();

    // Opens the revive offer: the reward logs with `logRevive`, deals single cells and counts
    // the revive with `countRevive`; an offer that ends without one goes on with `afterOffer`.
    // False when the popup cannot be had.
    bool OpenContinuePopup(std::function<void()> logRevive, std::function<void()> countRevive,
                           std::function<void()> afterOffer);
    // The interstitial (when `showInterstitial`), then the result on a following frame.
    void RequestResult(bool showInterstitial, void (*logInterstitialCall)(), bool success);
    void MarkResultDue(bool success);

    PuzzleGame::Gameplay::BaseGameController* currentGameController_ = nullptr;
    bool isRewardedAdShown = false;
    bool isInterstitialAdShown = false;
    bool gameOverPopupFlag = false;
    bool gameSuccessFlag = false;
    std::int64_t resultDueFrame_ = 0;
    OneShotAdOutcome interstitialOutcome_;
    // The handlers on the game controller's events, removed only while it lives: a scene's
    // teardown may destroy the controller first.
    std::weak_ptr<const void> gameControllerToken_;
    Engine::Event<>::Handle gameOverHandler_ = 0;
    Engine::Event<>::Handle gameClearHandler_ = 0;
    Engine::EventSubscription<> settingsReplaySubscription_;
};
