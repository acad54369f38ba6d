#pragma once

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The tuning values the dealing rules read, named as the game configuration names them. The
// defaults are the remote-configuration defaults; the game fills them from its configuration.
struct DifficultyTuning {
    float DLevelScoreRateThreshold = 0.9f;
    float DLevelWaveRateThreshold = 0.9f;
    int DLevelScoreThreshold = 2500;
    int DLevelWaveThreshold = 30;
    float CLevelScoreRateThreshold = 0.8f;
    float CLevelWaveRateThreshold = 0.8f;
    int CLevelScoreThreshold = 2500;
    int CLevelWaveThreshold = 30;
    float CLevelContinuousRate = 0.85f;
    float CLevelScoreRateOffsetStep = 0.02f;
    float DLevelScoreRateOffsetStep = 0.02f;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
