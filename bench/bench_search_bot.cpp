// The search bot against the greedy bot, and what its moves cost.
//
// BM_SearchMove is one choice with a whole tray of three figures left (the dearest move of a
// tray: the two after it search fewer figures) on boards a quarter to three quarters full, for
// each beam width; 0 searches every position. BM_ClassicStrength runs `viredodeza simulate
// --games 200 --seed 1 --no-save` with each policy in a child process and prints the mean score
// of the same 200 seeded games and the drops a second they played at. BM_AdventureStrength runs
// `viredodeza levels report` over the shipped packs with each policy (20 games per level, seed 1)
// and prints each pack's mean clear rate over its levels. There are no targets; the figures are
// the ones docs/content.md quotes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "classic/simulation/SearchPolicy.h"
#include "core/FiguresViredOdeza.h"
#include "core/board/TurnedShapes.h"
#include "platform/Json.h"
#include "platform/Paths.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using namespace PuzzleGame::Gameplay;
using namespace PuzzleGame::Gameplay::PuzzleViredOdeza;

constexpr const char* kPolicies[] = {"greedy", "search"};

std::vector<TableView> SampleTables(int count) {
    std::mt19937_64 random(29);
    std::vector<TableView> tables;
    for (int i = 0; i < count; ++i) {
        // One, two or three words ANDed or ORed: boards 25 % to 75 % full.
        BoardBits board = random();
        if (i % 3 == 0)
            board &= random();
        if (i % 3 == 2)
            board |= random();
        TableView table{board & ~GetCompleteLines(board).cells, {}};
        for (int slot = 0; slot < 3; ++slot) {
            const TurnedShape& turned =
                GetTurnedShape({static_cast<int>(random() % FiguresViredOdeza::RawFigureCount),
                                static_cast<int>(random() % 4)});
            table.slots.push_back(
                ShapeFromCells({turned.cells.begin(), turned.cells.begin() + turned.brickCount}));
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

void BM_SearchMove(benchmark::State& state) {
    const std::vector<TableView> tables = SampleTables(256);
    SearchPolicy search(SearchOptions{static_cast<int>(state.range(0))});
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.Choose(tables[next]));
        next = (next + 1) % tables.size();
    }
}
BENCHMARK(BM_SearchMove)->Arg(8)->Arg(32)->Arg(64)->Arg(256)->Arg(0)->Unit(benchmark::kMicrosecond);

// The JSON a `viredodeza` command prints; none when it failed or printed something else.
std::optional<Engine::Json> RunForJson(std::vector<std::string> arguments) {
    TestSupport::TempDir dir;
    const std::filesystem::path output = dir / "out.json";
    arguments.insert(arguments.begin(), VIREDODEZA_BINARY);
    arguments.insert(arguments.end(), {"--json", "--data-dir", (dir / "data").string()});
    if (TestSupport::ExitCodeOf(TestSupport::SpawnWithoutDisplay(arguments, output)) != 0)
        return std::nullopt;
    return Engine::ParseJson(Engine::ReadFileText(output).value_or(""));
}

void BM_ClassicStrength(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* policy : kPolicies) {
            const std::optional<Engine::Json> run = RunForJson(
                {"simulate", "--games", "200", "--seed", "1", "--no-save", "--policy", policy});
            if (!run) {
                state.SkipWithError(
                    (std::string("simulate --policy ") + policy + " failed").c_str());
                return;
            }
            state.counters[std::string(policy) + "_mean_score"] =
                (*run)["mean_score"].get<double>();
            state.counters[std::string(policy) + "_drops_per_s"] =
                (*run)["drops_per_second"].get<double>();
        }
        state.counters["search_vs_greedy"] =
            state.counters["search_mean_score"] / state.counters["greedy_mean_score"];
    }
}
BENCHMARK(BM_ClassicStrength)->Unit(benchmark::kSecond)->Iterations(1);

void BM_AdventureStrength(benchmark::State& state) {
    std::map<std::string, std::map<std::string, double>> clearRates;  // pack, policy
    std::vector<std::string> packs;
    for (auto _ : state) {
        for (const char* policy : kPolicies) {
            const std::optional<Engine::Json> report =
                RunForJson({"levels", "report", VIREDODEZA_ASSETS_DIR, "--games", "20", "--seed",
                            "1", "--policy", policy});
            if (!report) {
                state.SkipWithError(
                    (std::string("levels report --policy ") + policy + " failed").c_str());
                return;
            }
            double all = 0;
            int levels = 0;
            for (const Engine::Json& pack : (*report)["packs"]) {
                const std::string key = pack["pack"].get<std::string>();
                if (clearRates.count(key) == 0)
                    packs.push_back(key);
                double sum = 0;
                for (const Engine::Json& level : pack["levels"])
                    sum += level["clearRate"].get<double>();
                clearRates[key][policy] = sum / static_cast<double>(pack["levels"].size());
                all += sum;
                levels += static_cast<int>(pack["levels"].size());
            }
            state.counters[std::string(policy) + "_clear_rate"] = all / levels;
        }
    }
    std::printf("%-12s %8s %8s\n", "pack", "greedy", "search");
    for (const std::string& pack : packs) {
        std::printf("%-12s %7.1f%% %7.1f%%\n", pack.c_str(), 100 * clearRates[pack]["greedy"],
                    100 * clearRates[pack]["search"]);
    }
}
BENCHMARK(BM_AdventureStrength)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
