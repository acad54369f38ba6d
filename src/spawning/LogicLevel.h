#pragma once
#include <string>

#include "spawning/DifficultyTuning.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// Figure-choice levels: O single cells, A any fitting shape, B line completers, C any fitting
// shape of the wider set, D a shape that fits nowhere.
enum LogicLevel : int { LevelO = 0, LevelA = 1, LevelB = 2, LevelC = 3, LevelD = 4 };

inline constexpr int MAX_LEVEL_LOGIC = LevelD;

// "O" .. "D"; "?" for a level outside the range.
const char* LogicLevelLetter(int level);

// What the level check reads from the game state.
struct LogicLevelProgress {
    int logicLevel = LevelB;
    int score = 0;
    int topScore = 0;
    int waveCount = 0;
    int bestWaveCount = 0;
    int bestCombo = 0;
    int highScoreTryCount = 0;
    bool isFirstStage = false;
};

// The level after the check, and the debug line it writes (empty when it writes none).
struct LogicLevelDecision {
    int logicLevel = LevelB;
    std::string logLine;
};

// CheckLogicLevel: raises the level to C or D as the score and wave count near the player's
// records; never lowers it.
LogicLevelDecision CheckLogicLevel(const LogicLevelProgress& progress,
                                   const DifficultyTuning& tuning);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
