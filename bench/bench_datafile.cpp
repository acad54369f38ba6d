// Figures for the adventure data files with a typical level: the editor stores its whole
// 100 x 100 working grid around an 8 x 8 board, so every level file is about this large.
// Encrypt and Decrypt run in memory (record to ciphertext and back); Save and Load add the
// file; the cached lookup is what the screens repeat.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "adventure/data/AesEcbCipher.h"
#include "adventure/data/DataFileController.h"
#include "adventure/data/MapDataController.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace {

using namespace PuzzleGame;

// Builds the grid as mapData[y][x] with only the corner from (0, 0) to (7, 7) filled. The values
// (x + y) % 13 stay within 0 to 12: cell (5, 7) gives 12, (6, 7) wraps to 0 and (7, 7) gives 1.
LevelData TypicalLevel() {
    LevelData level;
    level.name = "Bench";
    level.width = 8;
    level.height = 8;
    // All the rows must exist before the loops below index into them.
    level.mapData.assign(100, std::vector<int>(100, 0));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            level.mapData[y][x] = (x + y) % 13;
    }
    level.maxHiddenCount = 2;
    level.questData = {{2, 20}, {5, 15}};
    level.difficulty = 0.6f;
    return level;
}

// Serialises to JSON text before encrypting, so a benchmark that calls this times both steps.
std::string Ciphertext(const LevelData& level) {
    return AesEcbCipher::Encrypt(DataEncryption::KeyBytes(), Engine::ToJsonText(ToJson(level)));
}

// Call it after the timing loop, when state.iterations() is the number of rounds run.
// SetBytesProcessed takes the total for the run, hence the size of one file times the iterations.
void CountFileBytes(benchmark::State& state, std::size_t fileBytes) {
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
}

void BM_EncryptLevel(benchmark::State& state) {
    const LevelData level = TypicalLevel();
    for (auto _ : state)
        benchmark::DoNotOptimize(Ciphertext(level));
    // Encrypts once more outside the timed loop, only to learn the size.
    CountFileBytes(state, Ciphertext(level).size());
}
BENCHMARK(BM_EncryptLevel);

void BM_DecryptLevel(benchmark::State& state) {
    const std::string ciphertext = Ciphertext(TypicalLevel());
    for (auto _ : state) {
        // A new level each round makes FromJson fill an empty object instead of reusing rows from
        // the round before; its construction and destruction are timed too.
        LevelData level;
        FromJson(DataEncryption::DecryptDocument(ciphertext, DataEncryption::KeyBytes()), level);
        benchmark::DoNotOptimize(level);
    }
    CountFileBytes(state, ciphertext.size());
}
BENCHMARK(BM_DecryptLevel);

void BM_SaveLevel(benchmark::State& state) {
    Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir folder;
    const LevelData level = TypicalLevel();
    // Each round writes to the same path, so only the first one finds no file there.
    for (auto _ : state)
        DataFileController::SaveFile(folder / "Bench_0.bin", level);
    CountFileBytes(state, std::filesystem::file_size(folder / "Bench_0.bin"));
}
BENCHMARK(BM_SaveLevel);

void BM_LoadLevel(benchmark::State& state) {
    Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir folder;
    // Written before the loop, so that only loading is timed.
    DataFileController::SaveFile(folder / "Bench_0.bin", TypicalLevel());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataFileController::LoadFile<LevelData>(folder / "Bench_0.bin"));
    }
    CountFileBytes(state, std::filesystem::file_size(folder / "Bench_0.bin"));
}
BENCHMARK(BM_LoadLevel);

void BM_CachedLevelLookup(benchmark::State& state) {
    Engine::Debug::SetEchoToStderr(false);
    TestSupport::TempDir assets;
    std::filesystem::create_directories(MapFiles::PackFolder(assets.Path()));
    std::filesystem::create_directories(MapFiles::LevelFolder(assets.Path()));
    DataFileController::SaveFile(MapFiles::PackFilePath(assets.Path(), "Bench"), PackData{});
    // The name joins the pack's name and the index that the lookup below passes separately:
    // "Bench" and 0.
    DataFileController::SaveFile(MapFiles::LevelFilePath(assets.Path(), "Bench_0"), TypicalLevel());
    MapDataCache cache(assets.Path());
    // Asks for the pack ahead of the loop, which keeps its first lookup out of the timing.
    cache.GetPackDataFrom("Bench");
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.GetLevelDataFrom("Bench", 0));
}
BENCHMARK(BM_CachedLevelLookup);

}  // namespace
