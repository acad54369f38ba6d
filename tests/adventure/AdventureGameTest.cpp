// The adventure controller on levels written by the tests: the designed board, flat scoring,
// the clear rules, quest collection, quest-coloured bricks, the logic level and the revive
// threshold, resuming and the fresh start after a level change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdventureGameFixture.h"
#include "core/bricks/NumberedBrick.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

using Result = BotFinger::Result;

// Row y of the board (from the bottom) full but for the cells x0 .. x0 + gap - 1.
std::vector<int> FieldWithRowGap(int y, int x0, int gap, int number = 1) {
    // The stored field runs column by column: cell (x, y) is at 8 * x + y. FieldWithRowGap(0, 0,
    // 1) therefore fills 8, 16, 24 and so on up to 56, and leaves index 0 open.
    std::vector<int> field(64, 0);
    for (int x = 0; x < 8; ++x) {
        if (x < x0 || x >= x0 + gap)
            field[8 * x + y] = number;
    }
    return field;
}

TEST_F(AdventureGameTest, ALevelStartsFromItsDesignedBoardWithItsQuestsAndLogsItsStart) {
    LevelData level = Level({{3, 5}}, 0);
    level.mapData = EmptyGrid();
    // The level grid is indexed row first and the board column first, so mapData[2][5] becomes
    // field[5][2]. Its number 9 gives colour index 8, one less.
    level.mapData[2][5] = 9;
    level.mapData[0][0] = -1;
    level.mapData[7][7] = 4;
    WritePack({level});
    StartLevel();

    ASSERT_NE(game->field[5][2], nullptr);
    EXPECT_EQ(game->field[5][2]->ColorIndex(), 8);
    EXPECT_EQ(game->field[7][7]->Number(), 4);
    EXPECT_EQ(game->GetBlockCount(), 2) << "0 and -1 leave cells empty";
    EXPECT_EQ(Remaining(), std::vector<int>{5});
    EXPECT_EQ(State().GameTryCount(), 1);
    EXPECT_EQ(State().LogicLevel(), 2);
    const LogEventController::Call* start = FindCall("LEVEL_START");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(log.Contains("System: No mission popup"));
    for (const FigureController* figure : game->figureControllers) {
        ASSERT_FALSE(figure->bricks.empty());
        EXPECT_GE(figure->MainBlockColor, 1);
        EXPECT_LE(figure->MainBlockColor, 8) << "the adventure deals the 8 normal colours";
    }
}

// The expected totals add one point for each brick dropped, ten for the line and 300 if nothing is
// left on the board: 4 + 10 + 300 = 314 in the last case.
struct ScoringCase {
    const char* name;
    int shape;        // laid flat in slot 0
    int lines;        // rows it completes (stacked rows 0 .. lines - 1, each with the same gap)
    int otherBricks;  // a brick far away keeps the board from emptying
    int expected;
};

class AdventureScoringTest : public AdventureGameTest,
                             public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(AdventureScoringTest, ClearedLinesScoreFlatAmountsAndAnEmptiedBoardTheBonus) {
    const ScoringCase& c = GetParam();
    WritePack({Level({{kScore, 5000}})});
    SavedAttempt saved;
    saved.quests = {{kScore, 5000}};
    // The gap is as wide as the figure itself, so one drop at the left edge completes the row
    // exactly.
    const int width = FiguresViredOdeza::RawFigurePresets()[c.shape].columns;
    for (int y = 0; y < c.lines; ++y) {
        const std::vector<int> row = FieldWithRowGap(y, 0, width);
        // Each row fills cells of its own, so adding the fields merges them without two numbers
        // meeting in one cell.
        for (std::size_t i = 0; i < 64; ++i)
            saved.field[i] += row[i];
    }
    if (c.otherBricks)
        saved.field[8 * 7 + 7] = 2;
    // Slot 1 keeps a single brick in the tray after the drop, and -1 marks an empty slot. The main
    // number is the colour index plus one: 3 goes with bricks of colour 2, and 1 with colour 0.
    saved.figures = {c.shape, 0, -1};
    saved.mainNumbers = {3, 1, 0};
    saved.colors = {std::vector<int>(width * 1, 2), {0}, {}};
    StoreAttempt(saved);
    StartLevel();
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);
    EXPECT_EQ(game->Score(), c.expected) << c.name;
}

// The generated tests are named by index, because the case names contain spaces, which GoogleTest
// does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Cases, AdventureScoringTest,
                         ::testing::Values(ScoringCase{"four bricks and a line", 3, 1, 1, 4 + 10},
                                           ScoringCase{"three bricks and a line", 2, 1, 1, 3 + 10},
                                           ScoringCase{"a line that empties the board", 3, 1, 0,
                                                       4 + 10 + 300}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(AdventureGameTest, TwoAndThreeLinesScoreTwiceTheirTensPlusTheBricks) {
    // A vertical bar of three closing three rows at once; then the column the bar stands in.
    WritePack({Level({{kScore, 5000}})});
    SavedAttempt saved;
    saved.quests = {{kScore, 5000}};
    // Rows 0 to 2 are full except at x = 0, the column the upright bar drops into.
    for (int y = 0; y < 3; ++y) {
        for (int x = 1; x < 8; ++x)
            saved.field[8 * x + y] = 1;
    }
    // One brick outside the cleared rows keeps the board from emptying, which would add the 300
    // bonus to the total.
    saved.field[8 * 7 + 7] = 2;
    saved.figures = {2, 2, -1};
    saved.rotations = {90, 90, 0};
    saved.mainNumbers = {3, 3, 0};
    saved.colors = {{2, 2, 2}, {2, 2, 2}, {}};
    StoreAttempt(saved);
    StartLevel();
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);
    // Three bricks give 3; three lines give 30, doubled to 60, so the total is 63.
    EXPECT_EQ(game->Score(), 3 + 60);
}

TEST_F(AdventureGameTest, AScoreLevelClearsOnlyAboveItsTarget) {
    WritePack({Level({{kScore, 500}})});
    SavedAttempt saved;
    saved.quests = {{kScore, 500}};
    saved.figures = {0, 0, 0};
    saved.mainNumbers = {1, 1, 1};
    saved.colors = {{0}, {0}, {0}};
    // One point short of the target. Each single brick lands where it completes no line and adds
    // exactly 1, so the two drops step from 499 to 500 and then to 501.
    saved.score = 499;
    StoreAttempt(saved);
    StartLevel();
    // A counter and not a flag, so a clear raised twice would fail the test too.
    int cleared = 0;
    game->GameClear.Add([&] { ++cleared; });
    ASSERT_EQ(Drop(0, {4, 4}), Result::Accepted);
    EXPECT_EQ(game->Score(), 500);
    EXPECT_EQ(cleared, 0) << "500 does not clear";
    ASSERT_EQ(Drop(1, {6, 6}), Result::Accepted);
    EXPECT_EQ(game->Score(), 501);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(State().IsGameOver());
}

TEST_F(AdventureGameTest, ClearedQuestBricksCountDownTheFirstQuestOfTheirColourAndNeverBelowZero) {
    WritePack({Level({{3, 5}, {3, 4}, {1, 1}})});
    SavedAttempt saved;
    saved.quests = {{3, 5}, {3, 4}, {1, 1}};
    // Row 0 lacks only x = 0. Two of its bricks become colour 3 and the dropped one is colour 1,
    // so the single line holds two bricks for the colour-3 quests and one for the third quest.
    saved.field = FieldWithRowGap(0, 0, 1);
    saved.field[8 * 3 + 0] = 4;  // colour index 3
    saved.field[8 * 5 + 0] = 4;
    saved.field[8 * 7 + 7] = 1;
    saved.figures = {0, 0, -1};
    saved.mainNumbers = {2, 2, 0};
    saved.colors = {{1}, {1}, {}};
    StoreAttempt(saved);
    StartLevel();
    std::vector<CollectedBrick> collected;
    game->BrickCollected().Add([&](const CollectedBrick& brick) { collected.push_back(brick); });
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);
    // Both colour-3 bricks count for the first quest of that colour, 5 - 2 = 3. The second stays
    // at 4 as long as the first still needs bricks.
    EXPECT_EQ(Remaining(), (std::vector<int>{3, 4, 0}))
        << "the dropped colour-1 brick met the third quest";
    ASSERT_EQ(collected.size(), 3u);
    // The dropped brick at x = 0 is reported first, ahead of the two colour-3 bricks further along
    // the row.
    EXPECT_EQ(collected[0].questIndex, 2);
    EXPECT_EQ(collected[1].questIndex, 0);
    EXPECT_EQ(collected[1].colorIndex, 3);

    game->CollectHiddenBlock(2);
    EXPECT_EQ(Remaining(), (std::vector<int>{3, 4, 0}));
}

TEST_F(AdventureGameTest, ACollectLevelClearsWhenNoQuestNeedsMore) {
    WritePack({Level({{3, 1}})});
    SavedAttempt saved;
    saved.quests = {{3, 1}};
    saved.field = FieldWithRowGap(0, 0, 1);
    // The only quest brick in the row. Clearing the line takes the quest from 1 to 0, and with no
    // other quest open the level clears.
    saved.field[8 * 4 + 0] = 4;
    saved.field[8 * 7 + 7] = 1;
    saved.figures = {0, -1, -1};
    saved.mainNumbers = {2, 0, 0};
    saved.colors = {{1}, {}, {}};
    StoreAttempt(saved);
    StartLevel();
    int cleared = 0;
    game->GameClear.Add([&] { ++cleared; });
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);
    EXPECT_EQ(cleared, 1);
}

// How many bricks of the newly dealt tray took a quest colour (colour index 6 is no deck colour's
// but the quest's: the deck deals indexes 0 .. 7, so the quest uses 11).
int RecolouredBricks(const GameControllerViredOdeza_Adventure& game, int questColor) {
    int count = 0;
    for (const FigureController* figure : game.figureControllers) {
        for (const Brick* brick : figure->bricks)
            count += brick->ColorIndex() == questColor;
    }
    return count;
}

// One level setup and whether its deal may hold bricks of the quest colour. Any such brick in the
// tray must come from recolouring, as the deck does not deal that colour.
struct HiddenCase {
    const char* name;
    std::vector<PuzzleGame::QuestData> quests;
    int maxHidden;
    int onBoard;  // bricks of the quest colour on the designed board
    bool recolours;
};

class AdventureHiddenTest : public AdventureGameTest,
                            public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(AdventureHiddenTest, NewFiguresTakeQuestColoursOnlyWithinTheLevelsLimits) {
    const HiddenCase& c = GetParam();
    constexpr int kQuestColor = 11;
    LevelData level = Level(c.quests, c.maxHidden);
    level.mapData = EmptyGrid();
    // Grid values are colour index plus one, so 12 puts colour 11 on the board. The bricks fill
    // the first cells of row 7.
    for (int i = 0; i < c.onBoard; ++i)
        level.mapData[7][i] = kQuestColor + 1;
    WritePack({level});
    int seen = 0;
    // Several seeds: a limit that holds must hold for every draw.
    for (int seed = 1; seed <= 8; ++seed) {
        Engine::Random::SeedProcess(seed);
        // Forces a fresh deal for each seed, so that an attempt left by the previous round is not
        // resumed in its place.
        UserProgress::SetIsForceNewGame(true);
        StartLevel();
        seen += RecolouredBricks(*game, kQuestColor);
        RestartProcess();
    }
    // A case that allows recolouring needs it under at least one of the eight seeds; a case that
    // forbids it must show none under any of them.
    EXPECT_EQ(seen > 0, c.recolours) << c.name;
}

// The fourth and fifth cases mark the limit from both sides: for a quest of 2, four bricks on the
// board stop the recolouring and three do not. In the last case colour 11 is already met, and the
// open quest's colour is not the one counted.
INSTANTIATE_TEST_SUITE_P(Cases, AdventureHiddenTest,
                         ::testing::Values(HiddenCase{"collect", {{11, 5}}, 3, 0, true},
                                           HiddenCase{"no hidden bricks", {{11, 5}}, 0, 0, false},
                                           HiddenCase{"score level", {{kScore, 100}}, 3, 0, false},
                                           HiddenCase{
                                               "enough on the board", {{11, 2}}, 3, 4, false},
                                           HiddenCase{"one short of enough", {{11, 2}}, 3, 3, true},
                                           HiddenCase{"quest met", {{11, 0}, {2, 4}}, 3, 0, false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(AdventureGameTest, TheSameSeedRecoloursTheSameBricks) {
    WritePack({Level({{11, 9}, {10, 9}}, 2)});
    std::vector<std::vector<int>> colours[2];
    for (auto& run : colours) {
        // The seed is set before StartLevel, because the tray is dealt and recoloured while the
        // level starts. Each run then records its colours figure by figure, so a difference in any
        // brick shows.
        Engine::Random::SeedProcess(5);
        UserProgress::SetIsForceNewGame(true);
        StartLevel();
        for (const FigureController* figure : game->figureControllers) {
            std::vector<int> bricks;
            for (const Brick* brick : figure->bricks)
                bricks.push_back(brick->ColorIndex());
            run.push_back(bricks);
        }
        RestartProcess();
    }
    EXPECT_EQ(colours[0], colours[1]);
}

TEST_F(AdventureGameTest, QuestProgressTurnsTheDealHardestAndOpensTheReviveInSinglePrecision) {
    // 10 bricks to collect; difficulty 0.5 switches at 5 left, the revive (0.6) at 3 left, since
    // (1 - 0.6) * 10 in single precision is just below 4.
    WritePack({Level({{3, 10}}, 0, 0.5f)});
    SavedAttempt saved;
    saved.quests = {{3, 10}};
    saved.figures = {-1, -1, 0};
    saved.mainNumbers = {0, 0, 1};
    saved.colors = {{}, {}, {0}};
    StoreAttempt(saved);
    StartLevel();
    struct Step {
        int remaining;
        int logicLevel;
        bool revive;
    };
    // The remaining count is written straight into the state, so each threshold is tested without
    // clearing bricks. With 5 of 10 left, half is collected and the level turns to 4 at exactly
    // that point; the revive stays shut at 4 left and opens at 3.
    for (const Step step :
         {Step{6, 2, false}, Step{5, 4, false}, Step{4, 4, false}, Step{3, 4, true}}) {
        (*State().Quests())[0].requireCount = step.remaining;
        game->CheckLogicLevel();
        EXPECT_EQ(State().LogicLevel(), step.logicLevel) << step.remaining;
        EXPECT_EQ(game->IsReviveAvailable(), step.revive) << step.remaining;
    }
    EXPECT_FLOAT_EQ(game->RemainRate(), 0.3f);
    EXPECT_THAT(log.Texts(), testing::Contains("System: Set grade to 'D' on 0.5"));
}

TEST_F(AdventureGameTest, AScoreLevelReachesItsThresholdsByScore) {
    WritePack({Level({{kScore, 500}}, 0, 0.8f)});
    SavedAttempt saved;
    saved.quests = {{kScore, 500}};
    saved.figures = {0, -1, -1};
    saved.mainNumbers = {1, 0, 0};
    saved.colors = {{0}, {}, {}};
    // One below the revive threshold of 0.6 x 500 = 300. Reaching a threshold exactly is enough,
    // as the steps to 300 and 400 show, whereas clearing the level takes more than its target.
    saved.score = 299;
    StoreAttempt(saved);
    StartLevel();
    game->CheckLogicLevel();
    EXPECT_FALSE(game->IsReviveAvailable());
    State().SetScore(300);
    game->CheckLogicLevel();
    EXPECT_TRUE(game->IsReviveAvailable()) << "0.6 x 500";
    EXPECT_EQ(State().LogicLevel(), 2);
    State().SetScore(400);
    game->CheckLogicLevel();
    EXPECT_EQ(State().LogicLevel(), 4) << "0.8 x 500";
    // 400 of 500 points are scored, so 100 / 500 = 0.2 of the goal remains.
    EXPECT_FLOAT_EQ(game->RemainRate(), 0.2f);
}

TEST_F(AdventureGameTest, ASavedAttemptResumesWithEveryBrickColourWithoutStartingAgain) {
    WritePack({Level({{3, 10}}, 2)});
    SavedAttempt saved;
    // The attempt has 7 left where the level file asks for 10, so the check below tells the stored
    // quest from a freshly loaded one.
    saved.quests = {{3, 7}};
    saved.field[8 * 2 + 1] = 5;
    saved.figures = {3, -1, 6};
    saved.mainNumbers = {2, 0, 5};
    // Mixed colours within a figure: restoring only the main number would give every brick the
    // same colour and fail the comparison below.
    saved.colors = {{1, 3, 1, 3}, {}, {4, 4, 3, 4}};
    saved.score = 120;
    saved.gameTryCount = 3;
    StoreAttempt(saved);
    StartLevel();
    EXPECT_EQ(FindCall("LEVEL_START"), nullptr);
    EXPECT_EQ(game->Score(), 120);
    EXPECT_EQ(Remaining(), std::vector<int>{7});
    EXPECT_EQ(game->field[2][1]->Number(), 5);
    EXPECT_TRUE(game->figureControllers[1]->bricks.empty());
    const auto stored = State().GetFigureSubIndexes();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[0].indexes, (std::vector<int>{1, 3, 1, 3}));
    EXPECT_EQ((*stored)[2].indexes, (std::vector<int>{4, 4, 3, 4}));
    // The main colour comes from the stored main number 5, even though one of the figure's bricks
    // has another colour.
    EXPECT_EQ(game->figureControllers[2]->MainBlockColor, 5);
}

TEST_F(AdventureGameTest, AfterTheLevelChangesInAProcessTheNextLevelStartsFreshWithItsFirstTry) {
    WritePack({Level({{3, 10}}), Level({{4, 6}})});
    SavedAttempt saved;
    saved.quests = {{3, 7}};
    saved.figures = {0, -1, -1};
    saved.mainNumbers = {1, 0, 0};
    saved.colors = {{0}, {}, {}};
    saved.gameTryCount = 4;
    StoreAttempt(saved);
    // The stored attempt was made for the first level. Resuming it here would show 7 bricks left
    // and a fourth try, where the second level must show its own 6 and a first try.
    UserProgress::Current().SetLevelIndex(1);
    StartLevel();
    EXPECT_EQ(Remaining(), std::vector<int>{6});
    EXPECT_EQ(State().GameTryCount(), 1);
    EXPECT_NE(FindCall("LEVEL_START"), nullptr);
}

TEST_F(AdventureGameTest, AMissingLevelLeavesTheBoardAloneWithAMessage) {
    // No pack is written in this test, so the level lookup finds no file. The start must still
    // return, with an empty board, no level data and a message in the log.
    StartLevel();
    EXPECT_EQ(game->GetBlockCount(), 0);
    EXPECT_FALSE(game->CurrentLevelData());
    EXPECT_TRUE(log.Contains("is not available"));
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
