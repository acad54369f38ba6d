#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/QuestData.h"
#include "platform/Json.h"

namespace PuzzleGame::Gameplay {

// One snapshot of a game state's per-move fields.
struct GameSave {
    std::int64_t initDateTicks = -1;
    int playTime = 0;
    int gameTryCount = 0;
    int highScoreTryCount = 0;
    QuestList quests;
    int score = 0;
    int comboLife = 0;
    int combo = 0;
    int bestCombo = 0;
    int logicLevel = 0;
    int tutorialLevel = 0;
    std::optional<std::vector<int>> field = std::vector<int>{};
    std::optional<std::vector<int>> nextBricks = std::vector<int>{};

    Engine::Json ToJson() const;
    // False, with the offending key in `error`, when a field has the wrong type.
    static bool FromJson(const Engine::Json& json, GameSave& out, std::string& error);
};

}  // namespace PuzzleGame::Gameplay
