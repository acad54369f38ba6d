#pragma once
#include "adventure/MissionDisplay.h"
#include "playkit/popup/BasePopup.h"

class CollectGoalDisplay;

// The goal of a new level, shown for a moment before play: the score to beat, or the quest
// colours with their counts. It closes itself TIME_WAIT seconds after opening; the quest icons
// then fly from it to their rows over the board.
class MissionPopup : public BasePopup, public PuzzleGame::MissionDisplay {
public:
    static constexpr double TIME_WAIT = 1.0;

    Engine::Object* scoreContent = nullptr;
    Engine::Object* collectContent = nullptr;
    // Follows the live level, like the display over the board.
    CollectGoalDisplay* collectGoalDisplay = nullptr;

    bool IsTimerRunning() const { return timerRoutine != 0; }

    // MissionDisplay.
    void Init(bool isScoreQuestMode) override;
    void OpenMission() override { Open(); }

protected:
    void OnAfterOpen() override;
    void OnBeforeClose() override;
    void OnDisable() override;

private:
    Engine::Routine CloseAfterWait();

    Engine::RoutineScheduler::Id timerRoutine = 0;
};
