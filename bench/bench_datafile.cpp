// Figures for the adventure data files: writing and reading a level with the editor's full
// 100 x 100 grid, the largest file the game reads, and the cached lookup the screens repeat.
#include <benchmark/benchmark.h>

#include "adventure/data/DataFileController.h"
#include "adventure/data/MapDataController.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace {

using namespace PuzzleGame;

LevelData FullGridLevel() {
    LevelData level;
    level.name = "Bench";
    level.width = 8;
    level.height = 8;
    level.mapData.assign(100, std::vector<int>(100, 0));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            level.mapData[y][x] = (x + y) % 13;
    }
    level.questData = {{2, 20}, {5, 15}};
    level.difficulty = 0.6f;
    return level;
}

void BM_SaveLevel(benchmark::State& state) {
    Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir folder;
    const LevelData level = FullGridLevel();
    for (auto _ : state)
        DataFileController::SaveFile(folder / "Bench_0.bin", level);
}
BENCHMARK(BM_SaveLevel);

void BM_LoadLevel(benchmark::State& state) {
    Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir folder;
    DataFileController::SaveFile(folder / "Bench_0.bin", FullGridLevel());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataFileController::LoadFile<LevelData>(folder / "Bench_0.bin"));
    }
}
BENCHMARK(BM_LoadLevel);

void BM_CachedLevelLookup(benchmark::State& state) {
    Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir assets;
    std::filesystem::create_directories(MapFiles::PackFolder(assets.Path()));
    std::filesystem::create_directories(MapFiles::LevelFolder(assets.Path()));
    DataFileController::SaveFile(MapFiles::PackFilePath(assets.Path(), "Bench"), PackData{});
    DataFileController::SaveFile(MapFiles::LevelFilePath(assets.Path(), "Bench_0"),
                                 FullGridLevel());
    MapDataCache cache(assets.Path());
    cache.GetPackDataFrom("Bench");
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.GetLevelDataFrom("Bench", 0));
}
BENCHMARK(BM_CachedLevelLookup);

}  // namespace
