#pragma once
#include <string>
#include <vector>

#include "platform/Json.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// One classic snapshot: the wave and line counters and the tray as it was saved.
struct SaveViredOdeza {
    int waveCount = 0;
    int bestWaveCount = 0;
    int removedLine = 0;
    int reviveCount = 0;
    std::vector<int> figures;
    std::vector<float> figureRotations;
    std::vector<int> figureIndexes;

    Engine::Json ToJson() const;
    // False, with the offending key in `error`, when a field has the wrong type.
    static bool FromJson(const Engine::Json& json, SaveViredOdeza& out, std::string& error);
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
