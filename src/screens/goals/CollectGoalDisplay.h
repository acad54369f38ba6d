#pragma once
#include <vector>

#include "core/state/QuestData.h"
#include "platform/Math.h"
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "screens/hud/GameStateFollower.h"

class CollectQuestElement;

// The goal of a Collect level: one row per quest with its colour's icon and the bricks still to
// clear. Live, it follows the current adventure state's quests as they count down; under manual
// control (the result popups) it shows only the quests InitAndShow gives it, row by row.
class CollectGoalDisplay : public GameStateFollower {
public:
    static constexpr float kRevealStepSeconds = 0.25f;

    bool manualControl = false;
    // The rows made so far; the first is made with the display, copies come from rowTemplate.
    std::vector<CollectQuestElement*> collectQuestElements;
    Engine::Template rowTemplate;
    // The distance between the centres of neighbouring rows, which sit side by side.
    float rowSpacing = 150;

    // The live quests of the followed state (empty without one).
    virtual std::vector<PuzzleGame::Gameplay::QuestData> Quests() const;
    int ActivateCount() const;
    bool IsRevealing() const { return spawnRoutine != 0; }

    void Reset();
    void InitAndShow(const std::vector<PuzzleGame::Gameplay::QuestData>& resultQuests);
    // Where a flying icon of quest `index` lands: its row's icon, or the display itself.
    Engine::Vec2 GetCollectQuestIconPositionFrom(int index) const;
    CollectQuestElement* GetCollectQuestElement(int index) const;

protected:
    void Start() override;
    void OnDisable() override;
    void Refresh(const PuzzleGame::Gameplay::GameState& state) override;

private:
    // Makes at least `count` rows, shows the first `count` side by side and hides the rest.
    bool ShowRows(int count);
    Engine::Routine Reveal(std::vector<PuzzleGame::Gameplay::QuestData> quests);

    Engine::RoutineScheduler::Id spawnRoutine = 0;
};
