#pragma once
#include <string>
#include <vector>

#include "adventure/simulation/LevelSimulation.h"
#include "platform/Json.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The levels of one pack in level order, as the bot played them.
struct PackPlayResult {
    std::string pack;
    std::vector<LevelPlayResult> levels;

    // Whether the pack gets harder on the whole: the last third of its levels is cleared less
    // often than the first third, or as often but with more drops. A pack of fewer than three
    // levels has no thirds and counts as rising.
    bool DifficultyRises() const;
};

// What a designer must fix before shipping: a level the bot never cleared (in its games and
// the options' tries to clear), a pack that does not get harder. One line each; empty when
// there is nothing.
std::vector<std::string> ContentProblems(const std::vector<PackPlayResult>& packs,
                                         const LevelPlayOptions& options);

// A table per pack: level, hard mark, difficulty, maxHiddenCount, clear rate, mean drops to
// clear, mean remaining rate at failure.
std::string ToText(const std::vector<PackPlayResult>& packs, const LevelPlayOptions& options);
// {"games", "policy", "packs": [{"pack", "difficultyRises", "levels": [{"level",
// "isHardMode", "difficulty", "maxHiddenCount", "clearRate", "meanDropsToClear",
// "meanRemainRateAtFailure", "everCleared"}]}]}, and "beam" for the search bot; a mean with
// nothing to average is null.
Engine::Json ToJson(const std::vector<PackPlayResult>& packs, const LevelPlayOptions& options);
// One small chart per pack, stacked: the clear rate of each level along the pack as a line,
// hard levels marked, a 0 to 100 % scale. `skilled`, when given, is the same packs as the search
// bot played them: a second line, so a level shows how a casual and a skilled player meet it.
std::string ClearRateSvg(const std::vector<PackPlayResult>& packs, const LevelPlayOptions& options,
                         const std::vector<PackPlayResult>& skilled = {});

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
