#pragma once
#include <memory>

#include "persistence/GameMode.h"

class InGameController;
namespace PuzzleGame::Gameplay {
class BaseGameController;
}

// What the end of a game does in one mode: the revive offer after the fail popup, the result
// step, the result popup and what a replay or the next level means. The in-game controller
// keeps what the modes share (the fail popup, the continue popup's wiring, the interstitial
// before a result, the frame the result opens on) and asks its mode's flow for the rest.
class GameModeFlow {
public:
    virtual ~GameModeFlow() = default;

    // The fail popup has closed: offer a revive or go on to the result step.
    virtual void OnGameOver() = 0;
    // The game controller reports every goal met.
    virtual void OnGameClear() = 0;
    // A result came due on an earlier frame (`success`: a cleared level).
    virtual void ShowResultPopup(bool success) = 0;
    // After a revive: a tray of single cells.
    virtual void SpawnForceNewFigures() = 0;

    // The revive offer names the game it revives in its events and shows a level's hardness.
    virtual void LogReviveClick() const = 0;
    virtual void LogRewardCall() const = 0;
    virtual bool IsHardLevel() const = 0;

    // The scene's parts of this mode at the start: its HUD panel, the cheat panel's controls.
    virtual void ShowModeParts() = 0;
};

// The flow of `mode` for the game controller just made; nullptr for a mode without games.
std::unique_ptr<GameModeFlow> MakeGameModeFlow(GameMode mode, InGameController& host,
                                               PuzzleGame::Gameplay::BaseGameController& game);
