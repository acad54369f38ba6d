/*
 * Plays a batch of classic games with a bot and prints their statistics. The parsed options fill a
 * SimulationOptions, BotRunSetting prepares the folder and store, and ClassicSimulation plays the
 * games in a world on the virtual clock, calling back after each one so that the progress line can
 * be redrawn. The world is gone before the result is summarized. Statistics go to standard output,
 * while progress, log and errors go to standard error, so the output can be piped.
 */
#include "app/SimulateCommand.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <limits>
#include <random>

#include "app/BotOptions.h"
#include "app/HeadlessRun.h"
#include "app/Interruption.h"
#include "app/SimulationProgress.h"
#include "classic/simulation/ClassicSimulation.h"
#include "classic/simulation/SimulationReport.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace App {
namespace {

namespace Classic = PuzzleGame::Gameplay::PuzzleViredOdeza;

constexpr int kDone = 0;
constexpr int kProblem = 1;

// Returns the status after printing, so a caller can report and leave in one statement.
int Problem(const std::string& message) {
    std::cerr << "viredodeza simulate: " << message << '\n';
    return kProblem;
}

}  // namespace

int RunSimulateCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    CLI::App cli{
        "A bot plays headless classic games and prints statistics. The games are played in a "
        "scratch folder that is removed afterwards: the player's saved game is never touched "
        "unless --data-dir names its folder. A run longer than a second shows its progress on "
        "standard error when that is a terminal.",
        "viredodeza simulate"};
    options.AddTo(cli);
    options.AddNowTo(cli);
    Classic::SimulationOptions simulation;
    bool json = false;
    bool noSave = false;
    bool log = false;
    cli.add_option("--games", simulation.games, "games to play")
        ->capture_default_str()
        ->check(AtLeast(1));
    AddBotOptions(cli, simulation.policy, simulation.search);
    cli.add_option("--max-drops", simulation.maxDropsPerGame, "end a game after this many drops")
        ->check(WholeNumber(1, std::numeric_limits<long>::max()));
    cli.add_flag("--json", json, "print one JSON object");
    cli.add_flag("--no-save", noSave, "never write the game to the preference store");
    cli.add_flag("--log", log, "show the game's debug log on standard error while it plays");
    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments))
        return *exit;
    simulation.persist = !noSave;
    // A seed drawn here is stored back in the options, so the setup, the bot and the summary all
    // work with the same number, and the summary can name the seed of a run that was given none.
    if (!options.seed)
        options.seed = std::random_device{}();
    simulation.botSeed = *options.seed;

    // Made before the scratch folder, so that no interrupt finds the folder without it.
    const InterruptionGuard interruption;
    // A function to poll rather than a flag to copy, so the simulation can see an interrupt that
    // arrives while it plays.
    simulation.stopRequested = &InterruptionGuard::Requested;
    BotRunSetting setting;
    std::string error;
    // The setting is declared after the guard and so is destroyed before it, which keeps the guard
    // in force during its cleanup. OpenStore runs only if Prepare succeeded, and error tells which
    // step failed.
    if (!setting.Prepare(options, error) || !setting.OpenStore(error))
        return Problem(error);

    Classic::SimulationResult result;
    // The flag and the result live outside the block because they are read after the world has
    // been destroyed.
    bool ran = false;
    {
        Engine::World world(Engine::Clock::Source::Virtual, kSimulationFramesPerSecond);
        Classic::ClassicSimulation simulator(world);
        // The call returns the previous setting, which is put back after the run whether it
        // succeeded or not.
        const bool echo = Engine::Debug::SetEchoToStderr(log);
        // The log's lines would tear the bar apart.
        SimulationProgress progress(simulation.games, std::cerr, !log && isatty(STDERR_FILENO));
        // Real time has to come from here, since the world's own clock is virtual; a steady clock
        // also ignores changes to the system time.
        const auto begun = std::chrono::steady_clock::now();
        // Captures the progress and the start time by reference, and both end with this block, so
        // the callback may be called only during Run.
        simulation.gameDone = [&](int gamesDone, const Classic::SimulationResult& sofar) {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begun;
            progress.GameDone(gamesDone, sofar.drops, elapsed.count());
        };
        ran = simulator.Run(simulation, result, error);
        // Clears the line before any error or result is printed, so neither lands behind a
        // half-drawn bar.
        progress.Finish();
        Engine::Debug::SetEchoToStderr(echo);
    }
    if (!ran)
        return Problem(error);

    const Classic::SimulationSummary summary =
        Classic::Summarize(result, simulation, *options.seed);
    if (json) {
        std::cout << Engine::ToJsonText(Classic::ToJson(summary)) << '\n';
    } else {
        std::cout << Classic::ToText(summary);
    }
    // Comes after the printing on purpose: an interrupted run still gives the statistics of the
    // games it has, then says for example "40 of 150 games" and ends with a status of its own.
    if (InterruptionGuard::Requested()) {
        std::cerr << "viredodeza simulate: interrupted after " << result.games.size() << " of "
                  << simulation.games << " games\n";
        return kInterruptedExit;
    }
    return kDone;
}

}  // namespace App
