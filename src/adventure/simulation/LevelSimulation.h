#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "classic/simulation/BotPolicy.h"

namespace Engine {
class World;
}

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// What a bot made of one level in a number of attempts.
struct LevelPlayResult {
    std::string pack;
    int level = 0;
    bool isHardMode = false;
    float difficulty = 0.0f;
    int maxHiddenCount = 0;
    int games = 0;
    int clears = 0;
    long dropsToClear = 0;           // summed over the cleared attempts
    double remainRateAtFailure = 0;  // summed over the failed attempts
    // Set when the games above never cleared: the attempt, counted from 1 after them, that
    // first did within the options' triesToClear; 0 when none did. Outside every rate.
    int laterClearAt = 0;

    bool EverCleared() const { return clears > 0 || laterClearAt > 0; }

    double ClearRate() const { return games > 0 ? static_cast<double>(clears) / games : 0.0; }
    // None (NaN) when no attempt cleared, or none failed.
    double MeanDropsToClear() const;
    double MeanRemainRateAtFailure() const;
};

struct LevelPlayOptions {
    int games = 20;
    std::string policy = "greedy";
    SearchOptions search;  // for the "search" policy
    std::uint64_t botSeed = 1;
    // Write the game to the preference store after every move; off, its state is kept in memory
    // only, as a run in a scratch folder that nobody reads afterwards needs.
    bool persist = true;
    // An attempt that neither clears nor runs out of room is given up after this many drops and
    // counts as failed; the shipped levels end far sooner.
    long maxDropsPerGame = 2000;
    // A level none of the games cleared is tried on, up to this many attempts in all, until
    // one clears: whether a level can be cleared at all, without paying for as many games at
    // every level.
    int triesToClear = 0;
    // Asked before every attempt: true ends the play there, as a failure that says
    // "interrupted".
    std::function<bool()> stopRequested;
};

// A bot plays adventure levels through the real adventure controller: the adventure template
// (without its visual effects) in a scene of its own, each attempt a fresh start of the level
// as the progress record names it, the figures moved with pointer presses, drags and releases.
// The pack and level files are read from the asset folder the process uses.
class LevelSimulation {
public:
    static constexpr const char* kSceneName = "Simulated Level";

    explicit LevelSimulation(Engine::World& world);

    // Plays `options.games` attempts at the level; false, with `error`, for an unknown policy, a
    // level that cannot be loaded, or a move the game refused although it fits.
    bool Play(const std::string& pack, int level, const LevelPlayOptions& options,
              LevelPlayResult& result, std::string& error);

private:
    Engine::World& world_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
