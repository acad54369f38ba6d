// A seeded deal is reproducible: the dealer draws its random numbers in a fixed order and number,
// and answers the same whichever placement tests it runs on.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "SpawnerFixture.h"
#include "core/reference/LiteralPlacementTests.h"
#include "core/reference/RandomBoards.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

bool SameDeal(const WaveDeal& a, const WaveDeal& b) {
    if (a.figures.size() != b.figures.size() || a.logLine != b.logLine)
        return false;
    for (std::size_t i = 0; i < a.figures.size(); ++i) {
        const DealtFigure& x = a.figures[i];
        const DealtFigure& y = b.figures[i];
        if (x.rawIndex != y.rawIndex || x.rotation != y.rotation ||
            x.brickNumber != y.brickNumber || x.logicLevel != y.logicLevel) {
            return false;
        }
    }
    return true;
}

// Wave `wave` of a run, on `board`: the level goes round O to D, every eleventh wave a revive;
// a normal wave forgets the shapes of the one before.
WaveDeal DealWave(FigureSpawner& spawner, int wave, BoardBits board) {
    DealRequest request;
    request.board = board;
    request.logicLevel = wave % 5;
    request.specificLevel = wave % 11 == 10 ? 0 : -1;
    request.colorCount = 13;
    request.waveCount = wave;
    if (request.specificLevel == -1)
        spawner.ClearFiguresCount();
    return spawner.SpawnNewFiguresWithRule(request);
}

// A run of waves on changing boards at every level, as a game would ask for them.
std::vector<WaveDeal> DealRun(FigureSpawner& spawner, std::uint64_t seed) {
    Engine::Random::SeedProcess(seed);
    std::mt19937_64 boards(seed);
    std::vector<WaveDeal> deals;
    for (int wave = 0; wave < 40; ++wave) {
        deals.push_back(DealWave(spawner, wave,
                                 wave % 2 == 0 ? Reference::RandomBoard(boards)
                                               : Reference::NearlyFullLinesBoard(boards)));
    }
    return deals;
}

class DealReproducibility : public Testing::SpawnerFixture {};

TEST_F(DealReproducibility, TheSameSeedDealsTheSameWaves) {
    const std::vector<WaveDeal> first = DealRun(spawner_, 99);
    FigureSpawner fresh(tests_, DifficultyTuning{});
    const std::vector<WaveDeal> again = DealRun(fresh, 99);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(SameDeal(first[i], again[i])) << first[i].logLine;

    const std::vector<WaveDeal> other = DealRun(fresh, 100);
    int same = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        same += SameDeal(first[i], other[i]) ? 1 : 0;
    EXPECT_LT(same, 10);
}

TEST_F(DealReproducibility, TheMaskTestsDealExactlyWhatTheLiteralTestsDeal) {
    const Reference::LiteralPlacementTests literalTests;
    for (const std::uint64_t seed : {3u, 4u, 5u}) {
        FigureSpawner fast(tests_, DifficultyTuning{});
        FigureSpawner literal(literalTests, DifficultyTuning{});
        const std::vector<WaveDeal> fastDeals = DealRun(fast, seed);
        const std::vector<WaveDeal> literalDeals = DealRun(literal, seed);
        for (std::size_t i = 0; i < fastDeals.size(); ++i) {
            EXPECT_TRUE(SameDeal(fastDeals[i], literalDeals[i]))
                << "seed " << seed << ": " << fastDeals[i].logLine << " vs "
                << literalDeals[i].logLine;
        }
    }
}

// A digest of 1,600 deals on every kind of board at every level: each figure, brick number and
// log line, and where both random streams end. Recorded from the dealer when it still tried
// every candidate in every rotation one by one; a change that deals or draws anything
// differently (a skipped search taking one number too few, say) changes it.
TEST_F(DealReproducibility, TheDealsAreTheOnesTheDealerHasAlwaysDealt) {
    std::uint64_t digest = 1469598103934665603ull;  // FNV-1a
    const auto mix = [&](std::uint64_t value) { digest = (digest ^ value) * 1099511628211ull; };
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        FigureSpawner spawner(tests_, DifficultyTuning{});
        Engine::Random::SeedProcess(seed);
        std::mt19937_64 boards(seed);
        for (int wave = 0; wave < 400; ++wave) {
            const BoardBits board = wave % 3 == 0 ? Reference::RandomBoard(boards)
                                                  : Reference::NearlyFullLinesBoard(boards);
            // The empty board every seventh wave is where D's search finds nothing.
            const WaveDeal deal = DealWave(spawner, wave, wave % 7 == 0 ? 0 : board);
            for (const DealtFigure& figure : deal.figures) {
                mix(static_cast<std::uint64_t>(figure.rawIndex));
                mix(static_cast<std::uint64_t>(figure.rotation));
                mix(static_cast<std::uint64_t>(figure.brickNumber));
                mix(static_cast<std::uint64_t>(figure.logicLevel));
            }
            for (const char c : deal.logLine)
                mix(static_cast<unsigned char>(c));
        }
        mix(static_cast<std::uint64_t>(Engine::Random::Range(0, 1 << 30)));
        mix(Engine::Random::NewSystemSeed());
    }
    EXPECT_EQ(digest, 0xf3ec5571cf1de054ull);
}

// What a deal leaves of the two random streams: the engine generator (one value per float or
// integer drawn) and the stream of new generators (one seed per shuffle or rule call).
struct StreamPosition {
    int engineDraws;
    int newGenerators;
};

std::pair<int, std::uint32_t> NextOfBothStreams() {
    return {Engine::Random::Range(0, 1 << 30), Engine::Random::NewSystemSeed()};
}

std::pair<int, std::uint32_t> NextAfter(std::uint64_t seed, StreamPosition position) {
    Engine::Random::SeedProcess(seed);
    for (int i = 0; i < position.engineDraws; ++i)
        Engine::Random::Value();
    for (int i = 0; i < position.newGenerators; ++i)
        Engine::Random::NewSystemSeed();
    return NextOfBothStreams();
}

struct DrawCase {
    const char* name;
    int logicLevel;
    int specificLevel;
    StreamPosition expected;
};

class DealDraws : public Testing::SpawnerFixture, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DealDraws, TakeTheNumbersTheRulesDescribe) {
    const DrawCase& c = GetParam();
    spawner_.Tuning().CLevelContinuousRate = 1;  // no refusal to make the count depend on luck
    for (const std::uint64_t seed : {11u, 12u, 13u}) {
        Engine::Random::SeedProcess(seed);
        spawner_.ClearFiguresCount();
        spawner_.SpawnNewFiguresWithRule(Request(0, c.logicLevel, c.specificLevel));
        const auto afterDeal = NextOfBothStreams();
        EXPECT_EQ(afterDeal, NextAfter(seed, c.expected)) << "seed " << seed;
    }
}

// All on an empty board, where the first rotation of any shape fits. Per slot: a new generator
// for every rule call, a float for every weighted choice, a new generator for every rotation
// shuffle, an integer for the brick number of every trial figure, and a new generator for the
// colour deck; one more new generator shuffles the deal order first.
INSTANTIATE_TEST_SUITE_P(
    FigureSpawner, DealDraws,
    ::testing::Values(
        // O: a rule call, a choice and a rotation per slot; no trial figure.
        DrawCase{"ReviveAtO", LevelB, LevelO, {3 * 2, 1 + 3 * 2}},
        // B finds no target (a rule call that draws nothing else), then A for every slot.
        DrawCase{"NewGameAtB", LevelB, -1, {3 * 2, 1 + 1 + 3 * 3}},
        // C: the third figure's continuation choice adds one float.
        DrawCase{"WaveAtC", LevelC, -1, {3 * 2 + 1, 1 + 3 * 3}},
        // D tries all 16 candidates in all 4 rotations before stepping down to C, whose third
        // figure adds its continuation choice.
        DrawCase{
            "WaveAtDOnAnEmptyBoard", LevelD, -1, {16 * (1 + 4) + 3 * 2 + 1, 1 + (1 + 16) + 3 * 3}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
