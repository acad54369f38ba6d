#pragma once
#include <vector>

#include "adventure/data/QuestType.h"
#include "core/state/QuestData.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace PuzzleGame::Gameplay {
class BaseGameController;
}  // namespace PuzzleGame::Gameplay

// A brick of a quest colour left the board in a clear: where it was, its colour and the quest
// it counted for. The in-game screen flies its icon to that quest's row.
struct CollectedBrick {
    int questIndex = 0;
    int colorIndex = 0;
    Engine::Vec2 worldPosition;
};

// What the in-game flow reads and changes of an adventure level at its end: the revive rules,
// the values its events carry and what the cleared popup shows. The adventure game controller
// provides it; the flow reaches it through AdventureGameOf.
class IAdventureGame {
public:
    virtual ~IAdventureGame() = default;

    virtual int ReviveCount() const = 0;
    virtual void SetReviveCount(int value) = 0;
    // The level's index in its pack, counted from 0.
    virtual int Level() const = 0;
    // The level's own rule on whether a revive may be offered now.
    virtual bool IsReviveAvailable() const = 0;
    virtual bool IsHardLevel() const = 0;
    virtual int PlayTime() const = 0;
    // The share of the level's goal still outstanding, 0 to 1.
    virtual float RemainRate() const = 0;
    virtual int Score() const = 0;
    virtual bool IsScoreQuestMode() const = 0;
    // The colour index of every quest of the level's state, in quest order.
    virtual std::vector<int> QuestTargetIndexes() const = 0;
    // A copy of the live quests, counted down as they are met.
    virtual std::vector<PuzzleGame::Gameplay::QuestData> Results() const = 0;
    // What the level asks for, from its record (None without one).
    virtual PuzzleGame::QuestType LevelQuestType() const = 0;
    // A cleared level starts its next try afresh; the count is written at once.
    virtual void ResetGameTryCount() = 0;
    // Play goes on after a revive: the attempt is no longer over and is saved so, without the
    // undo snapshots from before it, so a restart resumes it.
    virtual void ContinueAfterRevive() = 0;
    virtual void SpawnNewFiguresWithRule(int specificLevel) = 0;
    // Raised for every quest brick a clear collects, after its quest has counted it.
    virtual Engine::Event<const CollectedBrick&>& BrickCollected() = 0;
};

// The adventure side of a game controller; nullptr for a controller of another mode.
IAdventureGame* AdventureGameOf(PuzzleGame::Gameplay::BaseGameController* controller);
