#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "classic/simulation/ClassicSimulation.h"
#include "platform/Json.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The figures of a simulation run.
struct SimulationSummary {
    std::string policy;
    std::optional<int> beam;  // the search bot's
    std::uint64_t seed = 0;
    bool persist = true;
    int games = 0;
    long drops = 0;
    double dropsPerSecond = 0;
    double meanScore = 0;
    double medianScore = 0;  // the mean of the two middle scores for an even count
    int maxScore = 0;
    double meanWaves = 0;
    std::array<double, 5> logicLevelShare{};  // O .. D, of all dealt figures
    std::array<int, kGameEndCauseCount> gameOverCauses{};
    int tutorialDrops = 0;
};

SimulationSummary Summarize(const SimulationResult& result, const SimulationOptions& options,
                            std::uint64_t seed);

// A few lines for people.
std::string ToText(const SimulationSummary& summary);
// One object: games, drops, drops_per_second, mean_score, median_score, max_score,
// mean_waves, logic_level_share {O..D}, game_over_causes {...}, and the run's settings (with
// "beam" for the search bot).
Engine::Json ToJson(const SimulationSummary& summary);

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
