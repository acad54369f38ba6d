/*
 * Copies the difficulty thresholds, rates and offset steps from the configuration into one plain
 * value, field by field.
 */
#include "classic/ClassicTuning.h"

#include "persistence/GameConfig.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The result is a snapshot: a caller that wants to follow later configuration changes must call
// again. A field added to the struct needs its own line here, or it will not follow the
// configuration.
DifficultyTuning DifficultyTuningFrom(const GameConfig& config) {
    DifficultyTuning tuning;
    tuning.DLevelScoreRateThreshold = config.DLevelScoreRateThreshold();
    tuning.DLevelWaveRateThreshold = config.DLevelWaveRateThreshold();
    tuning.DLevelScoreThreshold = config.DLevelScoreThreshold();
    tuning.DLevelWaveThreshold = config.DLevelWaveThreshold();
    tuning.CLevelScoreRateThreshold = config.CLevelScoreRateThreshold();
    tuning.CLevelWaveRateThreshold = config.CLevelWaveRateThreshold();
    tuning.CLevelScoreThreshold = config.CLevelScoreThreshold();
    tuning.CLevelWaveThreshold = config.CLevelWaveThreshold();
    tuning.CLevelContinuousRate = config.CLevelContinuousRate();
    tuning.CLevelScoreRateOffsetStep = config.CLevelScoreRateOffsetStep();
    tuning.DLevelScoreRateOffsetStep = config.DLevelScoreRateOffsetStep();
    return tuning;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
