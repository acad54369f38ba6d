/*
 * Boils a run of simulated games down to averages, shares and counts, then prints them as text or
 * JSON. Summarize does the statistics once, and ToText and ToJson only read the finished summary,
 * so both describe the same numbers and differ in rounding and layout. A run without games, dealt
 * figures or measured time gives zeros, because each such division is guarded.
 */
#include "classic/simulation/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include "spawning/LogicLevel.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// The order in which both outputs list the causes. If kGameEndCauseCount grows without a new entry
// here, the compiler fills the tail with the cause numbered 0 and reports no error.
constexpr GameEndCause kCauses[kGameEndCauseCount] = {
    GameEndCause::NoFitAfterDeal, GameEndCause::NoFitMidWave, GameEndCause::DropLimit};

// Sorts its own copy, so the caller's list keeps its order. For 10, 40, 20, 30 the sorted middle
// pair is 20 and 30, giving 25.
double Median(std::vector<int> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    // The cast comes before the addition, so two large scores are added as doubles and cannot
    // overflow an int.
    return (static_cast<double>(values[middle - 1]) + values[middle]) / 2;
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    // snprintf cuts off text that does not fit the buffer and still ends it with a null.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Rounded for printing, so the JSON does not carry binary noise.
double Rounded(double value, int decimals) {
    // With 3 decimals, 2.34567 becomes 2345.67, rounds to 2346 and returns as 2.346.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

SimulationSummary Summarize(const SimulationResult& result, const SimulationOptions& options,
                            std::uint64_t seed) {
    SimulationSummary summary;
    summary.policy = options.policy;
    // For other policies beam stays unset, which is how both outputs know to leave it out.
    if (options.policy == "search")
        summary.beam = options.search.beam;
    summary.seed = seed;
    summary.persist = options.persist;
    summary.games = static_cast<int>(result.games.size());
    summary.drops = result.drops;
    summary.dropsPerSecond =
        result.seconds > 0 ? static_cast<double>(result.drops) / result.seconds : 0;
    summary.tutorialDrops = result.tutorialDrops;
    std::vector<int> scores;
    long waves = 0;
    for (const SimulatedGame& game : result.games) {
        scores.push_back(game.score);
        waves += game.waves;
        // The cause's number is the array index, so the enum values must run from 0 to
        // kGameEndCauseCount - 1.
        ++summary.gameOverCauses[static_cast<int>(game.cause)];
    }
    if (!scores.empty()) {
        // The 0.0 start makes accumulate add in double; a plain 0 would add in int and could
        // overflow over many games.
        summary.meanScore =
            std::accumulate(scores.begin(), scores.end(), 0.0) / static_cast<double>(scores.size());
        summary.maxScore = *std::max_element(scores.begin(), scores.end());
        summary.meanWaves = static_cast<double>(waves) / static_cast<double>(scores.size());
    }
    // Has to follow the mean and maximum above, since the move gives the scores away.
    summary.medianScore = Median(std::move(scores));
    // 0L keeps this sum in long for the same reason.
    const long figures =
        std::accumulate(result.figuresByLogicLevel.begin(), result.figuresByLogicLevel.end(), 0L);
    for (std::size_t level = 0; level < summary.logicLevelShare.size(); ++level) {
        summary.logicLevelShare[level] =
            figures > 0 ? static_cast<double>(result.figuresByLogicLevel[level]) /
                              static_cast<double>(figures)
                        : 0;
    }
    return summary;
}

std::string ToText(const SimulationSummary& s) {
    std::string text;
    text += "games: " + std::to_string(s.games) + " (policy " + s.policy +
            (s.beam ? ", beam " + std::to_string(*s.beam) : "") + ", seed " +
            std::to_string(s.seed) + (s.persist ? ", saving after every move" : ", not saving") +
            ")\n";
    text += "drops: " + std::to_string(s.drops) + " (after " + std::to_string(s.tutorialDrops) +
            " tutorial drops)\n";
    text += "drops per second: " + Fixed(s.dropsPerSecond, 0) + "\n";
    text += "score: mean " + Fixed(s.meanScore, 1) + ", median " + Fixed(s.medianScore, 1) +
            ", max " + std::to_string(s.maxScore) + "\n";
    text += "mean waves: " + Fixed(s.meanWaves, 2) + "\n";
    text += "dealt figures by logic level:";
    for (int level = LevelO; level <= LevelD; ++level) {
        // Shares are fractions of 1, so 0.1234 prints as 12.34%.
        text += std::string(" ") + LogicLevelLetter(level) + " " +
                Fixed(100 * s.logicLevelShare[level], 2) + "%";
    }
    text += "\ngame-over causes:";
    for (GameEndCause cause : kCauses) {
        text += std::string(" ") + ToString(cause) + " " +
                std::to_string(s.gameOverCauses[static_cast<int>(cause)]);
    }
    return text + "\n";
}

Engine::Json ToJson(const SimulationSummary& s) {
    Engine::Json shares = Engine::Json::object();
    for (int level = LevelO; level <= LevelD; ++level)
        shares[LogicLevelLetter(level)] = Rounded(s.logicLevelShare[level], 6);
    Engine::Json causes = Engine::Json::object();
    for (GameEndCause cause : kCauses)
        causes[ToString(cause)] = s.gameOverCauses[static_cast<int>(cause)];
    // The median goes in unrounded: it is a whole or half number, which a double holds exactly at
    // this size. The shares and causes are moved in and must not be read afterwards.
    Engine::Json json{{"games", s.games},
                      {"drops", s.drops},
                      {"drops_per_second", Rounded(s.dropsPerSecond, 1)},
                      {"mean_score", Rounded(s.meanScore, 3)},
                      {"median_score", s.medianScore},
                      {"max_score", s.maxScore},
                      {"mean_waves", Rounded(s.meanWaves, 3)},
                      {"logic_level_share", std::move(shares)},
                      {"game_over_causes", std::move(causes)},
                      {"tutorial_drops", s.tutorialDrops},
                      {"policy", s.policy},
                      {"seed", s.seed},
                      {"save", s.persist}};
    // Readers of the JSON must treat this key as optional.
    if (s.beam)
        json["beam"] = *s.beam;
    return json;
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
