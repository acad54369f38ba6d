// The dealing rules, level by level, on boards where their outcome is certain.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <stdexcept>

#include "SpawnerFixture.h"
#include "core/board/BoardPicture.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

using Gameplay::Testing::BoardFromRows;

// Every test gets a fresh fixture, so the tuning, the counts and the seed of 1 that one test
// changes never reach the next.
class FigureSpawnerTest : public Testing::SpawnerFixture {};

// Everything taken but three cells that touch no other free cell, not even at a corner:
// nothing bigger than a single cell fits, and rows and columns 0, 3 and 6 have one gap each.
const BoardBits kIsolatedCells = BoardFromRows({
    "########",
    "######.#",
    "########",
    "########",
    "###.####",
    "########",
    "########",
    ".#######",
});

// Everything taken but two cells side by side: only the two-cell line fits, lying down.
const BoardBits kOneDomino = BoardFromRows({
    "########",
    "########",
    "########",
    "########",
    "########",
    "########",
    "########",
    "..######",
});

// Three lines one short gap from complete, on an otherwise sparse board.
const BoardBits kThreeTargets = BoardFromRows({
    "........",
    "#..#####",
    "........",
    "........",
    "####.###",
    "........",
    "........",
    "###.####",
});

// B deals only for lines close to complete. An empty board has none, so every slot steps down to
// A, and A's figures all come from group 1 here. The twenty seeds show that this does not hang on
// one lucky draw.
TEST_F(FigureSpawnerTest, ANewGameAtBOnAnEmptyBoardFallsBackToA) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::SeedProcess(seed);
        // One spawner serves all the seeds, and its counts outlive a deal. Without the reset,
        // shapes from earlier rounds would count towards the limit of two per shape.
        spawner_.ClearFiguresCount();
        const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(Request(0, LevelB));
        ASSERT_EQ(deal.figures.size(), 3u);
        for (const DealtFigure& figure : deal.figures) {
            EXPECT_EQ(figure.logicLevel, LevelA);
            EXPECT_EQ(GroupOf(figure.rawIndex), 1) << figure.rawIndex;
        }
    }
}

// Drives the spawner slot by slot instead of through SpawnNewFiguresWithRule, so that the list of
// targets can be compared before and after each slot.
TEST_F(FigureSpawnerTest, BDealsAShapeThatCompletesATargetAndAimsTheNextSlotElsewhere) {
    // The last string of the picture is row 0, so the gaps drawn in the second, fifth and last
    // strings belong to rows 6, 3 and 0. No column is near enough to complete to be listed.
    ASSERT_EQ(tests_.GetFocusedAreaForCompleteLine(kThreeTargets),
              (std::vector<FocusedArea>{RowLine(0), RowLine(3), RowLine(6)}));
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Engine::Random::SeedProcess(seed);
        spawner_.ClearFiguresCount();
        // GetSpawnFigurePreset works on the board and targets set up here, so this must come
        // before the first slot is asked for.
        spawner_.BeginDeal(kThreeTargets, LevelB, 13);
        std::set<int> completedRows;
        for (int slot = 0; slot < 3; ++slot) {
            // A copy, not a reference: the next call takes an entry out of the spawner's own list,
            // and the two are compared below.
            const std::vector<FocusedArea> before = spawner_.FocusedAreas();
            const SpawnPreset preset = spawner_.GetSpawnFigurePreset(LevelB);
            ASSERT_NE(preset.rawIndex, -1) << "seed " << seed;
            const int group = GroupOf(preset.rawIndex);
            EXPECT_TRUE(group == 1 || group == 2) << preset.rawIndex;
            // A successful B slot uses up exactly one target, so the list goes from 3 to 2 to 1 to
            // 0 over the wave.
            ASSERT_EQ(spawner_.FocusedAreas().size(), before.size() - 1);
            // The target it was dealt for is the one that left the list.
            FocusedArea removed{};
            // Looks for the one area of the old list that the new list lacks. The size check above
            // guarantees there is one to find.
            for (const FocusedArea area : before) {
                if (std::find(spawner_.FocusedAreas().begin(), spawner_.FocusedAreas().end(),
                              area) == spawner_.FocusedAreas().end()) {
                    removed = area;
                }
            }
            // Tested against the starting board, since dealing a figure does not place it. The
            // rotation matters too: a line that fills the gap lying down may not do so standing.
            EXPECT_TRUE(tests_.IsCanLineCompleteFigure(
                kThreeTargets, removed, {preset.rawIndex, QuarterTurnsOf(preset.rotation)}));
            completedRows.insert(removed.index);
        }
        // Three different rows mean that no target was served twice.
        EXPECT_EQ(completedRows, (std::set<int>{0, 3, 6}));
        EXPECT_EQ(spawner_.GetSpawnFigurePreset(LevelB).rawIndex, -1);  // no target left
    }
}

// The first two C figures of a wave must always come. The third is let through with a chance of
// CLevelContinuousRate, so a rate of 0.85 should refuse about 300 of 2000 trials, a share of 0.15.
TEST_F(FigureSpawnerTest, CNeverRefusesTheFirstTwoAndRefusesTheThirdAtOneMinusTheRate) {
    struct RateCase {
        float rate;
        double expectedRefusals;
    };
    for (const RateCase c : {RateCase{0.0f, 1.0}, RateCase{1.0f, 0.0}, RateCase{0.85f, 0.15}}) {
        spawner_.Tuning().CLevelContinuousRate = c.rate;
        int refusals = 0;
        const int trials = 2000;
        for (int trial = 0; trial < trials; ++trial) {
            // These two calls put the count of C figures back to zero. Otherwise the first two
            // requests of the next trial could be refused as well.
            spawner_.ClearFiguresCount();
            spawner_.BeginDeal(0, LevelC, 13);
            ASSERT_NE(spawner_.GetSpawnFigurePreset(LevelC).rawIndex, -1);
            ASSERT_NE(spawner_.GetSpawnFigurePreset(LevelC).rawIndex, -1);
            const bool refused = spawner_.GetSpawnFigurePreset(LevelC).rawIndex == -1;
            // A refused request must not be counted: the count stays at 2 after a refusal and
            // reaches 3 only when the third figure is dealt.
            EXPECT_EQ(spawner_.CLevelCount(), refused ? 2 : 3);
            refusals += refused ? 1 : 0;
        }
        // At a rate of 0.85 the share of refusals has a standard deviation of about 0.008 over
        // 2000 trials, so 0.03 leaves room for chance but not for a wrong rate. The rates 0 and 1
        // leave nothing to chance.
        EXPECT_NEAR(static_cast<double>(refusals) / trials, c.expectedRefusals, 0.03) << c.rate;
    }
}

// A rate of 0 makes the refusal of the third C certain. LevelsOf sorts, so the expected list says
// which levels were dealt, not which slot got which.
TEST_F(FigureSpawnerTest, ARefusedThirdCFigureStepsDownForThatSlot) {
    spawner_.Tuning().CLevelContinuousRate = 0;
    const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(Request(0, LevelC));
    // B has no target on an empty board, so the refused slot goes on down to A.
    EXPECT_EQ(LevelsOf(deal), (std::vector<int>{LevelA, LevelC, LevelC}));
}

// The only room is a four by four corner, so some shapes fit and others do not. D can therefore
// find one that fits nowhere, while C can still fill the other two slots.
TEST_F(FigureSpawnerTest, DDealsOneShapeThatFitsNowhereAndTheRestUnderC) {
    const BoardBits board = BoardFromRows({
        "########",
        "########",
        "########",
        "########",
        "####....",
        "####....",
        "####....",
        "####....",
    });
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Engine::Random::SeedProcess(seed);
        spawner_.ClearFiguresCount();
        const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(Request(board, LevelD));
        // The rate needs no setting here: only two C figures follow the D one, and C never refuses
        // the first two.
        EXPECT_EQ(LevelsOf(deal), (std::vector<int>{LevelC, LevelC, LevelD}));
        for (const DealtFigure& figure : deal.figures) {
            // Checks both directions at once: a C figure must have a place on the board and the D
            // figure must have none.
            EXPECT_EQ(Fits(board, figure), figure.logicLevel == LevelC) << figure.rawIndex;
            EXPECT_NE(GroupOf(figure.rawIndex), 0);
        }
    }
}

// On an empty board D finds no shape without a place, so the whole wave goes to C. That takes
// three C figures, and the rate of 1 keeps the third from being refused and stepping down to A.
TEST_F(FigureSpawnerTest, DStepsDownToCWhereEveryShapeFitsEverywhere) {
    spawner_.Tuning().CLevelContinuousRate = 1;
    const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(Request(0, LevelD));
    EXPECT_EQ(LevelsOf(deal), (std::vector<int>{LevelC, LevelC, LevelC}));
}

// The single gaps in rows 0, 3 and 6 look like targets for B, but no shape bigger than one cell
// can fill them. Whatever the starting level, the steps down end at A, which fails too, and the
// wave is then filled with figures marked D.
TEST_F(FigureSpawnerTest, WhenAFailsTheRestOfTheWaveIsDealtShapesThatCannotBePlaced) {
    for (const int start : {LevelA, LevelB, LevelC, LevelD}) {
        spawner_.ClearFiguresCount();
        const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(Request(kIsolatedCells, start));
        EXPECT_EQ(LevelsOf(deal), (std::vector<int>{LevelD, LevelD, LevelD})) << start;
        for (const DealtFigure& figure : deal.figures)
            EXPECT_FALSE(Fits(kIsolatedCells, figure));
    }
}

// Only raw index 1 fits this board. A deals it for two slots, the limit on repeats then leaves A
// with nothing for the third, and that slot gets a D figure that cannot be placed.
TEST_F(FigureSpawnerTest, AShapeIsDealtAtMostTwiceInAWave) {
    const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(Request(kOneDomino, LevelA));
    std::map<int, int> byLevel;
    int dominoes = 0;
    for (const DealtFigure& figure : deal.figures) {
        ++byLevel[figure.logicLevel];
        if (figure.rawIndex == 1) {
            ++dominoes;
            EXPECT_EQ(figure.logicLevel, LevelA);
            EXPECT_TRUE(Fits(kOneDomino, figure));
        }
    }
    EXPECT_EQ(dominoes, 2);
    EXPECT_EQ(byLevel, (std::map<int, int>{{LevelA, 2}, {LevelD, 1}}));
    EXPECT_EQ(spawner_.FiguresCount(1), 2);

    // The count lasts until the next normal wave clears it, as a revive deal does not.
    EXPECT_EQ(spawner_.GetSpawnFigurePreset(LevelA).rawIndex, -1);
    // With the count back at zero the same request that was just refused succeeds again, which
    // shows that the count, not the board, was the reason.
    spawner_.ClearFiguresCount();
    spawner_.BeginDeal(kOneDomino, LevelA, 13);
    EXPECT_EQ(spawner_.GetSpawnFigurePreset(LevelA).rawIndex, 1);
}

// Tries the limit on many boards and levels. The boards have a generator of their own with a fixed
// seed, so they are the same in every run and do not depend on how many numbers the spawner draws.
TEST_F(FigureSpawnerTest, NoShapeButTheSingleCellComesThreeTimesInAnyWave) {
    std::mt19937_64 boards(5);
    for (int wave = 0; wave < 400; ++wave) {
        BoardBits board = boards() & boards();  // a quarter full on average
        // Every third board gets another random half laid over it, which makes it five eighths
        // full on average (1/4 + 3/4 * 1/2). As 3 and 5 share no factor, each level meets both
        // kinds of board.
        if (wave % 3 == 0)
            board |= boards();
        spawner_.ClearFiguresCount();
        const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(Request(board, wave % 5));
        std::map<int, int> counts;
        for (const DealtFigure& figure : deal.figures)
            ++counts[figure.rawIndex];
        // The single cell is exempt from the limit: an O wave is made of three of them.
        counts.erase(0);
        for (const auto& [raw, count] : counts)
            EXPECT_LE(count, 2) << "raw " << raw << " in wave " << wave;
    }
}

// The specific level wins over the saved one. With B or D alone this board would give three
// figures that cannot be placed, as the test of a failing A shows.
TEST_F(FigureSpawnerTest, TheReviveDealGivesThreeSingleCellsWhateverTheLevel) {
    for (const int saved : {LevelB, LevelD}) {
        spawner_.ClearFiguresCount();
        const WaveDeal deal =
            spawner_.SpawnNewFiguresWithRule(Request(kIsolatedCells, saved, LevelO));
        for (const DealtFigure& figure : deal.figures) {
            EXPECT_EQ(figure.rawIndex, 0);
            EXPECT_EQ(figure.logicLevel, LevelO);
            // Turning the rotation into quarter turns and back loses nothing, so it is an exact
            // multiple of 90 degrees.
            EXPECT_EQ(QuarterTurnsOf(figure.rotation) * 90.0f, figure.rotation);
        }
        EXPECT_EQ(spawner_.FiguresCount(0), 3);
    }
}

// A direct request for a level outside the range is simply refused with -1. Bringing the level
// back into the range is the work of SpawnNewFiguresWithRule.
TEST_F(FigureSpawnerTest, LevelsOutsideTheRangeAreSteppedBackIntoIt) {
    EXPECT_EQ(spawner_.GetSpawnFigurePreset(5).rawIndex, -1);
    EXPECT_EQ(spawner_.GetSpawnFigurePreset(-1).rawIndex, -1);
    // Three C figures are expected below, so the third must not be left to chance.
    spawner_.Tuning().CLevelContinuousRate = 1;
    // Above: 9 fails, 8 is held at D, which fails on an empty board, then C.
    EXPECT_EQ(LevelsOf(spawner_.SpawnNewFiguresWithRule(Request(0, 9))),
              (std::vector<int>{LevelC, LevelC, LevelC}));
    // Below: -3 fails and is held at O.
    EXPECT_EQ(LevelsOf(spawner_.SpawnNewFiguresWithRule(Request(0, -3))),
              (std::vector<int>{LevelO, LevelO, LevelO}));
}

// Colour numbers start at 1 and end at the request's colorCount of 13. Each wave must hold three
// different ones, and the 180 figures of the 60 waves must between them show all 13.
TEST_F(FigureSpawnerTest, AWavesColoursDifferAndComeFromTheWholeDeck) {
    std::set<int> seen;
    for (int wave = 0; wave < 60; ++wave) {
        spawner_.ClearFiguresCount();
        const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(Request(0, wave % 5));
        std::set<int> numbers;
        for (const DealtFigure& figure : deal.figures) {
            EXPECT_GE(figure.brickNumber, 1);
            EXPECT_LE(figure.brickNumber, 13);
            numbers.insert(figure.brickNumber);
            seen.insert(figure.brickNumber);
        }
        EXPECT_EQ(numbers.size(), 3u);
    }
    EXPECT_EQ(seen.size(), 13u);
}

// Three slots and two colours force one repeat, yet both colours must still be used. With no
// colours there is nothing to give a figure, and the deal throws instead of returning a wave.
TEST_F(FigureSpawnerTest, ATwoColourThemeRepeatsAColourAndANoColourThemeCannotDeal) {
    DealRequest request = Request(0, LevelA);
    request.colorCount = 2;
    const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(request);
    std::set<int> numbers;
    for (const DealtFigure& figure : deal.figures)
        numbers.insert(figure.brickNumber);
    EXPECT_EQ(numbers, (std::set<int>{1, 2}));

    request.colorCount = 0;
    EXPECT_THROW(spawner_.SpawnNewFiguresWithRule(request), std::logic_error);
}

// The number of figures follows slotCount, and no slot may be left with the -1 that marks a
// refusal, not even in a tray of five.
TEST_F(FigureSpawnerTest, TheDealFillsEverySlotOfAnyTray) {
    for (const int slots : {1, 3, 5}) {
        DealRequest request = Request(0, LevelA);
        request.slotCount = slots;
        const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(request);
        ASSERT_EQ(deal.figures.size(), static_cast<std::size_t>(slots));
        for (const DealtFigure& figure : deal.figures)
            EXPECT_NE(figure.rawIndex, -1);
    }
}

TEST_F(FigureSpawnerTest, TheWaveIsLoggedOnOneLineInSlotOrder) {
    // Must exist before the deal, because it is to catch the line the deal logs.
    Engine::LogCapture capture;
    DealRequest request = Request(kOneDomino, LevelA);
    request.waveCount = 7;
    const WaveDeal deal = spawner_.SpawnNewFiguresWithRule(request);
    ASSERT_EQ(capture.Texts(), std::vector<std::string>{deal.logLine});
    EXPECT_TRUE(
        std::regex_match(deal.logLine, std::regex(R"(\[W:7\](\[[OABCD], \[\d+, \d+\]\]){3})")))
        << deal.logLine;
    // The pattern above checks only the form. Rebuilding the line from the figures also catches
    // swapped slots or wrong numbers. An unturned two-cell line dealt by A reads "[A, [1, 0]]",
    // the rotation being cut to whole degrees.
    std::string expected = "[W:7]";
    for (const DealtFigure& figure : deal.figures) {
        expected += std::string("[") + LogicLevelLetter(figure.logicLevel) + ", [" +
                    std::to_string(figure.rawIndex) + ", " +
                    std::to_string(static_cast<int>(figure.rotation)) + "]]";
    }
    EXPECT_EQ(deal.logLine, expected);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
