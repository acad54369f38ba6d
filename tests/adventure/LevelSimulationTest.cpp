/*
 * Plays adventure levels with the simulation and checks the totals it returns, then checks the
 * reports made from such totals. The simulation tests write a small pack, play a level by its
 * index and read the counts of games, clears and drops. The report tests need no game: they build
 * results by hand with known numbers and look for the expected rows, JSON values and chart points.
 * Averages with nothing to average are NaN in the results, and the reports must show them as a
 * dash or as null.
 */
#include "adventure/simulation/LevelSimulation.h"

#include <cmath>

#include "AdventureGameFixture.h"
#include "adventure/simulation/LevelReport.h"
#include "persistence/UserProgress.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

using Testing::AdventureGameTest;
using Testing::kScore;

class LevelSimulationTest : public AdventureGameTest {
protected:
    // Uses a new simulation for each call, so nothing carries over inside it. The success check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value.
    LevelPlayResult PlayLevel(int level, LevelPlayOptions options) {
        LevelSimulation simulation(*world);
        LevelPlayResult result;
        std::string error;
        EXPECT_TRUE(simulation.Play(pack, level, options, result, error)) << error;
        return result;
    }
};

// Level 0 clears with the first drop (any score beats 0); level 1 asks for slate bricks, which
// no figure brings and no board holds, so every attempt ends with a full board.
TEST_F(LevelSimulationTest, PlaysEachAttemptToItsClearOrItsEnd) {
    LevelData impossible = Level({{12, 5}}, 0, 0.5f);
    impossible.isHardMode = true;
    WritePack({Level({{kScore, 0}}), impossible});
    LevelPlayOptions options;
    options.games = 3;
    // More tries than games: a level not cleared in its 3 games is tried further, yet its result
    // still counts 3 games. The 5 turns up in the problem message below.
    options.triesToClear = 5;

    const LevelPlayResult easy = PlayLevel(0, options);
    EXPECT_EQ(easy.games, 3);
    EXPECT_EQ(easy.clears, 3);
    EXPECT_DOUBLE_EQ(easy.MeanDropsToClear(), 1.0);
    // With no failed attempt there is nothing to average. NaN is unequal even to itself, so it
    // takes isnan to test for it.
    EXPECT_TRUE(std::isnan(easy.MeanRemainRateAtFailure()));

    const LevelPlayResult never = PlayLevel(1, options);
    EXPECT_EQ(never.games, 3);
    EXPECT_EQ(never.clears, 0);
    // Zero means that the extra tries brought no clear either.
    EXPECT_EQ(never.laterClearAt, 0);
    EXPECT_FALSE(never.EverCleared());
    EXPECT_TRUE(never.isHardMode);
    EXPECT_DOUBLE_EQ(never.MeanRemainRateAtFailure(), 1.0) << "no slate brick was collected";
    EXPECT_TRUE(std::isnan(never.MeanDropsToClear()));

    const std::vector<PackPlayResult> packs{{pack, {easy, never}}};
    const std::vector<std::string> problems = ContentProblems(packs, options);
    ASSERT_EQ(problems.size(), 1u);
    // Messages count levels from 1, so the level with index 1 is called level 2.
    EXPECT_EQ(problems[0], pack + " level 2 was never cleared in 5 tries");
}

// The report's scratch runs skip the writes: the attempts they play must be the very ones a run
// that saves plays, and nothing of theirs may reach the store.
TEST_F(LevelSimulationTest, AttemptsThatSaveNothingPlayTheSameGames) {
    WritePack({Level({{3, 9}, {5, 6}}, 2)});
    LevelPlayOptions options;
    options.games = 6;
    options.persist = false;
    // The process seed is set to the same value before both runs; without the second call the
    // saving run would continue the random sequence and play other games.
    Engine::Random::SeedProcess(11);
    const LevelPlayResult unsaved = PlayLevel(0, options);
    // Must be checked before the second run, which writes this very key.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(UserProgress::kAdventureGameId));

    Engine::Random::SeedProcess(11);
    options.persist = true;
    const LevelPlayResult saved = PlayLevel(0, options);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(UserProgress::kAdventureGameId));

    EXPECT_EQ(saved.clears, unsaved.clears);
    EXPECT_EQ(saved.dropsToClear, unsaved.dropsToClear);
    EXPECT_DOUBLE_EQ(saved.remainRateAtFailure, unsaved.remainRateAtFailure);
    // Two runs that played nothing would agree on zeros, so at least one total has to be above 0.
    EXPECT_GT(saved.dropsToClear + saved.remainRateAtFailure, 0) << "the attempts played";
}

TEST_F(LevelSimulationTest, RefusesALevelThatIsNotThere) {
    WritePack({Level({{kScore, 0}})});
    LevelSimulation simulation(*world);
    LevelPlayResult result;
    std::string error;
    EXPECT_FALSE(simulation.Play(pack, 4, {}, result, error));
    EXPECT_NE(error.find("level 4"), std::string::npos) << error;
}

// Builds a result from totals: dropsToClear is the sum over all clears, so 9 clears with 90 drops
// mean 10 drops each. Fields not set here keep their defaults.
LevelPlayResult Played(int level, int games, int clears, long dropsToClear) {
    LevelPlayResult result;
    result.level = level;
    result.games = games;
    result.clears = clears;
    result.dropsToClear = dropsToClear;
    return result;
}

TEST(LevelReport, APackRisesWhenItsLastThirdIsClearedLessOftenOrWithMoreDrops) {
    struct Case {
        const char* name;
        std::vector<LevelPlayResult> levels;
        bool rises;
    };
    // With three levels the last third is one level. In the first case its rate is 5 of 10 after 9
    // and 8 of 10, so the pack rises. When rates are equal the mean drops decide, as with 10, 15
    // and 30. Two levels are too few to judge and count as rising, even though the clear rate
    // there goes up.
    const Case cases[] = {
        {"falling clear rate",
         {Played(0, 10, 9, 90), Played(1, 10, 8, 80), Played(2, 10, 5, 50)},
         true},
        {"rising clear rate",
         {Played(0, 10, 2, 20), Played(1, 10, 8, 80), Played(2, 10, 9, 90)},
         false},
        {"same rate, more drops",
         {Played(0, 10, 10, 100), Played(1, 10, 10, 150), Played(2, 10, 10, 300)},
         true},
        {"same rate, fewer drops",
         {Played(0, 10, 10, 300), Played(1, 10, 10, 150), Played(2, 10, 10, 100)},
         false},
        {"too short to tell", {Played(0, 10, 2, 20), Played(1, 10, 9, 90)}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ((PackPlayResult{"P", c.levels}.DifficultyRises()), c.rises) << c.name;
}

TEST(LevelReport, TheTextTheJsonAndThePlotShowEveryLevel) {
    LevelPlayResult hard = Played(1, 4, 0, 0);
    hard.isHardMode = true;
    hard.remainRateAtFailure = 2.0;  // four failures, half left on average
    // Cleared in the extra tries after the counted games, so the clear rate stays 0 % while
    // everCleared is true.
    hard.laterClearAt = 7;
    const std::vector<PackPlayResult> packs{{"Kite", {Played(0, 4, 4, 40), hard}}};
    LevelPlayOptions options;
    options.games = 4;

    const std::string text = ToText(packs, options);
    EXPECT_NE(
        text.find("      1              0.00       0   100%            10.0                     -"),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("      2   yes        0.00       0     0%               -                   50%"
                  "  (first cleared 7 tries later)"),
        std::string::npos)
        << text;

    const Engine::Json json = ToJson(packs, options);
    // JSON has no NaN, so a mean without any clears is written as null.
    EXPECT_EQ(json["packs"][0]["levels"][1]["meanDropsToClear"], nullptr);
    EXPECT_EQ(json["packs"][0]["levels"][1]["meanRemainRateAtFailure"], 0.5);
    EXPECT_EQ(json["packs"][0]["levels"][1]["everCleared"], true);

    const std::string svg = ClearRateSvg(packs, options);
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with the tag.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find(">Kite</text>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#f5873a\""), std::string::npos) << "the hard level is marked";
}

TEST(LevelReport, ThePlotDrawsTheSearchBotsClearRateAsASecondLine) {
    const std::vector<PackPlayResult> casual{{"Kite", {Played(0, 4, 1, 40), Played(1, 4, 0, 0)}}};
    const std::vector<PackPlayResult> skilled{{"Kite", {Played(0, 4, 4, 40), Played(1, 4, 2, 9)}}};
    LevelPlayOptions options;
    options.games = 4;
    // Finds the line by its stroke colour and returns its list of points. The 8 skips the
    // characters of points=" so that the cut starts at the first number.
    const auto points = [](const std::string& svg, const char* colour) {
        const std::size_t line =
            svg.find("<polyline fill=\"none\" stroke=\"" + std::string(colour));
        if (line == std::string::npos)
            return std::string("no line");
        const std::size_t from = svg.find("points=\"", line) + 8;
        return svg.substr(from, svg.find('"', from) - from);
    };
    const std::string both = ClearRateSvg(casual, options, skilled);
    // 25 % and 0 % for the casual bot, 100 % and 50 % for the search bot, on a 120 px chart.
    EXPECT_EQ(points(both, "#37b6e8"), "48,142 624,172") << both;
    // Height on the chart is 172 - 120 x rate: 100 % gives 52, 50 % gives 112, 25 % gives 142 and
    // 0 % gives 172.
    EXPECT_EQ(points(both, "#5fd38d"), "48,52 624,112") << both;
    EXPECT_NE(both.find("search in green"), std::string::npos);

    // Without results for the second bot, neither its line nor its legend may appear.
    const std::string alone = ClearRateSvg(casual, options);
    EXPECT_EQ(points(alone, "#5fd38d"), "no line");
    EXPECT_EQ(alone.find("search"), std::string::npos);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
