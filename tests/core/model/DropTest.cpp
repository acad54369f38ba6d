// The pure drop of the game model against the step-by-step drop the rules describe.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <ostream>
#include <random>
#include <string_view>
#include <vector>

#include "core/model/Drop.h"
#include "core/reference/LiteralDrop.h"
#include "core/reference/RandomBoards.h"

namespace PuzzleGame::Gameplay {
namespace {

using Reference::LiteralDrop;
using Reference::LiteralGame;
using Reference::LiteralGameOf;

// Drops a combo can go without a cleared line: each such drop takes one life, and the combo is
// lost when the count reaches 0.
constexpr int kComboLives = 3;
// Paid on top of a drop's own points when the board is emptied. It goes into the score but not
// into movePoints, so a drop of 1 + 10 points that earns it leaves a score of 311 and movePoints
// of 11.
constexpr int kAllClearBonus = 300;

// The combo lives and the bonus are the same in each test, so a test picks just the mode and
// whether the drop belongs to a lesson.
DropRules Rules(ScoringMode mode, bool lesson = false) {
    return {mode, lesson, kComboLives, kAllClearBonus};
}

// A board drawn row by row from the top: '.' empty, a digit the number of a brick.
GameModel ModelWithBoard(const std::array<std::string_view, kBoardSize>& rows) {
    // Row 0 of the drawing is the top of the board while y grows upwards, so row i lands on y =
    // kBoardSize - 1 - i. With eight rows the last string is y 0, and its first character is the
    // cell {0, 0}.
    GameModel model;
    for (int i = 0; i < kBoardSize; ++i) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (rows[i][x] != '.')
                model.PlaceBrick({x, kBoardSize - 1 - i}, rows[i][x] - '0');
        }
    }
    return model;
}

// The slot's number array can be longer than the figure; only its first brickCount entries belong
// to bricks, so the rest is cut off before the literal drop sees it.
std::vector<int> SlotNumbers(const GameModel::Slot& slot) {
    return {slot.numbers.begin(), slot.numbers.begin() + slot.Shape().brickCount};
}

// Drops slot 0 through the model and the same figure through the literal drop, and requires
// the two to agree on everything the drop did.
DropOutcome DropBoth(const GameModel& model, Vector2Int firstCell, const DropRules& rules) {
    // The literal game is filled from the model before either drop. LiteralDrop then changes it in
    // place, while Drop leaves the model alone and returns the new state in outcome.after, so the
    // comparisons below set after against literal.
    const GameModel::Slot& slot = model.tray[0];
    LiteralGame literal = LiteralGameOf(model);
    const Reference::LiteralDropResult expected =
        LiteralDrop(literal, slot.Id(), SlotNumbers(slot), firstCell,
                    rules.mode == ScoringMode::Adventure, rules.lesson);
    // The two drops are aimed differently: the literal one takes the cell of the figure's first
    // brick, the model's takes the origin of the shape. OriginFor turns the first into the second,
    // so both mean the same place.
    const DropOutcome outcome = Drop(model, 0, OriginFor(model, 0, firstCell), rules);

    EXPECT_EQ(outcome.accepted, expected.accepted);
    // A refused drop must hand back the model exactly as it was. The other results describe a drop
    // that happened, so they are not compared here.
    if (!outcome.accepted) {
        EXPECT_EQ(outcome.after, model);
        return outcome;
    }
    // placedCells has room for more cells than a figure may fill; only the first placedCount
    // entries are meaningful.
    const std::vector<Vector2Int> placed(outcome.placedCells.begin(),
                                         outcome.placedCells.begin() + outcome.placedCount);
    // Comparing vectors checks the order as well as the cells, so both drops must list the bricks
    // in the same sequence. The same holds for the lines and the destroyed cells below.
    EXPECT_EQ(placed, expected.placedCells);
    std::vector<Reference::LiteralLine> lines;
    ForEachClearedLine(outcome.lines, [&](ClearedLine line) {
        lines.push_back({line.x, line.y, line.isVertical});
    });
    EXPECT_EQ(lines.size(), expected.lines.size());
    // The size check above does not stop the function when it fails, so the loop is bounded by
    // both lists to avoid reading past the shorter one.
    for (std::size_t i = 0; i < lines.size() && i < expected.lines.size(); ++i) {
        EXPECT_EQ(lines[i].x, expected.lines[i].x) << i;
        EXPECT_EQ(lines[i].y, expected.lines[i].y) << i;
        EXPECT_EQ(lines[i].isVertical, expected.lines[i].isVertical) << i;
    }
    std::vector<Vector2Int> destroyed;
    ForEachClearedCell(outcome.lines, [&](Vector2Int cell) { destroyed.push_back(cell); });
    EXPECT_EQ(destroyed, expected.destroyed);
    EXPECT_EQ(outcome.movePoints, expected.calculatedScore);
    // Only whether the bonus was paid is compared here; its amount is covered by the score
    // comparison further down.
    EXPECT_EQ(outcome.allClearBonus > 0, expected.allClear);

    const GameModel& after = outcome.after;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            // Occupancy and brick numbers are checked separately, because a cell could be freed in
            // one and left behind in the other.
            EXPECT_EQ(after.IsOccupied({x, y}), literal.occupied[x][y]) << x << ", " << y;
            EXPECT_EQ(after.NumberAt({x, y}), literal.numbers[x][y]) << x << ", " << y;
        }
    }
    EXPECT_EQ(after.score, literal.score);
    EXPECT_EQ(after.combo, literal.combo);
    EXPECT_EQ(after.bestCombo, literal.bestCombo);
    EXPECT_EQ(after.comboLife, literal.comboLife);
    EXPECT_EQ(after.removedLine, literal.removedLine);
    EXPECT_EQ(after.quests, literal.quests);
    EXPECT_TRUE(after.tray[0].Empty());
    return outcome;
}

TEST(ModelDrop, EveryShapeInEveryRotationLandsWhereTheLiteralDropPutsIt) {
    // A board with a few bricks, so some places are taken and some are free.
    const GameModel board = ModelWithBoard({"1......2", "........", "...3....", "........",
                                            "........", "......4.", "........", "5......."});
    // Tries each of the 17 raw shapes in four rotations with its first brick on each of the 64
    // cells. Places off the board or over a brick are included on purpose: there both drops must
    // refuse.
    for (int raw = 0; raw < 17; ++raw) {
        for (int turns = 0; turns < 4; ++turns) {
            SCOPED_TRACE(testing::Message() << "shape " << raw << ", " << turns * 90 << " degrees");
            GameModel model = board;
            model.SetSlot(0, raw, static_cast<float>(turns * 90), 6);
            int accepted = 0;
            for (int x = 0; x < kBoardSize; ++x) {
                for (int y = 0; y < kBoardSize; ++y) {
                    SCOPED_TRACE(testing::Message() << "first brick on " << x << ", " << y);
                    const DropOutcome outcome =
                        DropBoth(model, {x, y}, Rules(ScoringMode::Classic));
                    accepted += outcome.accepted ? 1 : 0;
                }
            }
            // Without this the test would also pass if both drops refused everything.
            EXPECT_GT(accepted, 0);
        }
    }
}

// One row of the table: the board and counters before the drop, the figure and where it goes, then
// the expected results. The score starts at 0, so the expected score is movePoints plus any bonus
// for emptying the board.
struct DropCase {
    const char* name;
    std::array<std::string_view, kBoardSize> board;
    int shape;
    int turns;
    // The cell of the figure's first brick, not the origin of its shape.
    Vector2Int firstCell;
    ScoringMode mode = ScoringMode::Classic;
    bool lesson = false;
    int combo = 0;
    // Lines removed before this drop. In Classic it decides whether emptying the board earns the
    // bonus: with 5 it is paid, with 4 it is not, even though the drop itself clears one more.
    int removedLine = 0;
    std::vector<QuestData> quests;
    // What the rules' own examples say.
    int lines = 0;
    // One point per placed brick plus the points for lines. In the table one, two and three lines
    // are worth 10, 40 and 60, multiplied in Classic by the combo before the drop plus one: two
    // lines at combo 1 with three bricks give 3 + 40 * 2 = 83. Adventure leaves the combo out, and
    // a lesson pays only for the bricks.
    int movePoints = 0;
    int score = 0;
    // The requireCount left in each quest, in the order of quests.
    std::vector<int> questsLeft;
};

// Named by its case in test output, not dumped as bytes.
void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case runs through DropBoth as well, so the hand-worked numbers and the literal drop have to
// agree with the model and thereby with each other.
class ModelDropCases : public testing::TestWithParam<DropCase> {};

TEST_P(ModelDropCases, ScoreAsTheRulesSayAndAsTheLiteralDrop) {
    const DropCase& c = GetParam();
    GameModel model = ModelWithBoard(c.board);
    // The dropped figure is numbered 7, a number the quests in the table do not ask for, so its
    // own bricks leave their counts unchanged.
    model.SetSlot(0, c.shape, static_cast<float>(c.turns * 90), 7);
    model.combo = c.combo;
    model.removedLine = c.removedLine;
    model.quests = c.quests;
    const DropOutcome outcome = DropBoth(model, c.firstCell, Rules(c.mode, c.lesson));
    ASSERT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.LineCount(), c.lines);
    EXPECT_EQ(outcome.movePoints, c.movePoints);
    EXPECT_EQ(outcome.after.score, c.score);
    std::vector<int> left;
    for (const QuestData& quest : outcome.after.quests)
        left.push_back(quest.requireCount);
    EXPECT_EQ(left, c.questsLeft);
}

constexpr std::string_view kEmpty = "........";

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits. A quest's first value is a brick number minus one: clearing ".3355111" takes two 3s off
// {2, 5}, leaving 3, leaves the second quest {2, 4} alone, and stops {4, 1} at 0 although two 5s
// go. The lone bricks outside the full lines matter in Adventure, where an emptied board would add
// 300 to the score.
INSTANTIATE_TEST_SUITE_P(
    Table, ModelDropCases,
    testing::Values(
        DropCase{"OneRowNoCombo",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "1.......", "..111111"},
                 1,
                 0,
                 {0, 0},
                 ScoringMode::Classic,
                 false,
                 0,
                 0,
                 {},
                 1,
                 2 + 10,
                 12,
                 {}},
        DropCase{"OneColumnAtComboFour",
                 {"2.......", "2.......", "2.......", "2.......", "2.......", "2.......", kEmpty,
                  kEmpty},
                 1,
                 1,
                 {0, 0},
                 ScoringMode::Classic,
                 false,
                 4,
                 0,
                 {},
                 1,
                 2 + 50,
                 52,
                 {}},
        DropCase{"ACrossThroughTheDroppedCell",
                 {"...3....", "...3....", "...3....", "...3....", "333.3333", "...3....",
                  "...3....", "...3...."},
                 0,
                 0,
                 {3, 3},
                 ScoringMode::Classic,
                 false,
                 0,
                 0,
                 {},
                 2,
                 1 + 40,
                 41,
                 {}},
        DropCase{"ThreeRowsAtComboZero",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".4444444", ".4444444", ".4444444"},
                 2,
                 1,
                 {0, 0},
                 ScoringMode::Classic,
                 false,
                 0,
                 0,
                 {},
                 3,
                 3 + 60,
                 63,
                 {}},
        DropCase{"TwoLinesAtComboOne",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".4444444", "..444444"},
                 5,
                 0,
                 {0, 0},
                 ScoringMode::Classic,
                 false,
                 1,
                 0,
                 {},
                 2,
                 3 + 80,
                 83,
                 {}},
        DropCase{"TheBoardEmptiedAfterFiveLines",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".5555555"},
                 0,
                 0,
                 {0, 0},
                 ScoringMode::Classic,
                 false,
                 0,
                 5,
                 {},
                 1,
                 1 + 10,
                 11 + 300,
                 {}},
        DropCase{"TheBoardEmptiedAfterOnlyFourLines",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".5555555"},
                 0,
                 0,
                 {0, 0},
                 ScoringMode::Classic,
                 false,
                 0,
                 4,
                 {},
                 1,
                 1 + 10,
                 11,
                 {}},
        DropCase{"ALessonsLinesEarnOnlyTheCells",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".6666666", ".6666666", ".6666666"},
                 2,
                 1,
                 {0, 0},
                 ScoringMode::Classic,
                 true,
                 0,
                 0,
                 {},
                 3,
                 3,
                 3,
                 {}},
        DropCase{"AdventureOneLineWithFourBricks",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "1.......", "....1111"},
                 3,
                 0,
                 {0, 0},
                 ScoringMode::Adventure,
                 false,
                 0,
                 0,
                 {{0, 9}},
                 1,
                 4 + 10,
                 14,
                 {5}},
        DropCase{"AdventureTwoLinesIgnoreTheCombo",
                 {"2.......", "2.......", "2....2..", "2.......", "2.......", "2.......", kEmpty,
                  "..222222"},
                 5,
                 0,
                 {0, 0},
                 ScoringMode::Adventure,
                 false,
                 3,
                 0,
                 {},
                 2,
                 3 + 40,
                 43,
                 {}},
        DropCase{"AdventureEmptiedBoardAlwaysEarnsTheBonus",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".3333333"},
                 0,
                 0,
                 {0, 0},
                 ScoringMode::Adventure,
                 false,
                 0,
                 0,
                 {},
                 1,
                 1 + 10,
                 11 + 300,
                 {}},
        DropCase{"AdventureQuestsCountTheFirstQuestOfAColourAndStopAtZero",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "9.......", ".3355111"},
                 0,
                 0,
                 {0, 0},
                 ScoringMode::Adventure,
                 false,
                 0,
                 0,
                 {{2, 5}, {2, 4}, {4, 1}, {8, 3}},
                 1,
                 1 + 10,
                 11,
                 {3, 4, 0, 3}},
        DropCase{"AScoreQuestIsNotCountedByBricks",
                 {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "9.......", ".1111111"},
                 0,
                 0,
                 {0, 0},
                 ScoringMode::Adventure,
                 false,
                 0,
                 0,
                 {{999, 40}},
                 1,
                 11,
                 11,
                 {40}}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

// The lives go 3, 2, 1, 0 over the three drops. The combo stays at 2 until the last life is gone
// and then falls to 0, while bestCombo keeps its value.
TEST(ModelDrop, AComboSurvivesTwoDropsWithoutAClearAndBreaksOnTheThird) {
    GameModel model;
    model.combo = 2;
    model.bestCombo = 2;
    model.comboLife = kComboLives;
    for (int drop = 1; drop <= 3; ++drop) {
        SCOPED_TRACE(drop);
        model.SetSlot(0, 0, 0, 1);
        // The single cells go on the diagonal {1, 1}, {2, 2}, {3, 3}, so they neither collide nor
        // fill a line.
        const DropOutcome outcome = Drop(model, 0, {drop, drop}, Rules(ScoringMode::Classic));
        ASSERT_TRUE(outcome.accepted);
        EXPECT_EQ(outcome.after.comboLife, kComboLives - drop);
        EXPECT_EQ(outcome.after.combo, drop < 3 ? 2 : 0);
        EXPECT_EQ(outcome.comboBroken, drop == 3);
        EXPECT_EQ(outcome.after.bestCombo, 2);
        // The next drop continues from this result, whose slot 0 is used up; that is why the loop
        // fills the slot again at its start.
        model = outcome.after;
    }
}

TEST(ModelDrop, RandomDropsGiveWhatTheLiteralDropGives) {
    // A fixed seed repeats the same run with a given standard library. The distributions may draw
    // differently in another one, so the totals at the end are only loose lower bounds.
    std::mt19937_64 random(2027);
    std::uniform_int_distribution<int> number(1, 9), shape(0, 16), turns(0, 3), cell(0, 7);
    std::uniform_int_distribution<int> small(0, 6);
    std::bernoulli_distribution coin(0.5);
    int accepted = 0;
    int cleared = 0;
    for (int i = 0; i < 4000; ++i) {
        SCOPED_TRACE(i);
        GameModel model;
        // Half the boards have nearly full lines, since purely random ones would rarely let a
        // single figure complete one.
        const BoardBits bits =
            coin(random) ? Reference::NearlyFullLinesBoard(random) : Reference::RandomBoard(random);
        // A board bit is x * kBoardSize + y, so bit 13 is the cell {1, 5}.
        for (int bit = 0; bit < 64; ++bit) {
            if (bits >> bit & 1)
                model.PlaceBrick({bit / kBoardSize, bit % kBoardSize}, number(random));
        }
        const bool adventure = coin(random);
        model.SetSlot(0, shape(random), static_cast<float>(turns(random) * 90), number(random));
        // SetSlot gives the whole figure one number. Here each brick gets its own, and the zeros
        // are kept because those entries hold no brick.
        for (int& brick : model.tray[0].numbers)
            brick = brick ? number(random) : 0;
        model.score = small(random) * 100;
        model.combo = small(random);
        // Built on top of the combo, so the best is not below the current one.
        model.bestCombo = model.combo + small(random);
        // The remainder keeps the lives within 0 to 3, the range that kComboLives allows.
        model.comboLife = small(random) % 4;
        // Runs from 0 to 6, so it falls on both sides of the count that decides the Classic bonus.
        model.removedLine = small(random);
        if (adventure) {
            // Up to three quests. Colours may repeat and a count may already be 0, which exercises
            // the first-quest rule and the stop at zero.
            for (int q = small(random) % 4; q > 0; --q)
                model.quests.push_back({number(random) - 1, small(random)});
        }
        // Mostly a place where the figure fits, so the lines have their say.
        Vector2Int firstCell{cell(random), cell(random)};
        // One bit for each origin at which the figure fits on this board. If there is none, or the
        // coin says no, the random cell stays, so refused drops are tried too.
        const BoardBits fitting = model.tray[0].Shape().FittingOrigins(model.occupancy);
        if (fitting && coin(random)) {
            std::vector<int> origins;
            // rest & (rest - 1) removes the lowest set bit: 12 gives origin 2 and becomes 8, which
            // gives origin 3 and becomes 0.
            for (BoardBits rest = fitting; rest; rest &= rest - 1)
                origins.push_back(std::countr_zero(rest));
            // The list is not empty here because fitting has a bit set, so size() - 1 cannot wrap
            // around.
            const int origin =
                origins[std::uniform_int_distribution<std::size_t>(0, origins.size() - 1)(random)];
            // DropBoth expects the cell of the first brick, so that brick's offset within the
            // shape is added to the origin.
            firstCell = Vector2Int{origin / kBoardSize, origin % kBoardSize} +
                        model.tray[0].Shape().cells[0];
        }
        // Lessons are tried only in Classic, in about one drop out of seven.
        const DropRules rules = Rules(adventure ? ScoringMode::Adventure : ScoringMode::Classic,
                                      !adventure && small(random) == 0);
        const DropOutcome outcome = DropBoth(model, firstCell, rules);
        accepted += outcome.accepted ? 1 : 0;
        cleared += outcome.LineCount() > 0 ? 1 : 0;
        // One mismatch is enough; the traced index tells which round it was, and going on would
        // only bury it.
        if (HasFailure())
            break;
    }
    // These make sure that enough rounds really placed a figure and cleared lines, rather than
    // agreeing on refusals.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(cleared, 200);
}

TEST(ModelDrop, TellsWhenTheTrayIsEmptiedAndWhenNothingLeftFits) {
    GameModel model =
        ModelWithBoard({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    model.SetSlot(0, 0, 0, 1);
    // With the last figure gone there is nothing left that could fail to fit, so the tray counts
    // as emptied and the game is not over.
    DropOutcome last = Drop(model, 0, {0, 0}, Rules(ScoringMode::Classic));
    EXPECT_TRUE(last.trayEmptied);
    EXPECT_FALSE(last.gameOver);

    // A 3 x 3 block waits in slot 1; the single cell goes into the only free 3 x 3 corner.
    model = ModelWithBoard({"1.1.1.1.", ".1.1.1.1", "1.1.1.1.", ".1.1.1.1", "1.1.1.1.", "11.11...",
                            "11.11...", "11.11..."});
    model.SetSlot(0, 0, 0, 1);
    model.SetSlot(1, 13, 0, 2);
    // Puts the cell in the middle of the free corner, x 5 to 7 and y 0 to 2. No line fills up, so
    // the block in slot 1 has no place left.
    const DropOutcome blocked = Drop(model, 0, {6, 1}, Rules(ScoringMode::Classic));
    ASSERT_TRUE(blocked.accepted);
    EXPECT_FALSE(blocked.trayEmptied);
    EXPECT_TRUE(blocked.gameOver);
    // Starts again from the same model, which the drop before did not change, so the whole corner
    // is free once more.
    const DropOutcome stillFits = Drop(model, 0, {5, 0}, Rules(ScoringMode::Classic));
    ASSERT_TRUE(stillFits.accepted);
    EXPECT_TRUE(stillFits.gameOver) << "the block no longer fits once a corner cell is taken";

    // Off the board, over a brick and from an empty slot nothing happens.
    for (const auto& [slot, origin] :
         {std::pair{0, Vector2Int{0, 0}}, std::pair{0, Vector2Int{8, 0}},
          std::pair{0, Vector2Int{-1, 2}}, std::pair{2, Vector2Int{5, 0}}}) {
        // The four tries are a taken cell, a place past the right edge, one past the left edge,
        // and a free cell with the empty slot 2. The last can only be refused because of the slot.
        const DropOutcome refused = Drop(model, slot, origin, Rules(ScoringMode::Classic));
        EXPECT_FALSE(refused.accepted);
        EXPECT_EQ(refused.after, model);
    }
}

TEST(ModelDrop, AScoreLevelIsClearedOnlyPastItsTarget) {
    GameModel model;
    // A quest with 999 is a score target, here 10, and not a number of bricks to clear.
    model.quests = {{999, 10}};
    model.score = 8;
    model.SetSlot(0, 1, 0, 1);  // two bricks: 10, not past the target
    EXPECT_FALSE(Drop(model, 0, {0, 0}, Rules(ScoringMode::Adventure)).levelCleared);
    // The two bricks now bring the score to 11, which is past 10.
    model.score = 9;
    EXPECT_TRUE(Drop(model, 0, {0, 0}, Rules(ScoringMode::Adventure)).levelCleared);

    model.quests = {{0, 1}, {3, 0}};
    model.score = 0;
    // The drop clears no line, so the first quest still needs its one brick; a single open quest
    // keeps the level from being cleared.
    EXPECT_FALSE(Drop(model, 0, {0, 0}, Rules(ScoringMode::Adventure)).levelCleared);
    model.quests = {{0, 0}, {3, 0}};
    EXPECT_TRUE(Drop(model, 0, {0, 0}, Rules(ScoringMode::Adventure)).levelCleared);
    // The same finished quests do not clear a level in Classic.
    EXPECT_FALSE(Drop(model, 0, {0, 0}, Rules(ScoringMode::Classic)).levelCleared);
}

TEST(ModelDrop, ScoresAndCountsAtTheLimitStayThere) {
    GameModel model =
        ModelWithBoard({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, ".1111111"});
    // Only 5 below the limit, while the drop fills the bottom row at the largest combo. The line
    // points, the score, the combo and the line count would all overflow an int, so each has to
    // stop at INT_MAX instead of wrapping to a negative number.
    model.score = INT_MAX - 5;
    model.combo = INT_MAX;
    model.removedLine = INT_MAX;
    model.SetSlot(0, 0, 0, 1);
    const DropOutcome outcome = Drop(model, 0, {0, 0}, Rules(ScoringMode::Classic));
    ASSERT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.after.score, INT_MAX);
    EXPECT_EQ(outcome.after.combo, INT_MAX);
    EXPECT_EQ(outcome.after.removedLine, INT_MAX);
    EXPECT_EQ(outcome.movePoints, INT_MAX);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
