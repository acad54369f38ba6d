#pragma once
#include <optional>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "core/state/QuestData.h"
#include "platform/Json.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// One adventure snapshot: the quests (the state's list itself, not a copy), the wave and revive
// counters and the tray with every brick's colour. The four zero counters keep the record's
// layout; nothing records them.
struct SaveViredOdeza_Adventure {
    QuestList quests;
    int waveCount = 0;
    int bestWaveCount = 0;
    int removedLine = 0;
    int currentPresetWeight = 0;
    int currentRuleWeight = 0;
    int reviveCount = 0;
    std::optional<std::vector<int>> figures = std::vector<int>{};
    std::optional<std::vector<float>> figureRotations = std::vector<float>{};
    std::optional<std::vector<int>> figureIndexes = std::vector<int>{};
    std::optional<std::vector<IndexData>> figureSubIndexes = std::vector<IndexData>{};

    Engine::Json ToJson() const;
    // False, with the offending key in `error`, when a field has the wrong type.
    static bool FromJson(const Engine::Json& json, SaveViredOdeza_Adventure& out,
                         std::string& error);
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
