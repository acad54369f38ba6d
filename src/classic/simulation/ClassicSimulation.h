#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "classic/simulation/BotPolicy.h"

namespace Engine {
class World;
}

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// How a simulated game ended.
enum class GameEndCause {
    NoFitAfterDeal,  // a wave was just dealt and none of its figures fits
    NoFitMidWave,    // the figures left from a wave no longer fit
    DropLimit,       // the game reached the simulation's limit of drops
};
inline constexpr int kGameEndCauseCount = 3;
const char* ToString(GameEndCause cause);

struct SimulationResult;

struct SimulationOptions {
    int games = 100;
    std::string policy = "random";
    SearchOptions search;       // for the "search" policy
    std::uint64_t botSeed = 1;  // the bot's own generator; the game uses the engine's
    bool persist = true;        // write the game to the preference store after every move
    long maxDropsPerGame = 1'000'000;
    // Told after every game: the games played so far and the result as it stands.
    std::function<void(int gamesDone, const SimulationResult& sofar)> gameDone;
    // Asked after every game: true ends the run there, with the games played so far.
    std::function<bool()> stopRequested;
};

struct SimulatedGame {
    int score = 0;
    int waves = 0;
    long drops = 0;
    GameEndCause cause = GameEndCause::NoFitMidWave;
};

struct SimulationResult {
    std::vector<SimulatedGame> games;
    long drops = 0;         // accepted drops after the tutorial
    long refusedDrops = 0;  // moves the game did not take (a bot fault)
    int tutorialDrops = 0;
    double seconds = 0;                         // wall time of the games, tutorial excluded
    std::array<long, 5> figuresByLogicLevel{};  // dealt figures by the level whose rule chose them
};

// A bot plays classic games through the real game: the classic game template (without its
// visual effects) in a scene of its own, the figures moved with pointer presses, drags and
// releases, the frames run by the given world. The first game starts with the tutorial, which the
// bot plays as shown; the statistics count what follows. A finished game is ended the way the
// in-game flow ends it (high-score tries counted, the state reset) and the scene is loaded again
// for the next.
class ClassicSimulation {
public:
    static constexpr const char* kSceneName = "Simulated Game";

    explicit ClassicSimulation(Engine::World& world);

    // False, with `error`, for an unknown policy.
    bool Run(const SimulationOptions& options, SimulationResult& result, std::string& error);

private:
    Engine::World& world_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
