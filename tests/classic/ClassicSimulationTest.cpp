/*
 * Lets bots play whole classic games and checks what the simulation reports, what it leaves in the
 * preferences, and how its results are summed up. The tests that play games go through Run, which
 * opens an empty data folder, resets progress, timers and random numbers, plays, copies the stored
 * state into the fixture's fields and takes it all down again. Those services are global to the
 * process, so a run that skipped a reset could pick up what the one before it left. The summary
 * test needs no world: it feeds in a hand-made result whose figures can be worked out on paper.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "classic/simulation/ClassicSimulation.h"
#include "classic/simulation/SimulationReport.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "playkit/Timer.h"
#include "support/TempDir.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// Each run is a process of its own on a fresh data folder.
class ClassicSimulationTest : public ::testing::Test {
protected:
    // The call returns the setting it replaces, which TearDown puts back for the tests that follow
    // in the same binary.
    void SetUp() override { echo_ = Engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }

    // The checks in here are EXPECTs because gtest's ASSERT macros need a function that returns
    // void. A failed run therefore still returns its result, and callers check the number of games
    // themselves.
    SimulationResult Run(const SimulationOptions& options, std::uint64_t seed = 5) {
        TestSupport::TempDir dir;
        EXPECT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
        UserProgress::Reset();
        Timer::Reset();
        Engine::Random::SeedProcess(seed);
        SimulationResult result;
        {
            Engine::World world(Engine::Clock::Source::Virtual, 10);
            ClassicSimulation simulation(world);
            std::string error;
            EXPECT_TRUE(simulation.Run(options, result, error)) << error;
            // Read while the preferences are still open. A missing key gives the text "null", and
            // text that does not parse gives a default Json, so in both cases stored_ ends up
            // null.
            stored_ = Engine::ParseJson(
                          Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId, "null"))
                          .value_or(Engine::Json());
            progressStored_ = Engine::PlayerPrefs::HasKey(UserProgress::kPreferenceKey);
        }
        // The world and the simulation are already destroyed here, so none of their objects
        // outlive the timers and the progress record they ran with.
        Timer::Reset();
        UserProgress::Reset();
        Engine::PlayerPrefs::Close();
        return result;
    }

    static SimulationOptions Options(const char* policy, int games, bool persist) {
        SimulationOptions options;
        options.policy = policy;
        options.games = games;
        options.persist = persist;
        return options;
    }

    // Both fields describe the latest Run: a second Run in the same test overwrites them.
    Engine::Json stored_;
    bool progressStored_ = false;

private:
    bool echo_ = true;
};

TEST_F(ClassicSimulationTest, TheBotPlaysTheTutorialAndThenWholeGames) {
    for (const char* policy : {"random", "greedy"}) {
        SCOPED_TRACE(policy);
        const SimulationResult result = Run(Options(policy, 4, false));
        ASSERT_EQ(result.games.size(), 4u);
        EXPECT_EQ(result.tutorialDrops, 3);
        EXPECT_EQ(result.refusedDrops, 0);
        long drops = 0;
        for (const SimulatedGame& game : result.games) {
            EXPECT_GT(game.drops, 0);
            EXPECT_GT(game.waves, 0);
            EXPECT_GE(game.score, game.drops);  // every drop scores its cells
            // The options leave the drop limit at its default, so a game cut off by it would mean
            // the bot never reached a natural end.
            EXPECT_NE(game.cause, GameEndCause::DropLimit);
            drops += game.drops;
        }
        EXPECT_EQ(result.drops, drops);
        const long figures = std::accumulate(result.figuresByLogicLevel.begin(),
                                             result.figuresByLogicLevel.end(), 0L);
        long waves = 0;
        for (const SimulatedGame& game : result.games)
            waves += game.waves;
        // A wave deals three figures and each is counted under one logic level. Four games with 20
        // waves between them must therefore show 60 figures over all levels.
        EXPECT_EQ(figures, 3 * waves);
    }
}

TEST_F(ClassicSimulationTest, TheSameSeedPlaysTheSameGames) {
    // Run seeds the generator anew, so the second call starts from the same point instead of
    // carrying on the first call's random sequence.
    const SimulationResult first = Run(Options("random", 3, false), 11);
    const SimulationResult second = Run(Options("random", 3, false), 11);
    ASSERT_EQ(first.games.size(), second.games.size());
    for (std::size_t i = 0; i < first.games.size(); ++i) {
        EXPECT_EQ(first.games[i].score, second.games[i].score) << i;
        EXPECT_EQ(first.games[i].drops, second.games[i].drops) << i;
    }
    EXPECT_EQ(first.figuresByLogicLevel, second.figuresByLogicLevel);
}

// A small sample on the same seeds, each game held to the same number of drops so the search
// bot's long games stay short; the figures over 200 games are bench_search_bot's.
TEST_F(ClassicSimulationTest, TheSearchBotOutscoresGreedyOnTheSameSeedsAndRepeatsItsGames) {
    // With no games this divides 0.0 by 0 and yields NaN; a comparison with NaN is false, so the
    // check below would fail rather than pass by accident.
    const auto meanScore = [](const SimulationResult& result) {
        double sum = 0;
        for (const SimulatedGame& game : result.games)
            sum += game.score;
        return sum / static_cast<double>(result.games.size());
    };
    SimulationOptions greedy = Options("greedy", 4, false);
    greedy.maxDropsPerGame = 300;
    // Copied after the limit is set, so both bots play under the same 300 drops and differ in
    // policy alone.
    SimulationOptions search = greedy;
    search.policy = "search";
    const SimulationResult greedyGames = Run(greedy, 21);
    const SimulationResult searchGames = Run(search, 21);
    ASSERT_EQ(searchGames.games.size(), 4u);
    EXPECT_EQ(searchGames.refusedDrops, 0);
    // The margin is a factor, not a difference: a greedy mean of 2000 asks for more than 3000 from
    // the search bot.
    EXPECT_GT(meanScore(searchGames), 1.5 * meanScore(greedyGames));
    // The third run uses the search bot's own seed again, to show that its choices depend on
    // nothing but the game.
    const SimulationResult again = Run(search, 21);
    ASSERT_EQ(again.games.size(), 4u);
    for (std::size_t i = 0; i < again.games.size(); ++i) {
        EXPECT_EQ(again.games[i].score, searchGames.games[i].score) << i;
        EXPECT_EQ(again.games[i].drops, searchGames.games[i].drops) << i;
    }
}

TEST_F(ClassicSimulationTest, SavingLeavesTheLastGameStoredAsOverAndNoSaveWritesNothing) {
    Run(Options("random", 2, true));
    EXPECT_EQ(stored_["isGameOver"], true);
    EXPECT_EQ(stored_["tutorialLevel"], -1);
    // The count goes up once per game, so two games leave 2.
    EXPECT_EQ(stored_["gameTryCount"], 2);
    EXPECT_TRUE(stored_["saves"].empty());
    EXPECT_TRUE(progressStored_);
    // This run gets a folder of its own, so the null record cannot be a leftover of the saving
    // run, nor can that run's record hide a write.
    Run(Options("random", 2, false));
    EXPECT_TRUE(stored_.is_null());
    EXPECT_FALSE(progressStored_);
}

TEST_F(ClassicSimulationTest, AGameEndsAtTheDropLimit) {
    SimulationOptions options = Options("greedy", 2, false);
    options.maxDropsPerGame = 5;
    const SimulationResult result = Run(options);
    for (const SimulatedGame& game : result.games) {
        EXPECT_EQ(game.drops, 5);
        EXPECT_EQ(game.cause, GameEndCause::DropLimit);
    }
}

TEST_F(ClassicSimulationTest, AnUnknownPolicyIsRefused) {
    // Run expects the simulation to succeed, so this test builds the world and calls the
    // simulation itself.
    Engine::World world(Engine::Clock::Source::Virtual, 10);
    ClassicSimulation simulation(world);
    SimulationResult result;
    std::string error;
    EXPECT_FALSE(simulation.Run(Options("psychic", 1, false), result, error));
    EXPECT_NE(error.find("psychic"), std::string::npos);
}

TEST(ClassicSimulationReport, TheSummaryCountsScoresWavesLevelsAndCauses) {
    SimulationResult result;
    result.games = {{100, 3, 10, GameEndCause::NoFitMidWave},
                    {400, 9, 30, GameEndCause::NoFitAfterDeal},
                    {200, 6, 20, GameEndCause::NoFitMidWave},
                    {300, 6, 20, GameEndCause::DropLimit}};
    result.drops = 80;
    result.seconds = 0.5;
    result.tutorialDrops = 3;
    // The counts add up to 100, so each one reads as a percentage: 60 at index 2 is a share of
    // 0.6.
    result.figuresByLogicLevel = {0, 30, 60, 9, 1};
    SimulationOptions options;
    options.policy = "greedy";
    options.persist = false;
    const SimulationSummary summary = Summarize(result, options, 9);
    EXPECT_EQ(summary.games, 4);
    // 80 drops in 0.5 seconds make 160 a second.
    EXPECT_DOUBLE_EQ(summary.dropsPerSecond, 160);
    EXPECT_DOUBLE_EQ(summary.meanScore, 250);
    // With an even number of games the median is the mean of the middle two: sorted, the scores
    // are 100, 200, 300, 400, which gives (200 + 300) / 2.
    EXPECT_DOUBLE_EQ(summary.medianScore, 250);
    EXPECT_EQ(summary.maxScore, 400);
    // (3 + 9 + 6 + 6) / 4 waves.
    EXPECT_DOUBLE_EQ(summary.meanWaves, 6);
    EXPECT_DOUBLE_EQ(summary.logicLevelShare[2], 0.6);
    EXPECT_EQ(summary.gameOverCauses[static_cast<int>(GameEndCause::NoFitMidWave)], 2);

    const Engine::Json json = ToJson(summary);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // Vectors compare element by element, so this fixes the order of the keys as well as their
    // names.
    EXPECT_EQ(keys, (std::vector<std::string>{"games", "drops", "drops_per_second", "mean_score",
                                              "median_score", "max_score", "mean_waves",
                                              "logic_level_share", "game_over_causes",
                                              "tutorial_drops", "policy", "seed", "save"}));
    // "D" is the last of the five levels, with 1 figure of 100.
    EXPECT_EQ(json["logic_level_share"]["D"], 0.01);
    EXPECT_EQ(json["game_over_causes"]["no_fit_after_deal"], 1);
    EXPECT_EQ(json["game_over_causes"]["drop_limit"], 1);
    EXPECT_NE(ToText(summary).find("median 250.0"), std::string::npos);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
