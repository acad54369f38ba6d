#pragma once
#include "platform/Event.h"
#include "screens/ingame/GameModeFlow.h"

class IAdventureGame;
struct CollectedBrick;

// The adventure around the board: the icon of every collected quest brick flies to its quest's
// row; at the end of a level, the cleared popup and the level that follows, or the revive offer
// (from the third level on, once the quests are far enough along) and the failure result.
class AdventureGameFlow final : public GameModeFlow {
public:
    AdventureGameFlow(InGameController& host, IAdventureGame& game);
    ~AdventureGameFlow() override;
    AdventureGameFlow(const AdventureGameFlow&) = delete;
    AdventureGameFlow& operator=(const AdventureGameFlow&) = delete;

    void OnGameOver() override;
    void OnGameClear() override;
    void ShowResultPopup(bool success) override;
    void SpawnForceNewFigures() override;
    void LogReviveClick() const override;
    void LogRewardCall() const override;
    bool IsHardLevel() const override;
    void ShowModeParts() override;

private:
    static void FlyCollectedBrick(const CollectedBrick& brick);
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
    Engine::Event<const CollectedBrick&>::Handle brickCollectedHandler_ = 0;
    bool levelCleared_ = false;
};
