// How fast the bot's runs are, as a designer or a maintainer starts them: the program itself in a
// child process, on the shipped assets, in a scratch folder of its own. `simulate --no-save`
// reports its own drops a second (the games after the tutorial, each game's start included); target
// 500,000 for each policy. `levels report` plays every level of the shipped packs 20 times, as
// scripts/test does without --tries-to-clear, and is timed whole, from the fork to the exit (the
// program's start and the report's printing included); target 5,000 games a second. Its argument
// is the number of processes that play the levels (--jobs): one, and four as a designer's machine
// runs it by default.
//
// BM_ModelGame plays the same kind of game on the model of a game alone, with no scene: the
// greedy bot's choice on the board's bits, the model's pure Drop, a wave from the dealer at level
// B whenever the tray is empty, until no figure fits. Its games are not simulate's (no
// controller: no logic-level steps, coins, lesson or record), but it prices what is left of a
// drop once the bricks are skipped: the bot, the rules and the dealer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "classic/simulation/BotPolicy.h"
#include "core/board/PlacementTests.h"
#include "core/model/Drop.h"
#include "persistence/CommonValue.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "spawning/FigureSpawner.h"
#include "spawning/LogicLevel.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using namespace PuzzleGame::Gameplay;
using namespace PuzzleGame::Gameplay::PuzzleViredOdeza;

constexpr double kTargetDropsPerSecond = 500'000;
constexpr double kTargetGamesPerSecond = 5'000;
constexpr int kReportGamesPerLevel = 20;

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    nlohmann::json printed;
};

// The program with `arguments` and --json, its standard output read as one JSON object.
ChildRun RunProgram(std::vector<std::string> arguments) {
    TestSupport::TempDir folder;
    const std::filesystem::path output = folder.Path() / "output.json";
    arguments.insert(arguments.begin(), VIREDODEZA_BINARY);
    arguments.emplace_back("--json");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = TestSupport::SpawnWithoutDisplay(arguments, output);
    ChildRun run;
    run.ok = child > 0 && TestSupport::ExitCodeOf(child) == 0;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ifstream file(output);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // The child's errors go to the same file: a failed run prints no JSON to read.
    run.printed = nlohmann::json::parse(text, nullptr, false);
    run.ok = run.ok && run.printed.is_object();
    return run;
}

void BM_SimulateNoSave(benchmark::State& state, const char* policy) {
    for (auto _ : state) {
        const ChildRun run = RunProgram(
            {"simulate", "--games", "3000", "--policy", policy, "--no-save", "--seed", "7"});
        if (!run.ok) {
            state.SkipWithError("simulate failed");
            return;
        }
        state.counters["drops"] = run.printed["drops"].get<double>();
        state.counters["drops_per_s"] = run.printed["drops_per_second"].get<double>();
        state.counters["target_drops_per_s"] = kTargetDropsPerSecond;
    }
}
BENCHMARK_CAPTURE(BM_SimulateNoSave, random, "random")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_SimulateNoSave, greedy, "greedy")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_LevelsReport(benchmark::State& state) {
    for (auto _ : state) {
        const ChildRun run = RunProgram({"levels", "report", VIREDODEZA_ASSETS_DIR, "--games",
                                         std::to_string(kReportGamesPerLevel), "--policy", "greedy",
                                         "--jobs", std::to_string(state.range(0))});
        if (!run.ok) {
            state.SkipWithError("levels report failed");
            return;
        }
        double levels = 0;
        for (const nlohmann::json& pack : run.printed["packs"])
            levels += static_cast<double>(pack["levels"].size());
        const double games = levels * kReportGamesPerLevel;
        state.counters["games"] = games;
        state.counters["games_per_s"] = games / run.seconds;
        state.counters["target_games_per_s"] = kTargetGamesPerSecond;
    }
}
BENCHMARK(BM_LevelsReport)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

void DealWave(FigureSpawner& spawner, GameModel& model) {
    DealRequest request;
    request.board = model.occupancy;
    request.logicLevel = LevelB;
    request.colorCount = 13;
    request.waveCount = model.waveCount++;
    spawner.ClearFiguresCount();
    const WaveDeal deal = spawner.SpawnNewFiguresWithRule(request);
    for (int slot = 0; slot < GameModel::kTraySlots; ++slot) {
        const DealtFigure& figure = deal.figures[slot];
        model.SetSlot(slot, figure.rawIndex, figure.rotation, figure.brickNumber);
    }
}

void BM_ModelGame(benchmark::State& state) {
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    Engine::Random::SeedProcess(7);
    const MaskPlacementTests tests;
    FigureSpawner spawner(tests, DifficultyTuning{});
    GreedyPolicy policy;
    const DropRules rules{ScoringMode::Classic, false, CommonValue::LIFE_COMBO,
                          CommonValue::SCORE_SWIPE};
    long drops = 0;
    for (auto _ : state) {
        GameModel model;
        for (bool over = false; !over;) {
            if (model.TrayEmpty())
                DealWave(spawner, model);
            const std::optional<Placement> move = policy.Choose(ReadTable(model));
            if (!move)
                break;
            const DropOutcome outcome = Drop(model, move->slot, move->origin, rules);
            if (!outcome.accepted) {
                state.SkipWithError("the model refused a fitting move");
                break;
            }
            model = outcome.after;
            over = outcome.gameOver;
            ++drops;
        }
    }
    Engine::Debug::SetEchoToStderr(echo);
    state.SetItemsProcessed(drops);
    state.counters["drops_per_game"] =
        static_cast<double>(drops) / static_cast<double>(state.iterations());
    state.counters["target_drops_per_s"] = kTargetDropsPerSecond;
}
BENCHMARK(BM_ModelGame)->Unit(benchmark::kMicrosecond);

}  // namespace
