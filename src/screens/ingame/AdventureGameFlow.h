#pragma once
#include "screens/ingame/GameModeFlow.h"

class IAdventureGame;

// The end of an adventure level: the cleared popup and the level that follows, or the revive
// offer (from the third level on, once the quests are far enough along) and the failure result.
class AdventureGameFlow final : public GameModeFlow {
public:
    AdventureGameFlow(InGameController& host, IAdventureGame& game) : host_(host), game_(game) {}

    void OnGameOver() override;
    void OnGameClear() override;
    void ShowResultPopup(bool success) override;
    void SpawnForceNewFigures() override;
    void LogReviveClick() const override;
    void LogRewardCall() const override;
    bool IsHardLevel() const override;
    void ShowModeParts() override;

private:
    // The failure result step: "LEVEL_FAIL", then the result (after an interstitial when due).
    void ShowGameOverFailPopup();
    // The success step: "LEVEL_CLEAR", then the result in the same way.
    void OnGameOverAdventureSuccessInternal();
    void FinishLevel(bool cleared);
    // The results: the next level (or the finished pack), or the goal reached and a retry.
    void ShowGameOverSuccessPopup();
    void ShowGameOverFailResult();

    InGameController& host_;
    IAdventureGame& game_;
};
