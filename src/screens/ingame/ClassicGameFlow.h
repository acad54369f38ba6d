#pragma once
#include "screens/ingame/GameModeFlow.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
class GameControllerViredOdeza;
}

// The end of a classic game: a revive offered from the third game on, the "RESULT" event with
// the best-score try counter, the interstitial from the sixth game on, and the result popup
// (the best-score one for a new best) whose replay starts the next game.
class ClassicGameFlow final : public GameModeFlow {
public:
    using ClassicGame = PuzzleGame::Gameplay::PuzzleViredOdeza::GameControllerViredOdeza;

    ClassicGameFlow(InGameController& host, ClassicGame& game) : host_(host), game_(game) {}

    void OnGameOver() override;
    void OnGameClear() override {}
    void ShowResultPopup(bool success) override;
    void SpawnForceNewFigures() override;
    void LogReviveClick() const override;
    void LogRewardCall() const override;
    bool IsHardLevel() const override { return false; }
    void ShowModeParts() override;

    // The classic result step: the "RESULT" event, the best-score try counter, then the
    // interstitial when the pacing allows, and the result popup on a following frame.
    void ShowGameOverPopup();

private:
    void OfferRevive();
    void UpdateHighScoreTryCount();

    InGameController& host_;
    ClassicGame& game_;
};
