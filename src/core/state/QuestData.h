#pragma once
#include <memory>
#include <vector>

namespace PuzzleGame::Gameplay {

// One quest of a level: collect `requireCount` bricks of colour index `targetIndex`, or reach a
// score when targetIndex is the score quest's index.
struct QuestData {
    int targetIndex = 0;
    int requireCount = 0;

    bool operator==(const QuestData&) const = default;
};

// Shared, not copied, between a state and its snapshots; null when the mode has no quests.
using QuestList = std::shared_ptr<std::vector<QuestData>>;

}  // namespace PuzzleGame::Gameplay
