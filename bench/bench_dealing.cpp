// One wave deal at each logic level, by the mask tests and by the literal tests on brick
// positions side by side, and level D on an empty board, where every shape fits everywhere, so
// D's search tries every candidate in every rotation before stepping down to C (the step by step
// worst case; the dealer now moves the random streams past such a search in one step, and
// mid-game boards, where searches end after a few candidates, cost about as much). Level O runs
// no placement test at all: it measures what the dealing procedure costs around the tests (its
// generators, shuffles, colour deck and log line), the same on both sides. The last pair asks
// the tests alone everything a deal may ask them, for every shape in every rotation.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/board/PlacementTests.h"
#include "core/reference/LiteralPlacementTests.h"
#include "core/reference/RandomBoards.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "spawning/FigureSpawner.h"
#include "spawning/LogicLevel.h"

namespace {

using namespace PuzzleGame::Gameplay;
using namespace PuzzleGame::Gameplay::PuzzleViredOdeza;

// Boards of a game in progress: sparse, with a few lines one short gap from complete, so level B
// has targets to aim at.
const std::vector<BoardBits>& MidGameBoards() {
    static const std::vector<BoardBits> boards = [] {
        std::mt19937_64 random(2024);
        std::vector<BoardBits> out;
        for (int i = 0; i < 256; ++i)
            out.push_back(Reference::NearlyFullLinesBoard(random));
        return out;
    }();
    return boards;
}

void DealWaves(benchmark::State& state, const IPlacementTests& tests, int level, bool emptyBoard) {
    Engine::Debug::SetEchoToStderr(false);
    Engine::Random::SeedProcess(1);
    FigureSpawner spawner(tests, DifficultyTuning{});
    const std::vector<BoardBits>& boards = MidGameBoards();
    DealRequest request;
    request.logicLevel = level;
    request.colorCount = 13;
    std::size_t next = 0;
    for (auto _ : state) {
        request.board = emptyBoard ? 0 : boards[next++ % boards.size()];
        spawner.ClearFiguresCount();
        benchmark::DoNotOptimize(spawner.SpawnNewFiguresWithRule(request));
    }
    state.SetItemsProcessed(state.iterations());
}

// Fits anywhere, for every shape and rotation, and completes each target line, asked for every
// shape at once.
void AskEveryShape(benchmark::State& state, const IPlacementTests& tests) {
    const std::vector<BoardBits>& boards = MidGameBoards();
    std::size_t next = 0;
    for (auto _ : state) {
        const BoardBits board = boards[next++ % boards.size()];
        TurnedShapeSet fits = tests.FittingShapes(board);
        benchmark::DoNotOptimize(fits);
        LineCompleters completers =
            tests.LineCompletingShapes(board, tests.GetFocusedAreaForCompleteLine(board));
        benchmark::DoNotOptimize(completers);
    }
    state.SetItemsProcessed(state.iterations());
}

const MaskPlacementTests kFast;
const Reference::LiteralPlacementTests kLiteral;

const bool kRegistered = [] {
    for (int level = LevelO; level <= LevelD; ++level) {
        const std::string letter = LogicLevelLetter(level);
        benchmark::RegisterBenchmark(
            ("Deal/" + letter + "/fast").c_str(),
            [level](benchmark::State& s) { DealWaves(s, kFast, level, false); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("Deal/" + letter + "/reference").c_str(),
            [level](benchmark::State& s) { DealWaves(s, kLiteral, level, false); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Deal/D-everything-fits/fast", [](benchmark::State& s) {
        DealWaves(s, kFast, LevelD, true);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Deal/D-everything-fits/reference", [](benchmark::State& s) {
        DealWaves(s, kLiteral, LevelD, true);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Tests/every-shape/fast", [](benchmark::State& s) {
        AskEveryShape(s, kFast);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Tests/every-shape/reference", [](benchmark::State& s) {
        AskEveryShape(s, kLiteral);
    })->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
