#pragma once
#include "spawning/DifficultyTuning.h"

class GameConfig;

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The dealing and level-raising values as the game configuration holds them right now (remote
// configuration may change them while the game runs).
DifficultyTuning DifficultyTuningFrom(const GameConfig& config);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
