/*
 * Checks how CheckLogicLevel turns a player's progress into a level and a log line. Later and
 * First build the progress of a later and of a first game, the table pairs each with the expected
 * outcome, and one parameterised test runs every row. A last test covers the letters used in log
 * lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "spawning/LogicLevel.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// The name becomes part of the test's name, so it may hold only letters, digits and underscores,
// and no two rows may share one.
struct LevelCase {
    const char* name;
    LogicLevelProgress progress;
    int expectedLevel;
    const char* expectedLog;  // "" for none
    int dScoreThreshold = 2500;
};

LogicLevelProgress Later(int level, int score, int topScore, int waves, int bestWaves,
                         int tries = 0) {
    LogicLevelProgress p;
    p.logicLevel = level;
    p.score = score;
    p.topScore = topScore;
    p.waveCount = waves;
    p.bestWaveCount = bestWaves;
    p.highScoreTryCount = tries;
    p.bestCombo = 10;  // a later game ignores the combo
    return p;
}

// A first game has no records to compare with, so both bests are zero and the combo is what tells
// the cases apart.
LogicLevelProgress First(int level, int score, int waves, int bestCombo) {
    LogicLevelProgress p = Later(level, score, 0, waves, 0);
    p.isFirstStage = true;
    p.bestCombo = bestCombo;
    return p;
}

class CheckLogicLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(CheckLogicLevelTest, RaisesTheLevelAsTheRecordsNear) {
    const LevelCase& c = GetParam();
    DifficultyTuning tuning;
    tuning.DLevelScoreThreshold = c.dScoreThreshold;
    const LogicLevelDecision decision = CheckLogicLevel(c.progress, tuning);
    EXPECT_EQ(decision.logicLevel, c.expectedLevel);
    // The log line is checked along with the level because it also names the share that was
    // applied, which the level alone does not show.
    EXPECT_EQ(decision.logLine, c.expectedLog);
}

// The shares are score / topScore and waveCount / bestWaveCount. 2700 / 3000 and 27 / 30 both give
// 0.9, just enough for D; after one failed try the same progress reaches only C, on 0.82. In the
// first row 2000 / 2100 is about 0.95, yet nothing changes, since neither the score nor the wave
// threshold is reached. Dividing by a record of zero gives infinity, which passes every share,
// while zero by zero gives a NaN, which passes none.
INSTANTIATE_TEST_SUITE_P(
    LogicLevel, CheckLogicLevelTest,
    ::testing::Values(
        LevelCase{"BelowEveryThresholdNothingChanges", Later(LevelB, 2000, 2100, 20, 21), LevelB,
                  ""},
        LevelCase{"FirstGameWithABigComboGoesToD", First(LevelB, 2500, 3, 6), LevelD,
                  "System: Set grade to 'D'"},
        LevelCase{"FirstGameByWavesAlone", First(LevelC, 0, 30, 6), LevelD,
                  "System: Set grade to 'D'"},
        LevelCase{"FirstGameWithAComboOfFiveGoesToC", First(LevelB, 2600, 3, 5), LevelC,
                  "System: Set grade to 'C'"},
        LevelCase{"FirstGameWithAComboOfThreeStays", First(LevelB, 2600, 3, 3), LevelB, ""},
        LevelCase{"FirstGameAtDStaysAtD", First(LevelD, 2600, 40, 9), LevelD, ""},
        LevelCase{"LaterGameNearBothRecordsGoesToD", Later(LevelB, 2700, 3000, 27, 30), LevelD,
                  "System: Set grade to 'D' on 0.9"},
        LevelCase{"EachFailedTryAsksForMoreOfTheBest", Later(LevelB, 2700, 3000, 27, 30, 1), LevelC,
                  "System: Set grade to 'C' on 0.82"},
        LevelCase{"TooFewWavesForEither", Later(LevelB, 2700, 3000, 10, 30), LevelB, ""},
        LevelCase{"NoRecordsYetMeansEveryShareIsInfinite", Later(LevelB, 2600, 0, 31, 0), LevelD,
                  "System: Set grade to 'D' on 0.9"},
        LevelCase{"ZeroOverZeroFailsEveryTest", Later(LevelB, 0, 0, 30, 0), LevelB, ""},
        LevelCase{"LaterGameAtDStaysAtD", Later(LevelD, 2700, 3000, 27, 30), LevelD, ""},
        LevelCase{"TheWaveThresholdAloneOpensTheCheck", Later(LevelA, 100, 100, 30, 30), LevelD,
                  "System: Set grade to 'D' on 0.9"},
        LevelCase{"CBetweenItsRatesAndDs", Later(LevelB, 2600, 3000, 25, 30), LevelC,
                  "System: Set grade to 'C' on 0.8", 5000},
        LevelCase{"CNeverLowersALevel", Later(LevelC, 2600, 3000, 25, 30), LevelC,
                  "System: Set grade to 'C' on 0.8", 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// A number that is no level gives "?" instead of reading past the letters.
TEST(LogicLevel, LettersNameTheLevels) {
    EXPECT_STREQ(LogicLevelLetter(LevelO), "O");
    EXPECT_STREQ(LogicLevelLetter(LevelB), "B");
    EXPECT_STREQ(LogicLevelLetter(LevelD), "D");
    EXPECT_STREQ(LogicLevelLetter(7), "?");
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
