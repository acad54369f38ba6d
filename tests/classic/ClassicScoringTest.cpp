/*
 * Pins down what a drop is worth and what it triggers in the classic game. The game tests resume a
 * stored game, drop figures or set the combo, and then read score, combo, combo life, sounds and
 * stored state; the rule tests call ClassicScoring directly with plain numbers. A clear is priced
 * with the combo as it stood before the move, then the combo rises by one, and drops without a
 * clear use up its life. Where sounds are counted, the records are cleared after resuming, so the
 * counts cover the tested action alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ClassicGameFixture.h"
#include "classic/ClassicScoring.h"
#include "persistence/CommonText.h"
#include "persistence/CommonValue.h"
#include "platform/ui/Animator.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

using Result = BotFinger::Result;
// Pictures are read from top to bottom: the last string is row 0, so a drop at {0, 0} lands on its
// first character. A dot is a free cell and # a brick.
constexpr BoardPicture kEmpty{"........", "........", "........", "........",
                              "........", "........", "........", "........"};

// A game resumed with one figure in the first slot on the given board.
SavedGame OneFigure(const BoardPicture& board, int raw, float rotation = 0) {
    // -1 marks an empty slot, so one accepted drop uses up the whole tray.
    SavedGame saved;
    saved.field = FieldFrom(board);
    saved.figures = {raw, -1, -1};
    saved.rotations = {rotation, 0, 0};
    saved.colors = {3, 0, 0};
    return saved;
}

// One drop with the state before and after it. The points are the gain of this move and not the
// total, and comboBefore is the combo that multiplies the line points.
struct MoveCase {
    const char* name;
    BoardPicture board;
    int raw;
    float rotation;
    Vector2Int origin;
    int comboBefore;
    int points;  // the move's score
    int comboAfter;
    int lines;
    const char* sound;  // the clear's sound, or nothing
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassicMoveScoreTest : public ClassicGameTest,
                             public testing::WithParamInterface<MoveCase> {};

// The gain is one point per dropped cell plus the LineClearPoints of the lines and the old combo.
// The stored game holds no removed lines, so RemovedLine equals the lines of this move, and boards
// that end up empty stay below the five earlier lines that the all-clear bonus needs.
TEST_P(ClassicMoveScoreTest, TheMoveScoresItsCellsAndItsLinesWithTheCombo) {
    const MoveCase& c = GetParam();
    SavedGame saved = OneFigure(c.board, c.raw, c.rotation);
    saved.score = saved.topScore = 100;
    saved.combo = saved.bestCombo = c.comboBefore;
    // With a life of 2 a running combo survives one drop that clears nothing, which is how
    // NoLineOnlyTheCells keeps its combo of 3.
    saved.comboLife = c.comboBefore > 0 ? 2 : 0;
    Resume(saved);
    ClearRecords();

    ASSERT_EQ(Drop(0, c.origin), Result::Accepted);
    EXPECT_EQ(State().Score(), 100 + c.points);
    EXPECT_EQ(State().Combo(), c.comboAfter);
    EXPECT_EQ(State().RemovedLine(), c.lines);
    // A move without a clear does not renew the life and has no clear sound to expect, so both
    // checks apply to clears alone. The drop sound below is due once either way.
    if (c.lines > 0) {
        EXPECT_EQ(State().ComboLife(), CommonValue::LIFE_COMBO);
        EXPECT_EQ(CountEffect(c.sound), 1);
    }
    EXPECT_EQ(CountEffect(CommonText::NAME_SFX_DROP_BLOCK), 1);
}

// FourCellsOneLineNoCombo is 4 + 10 = 14, ThreeCellsTwoLinesComboOne is 3 + 40 * 2 = 83,
// ThreeLinesNoCombo is 3 + 60 = 63 and OneLineComboFour is 1 + 10 * 5 = 51. In
// ARowAndAColumnAtOnce a single brick completes both lines through their shared corner; it counts
// once as a cell but for two lines, so 1 + 40 = 41.
INSTANTIATE_TEST_SUITE_P(
    Examples, ClassicMoveScoreTest,
    testing::Values(MoveCase{"FourCellsOneLineNoCombo",
                             {"........", "........", "........", "........", "........",
                              "........", "........", "....####"},
                             3,
                             0,
                             {0, 0},
                             0,
                             14,
                             1,
                             1,
                             "Crush Line"},
                    MoveCase{"ThreeCellsTwoLinesComboOne",
                             {"........", "........", "........", "........", "........",
                              "........", ".#######", "..######"},
                             5,
                             0,
                             {0, 0},
                             1,
                             83,
                             2,
                             2,
                             "Combo1"},
                    MoveCase{"ThreeLinesNoCombo",
                             {"........", "........", "........", "........", "........",
                              "#.######", "#.######", "#.######"},
                             2,
                             90,
                             {1, 0},
                             0,
                             63,
                             1,
                             3,
                             "Crush Line"},
                    MoveCase{"OneLineComboFour",
                             {"........", "........", "........", "........", "........",
                              "........", "........", ".#######"},
                             0,
                             0,
                             {0, 0},
                             4,
                             51,
                             5,
                             1,
                             "Combo4"},
                    MoveCase{"ARowAndAColumnAtOnce",
                             {"#.......", "#.......", "#.......", "#.......", "#.......",
                              "#.......", "#.......", ".#######"},
                             0,
                             0,
                             {0, 0},
                             0,
                             41,
                             1,
                             2,
                             "Crush Line"},
                    MoveCase{"NoLineOnlyTheCells", kEmpty, 6, 0, {2, 2}, 3, 4, 3, 0, ""}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// A combo of 0 or 1 gets the plain clear sound. From 2 on, the number in the name is the combo
// minus one, with 8 as the highest: 5 gives Combo4, 9 gives Combo8 and 30 stays at Combo8.
// ComboSoundName has no plain sound to fall back on, so it holds the number at 1 from below.
TEST(ClassicScoringRules, TheSoundOfAClearFollowsTheCombo) {
    const std::pair<int, const char*> cases[] = {{0, "Crush Line"}, {1, "Crush Line"},
                                                 {2, "Combo1"},     {5, "Combo4"},
                                                 {9, "Combo8"},     {30, "Combo8"}};
    for (const auto& [combo, sound] : cases)
        EXPECT_EQ(ClassicScoring::LineClearSoundName(combo), sound) << combo;
    EXPECT_EQ(ClassicScoring::ComboSoundName(0), "Combo1");
    EXPECT_EQ(ClassicScoring::ComboSoundName(4), "Combo3");
    EXPECT_EQ(ClassicScoring::ComboSoundName(12), "Combo8");
}

// The line points are multiplied by one more than the combo: two lines are worth 40 without a
// combo and 40 * 2 = 80 with a combo of 1, and four lines with a combo of 2 give 80 * 3 = 240. Two
// lines at once pay more than two single clears, 40 against 20.
TEST(ClassicScoringRules, LinePointsGrowWithLinesAndCombo) {
    EXPECT_EQ(ClassicScoring::LineClearPoints(1, 0), 10);
    EXPECT_EQ(ClassicScoring::LineClearPoints(2, 0), 40);
    EXPECT_EQ(ClassicScoring::LineClearPoints(2, 1), 80);
    EXPECT_EQ(ClassicScoring::LineClearPoints(4, 2), 240);
}

// Signed overflow is undefined behaviour in C++, so the limit has to be checked before it is
// crossed or in a wider type. Both ends clamp: kMax - 5 plus 10 stays at kMax and kMin minus 1
// stays at kMin, while kMax minus 1 is an ordinary sum.
TEST(ClassicScoringRules, PointsAndCountsStopAtTheLimitInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const struct {
        int a, b, sum;
    } sums[] = {{1, 2, 3},        {kMax, 1, kMax},      {kMax - 5, 10, kMax}, {kMax, kMax, kMax},
                {kMin, -1, kMin}, {kMax, -1, kMax - 1}, {-7, 3, -4}};
    for (const auto& c : sums)
        EXPECT_EQ(ClassicScoring::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
    // The multiplier, combo + 1, would itself overflow at kMax, before a product is formed. In the
    // next line the multiplier still fits, at about 715 million, but its product with the points
    // of six lines does not.
    EXPECT_EQ(ClassicScoring::LineClearPoints(2, kMax), kMax);
    EXPECT_EQ(ClassicScoring::LineClearPoints(6, kMax / 3), kMax);
}

// A stored game at the very top: the clear counts, the score stays the largest there is.
TEST_F(ClassicGameTest, AClearOnTopOfTheLargestScoreKeepsIt) {
    SavedGame saved = OneFigure({"........", "........", "........", "........", "........",
                                 "........", "........", ".#######"},
                                0);
    // Score, combo and removed lines start at the limit, so this one clear tries to push each of
    // them past it.
    saved.score = saved.topScore = std::numeric_limits<int>::max();
    saved.combo = saved.bestCombo = std::numeric_limits<int>::max();
    saved.comboLife = 2;
    saved.removedLine = std::numeric_limits<int>::max();
    Resume(saved);
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);
    EXPECT_EQ(State().Score(), std::numeric_limits<int>::max());
    EXPECT_EQ(State().Combo(), std::numeric_limits<int>::max());
    EXPECT_EQ(State().RemovedLine(), std::numeric_limits<int>::max());
    // The stored copy is checked as well, since it is what the next start would read.
    EXPECT_EQ(StoredState()["score"], std::numeric_limits<int>::max());
}

class ClassicComboTest : public ClassicGameTest {
protected:
    // The in-game combo display, as the in-game scene hands it to the game.
    Engine::UI::Animator* AttachComboDisplay() {
        // Call this after Resume, since it writes into the running game.
        Engine::Object* display = world->CreateObject("Combo Display");
        auto* animator = display->AddComponent<Engine::UI::Animator>();
        // It starts hidden, so a test that finds it active afterwards knows that the game switched
        // it on.
        display->SetActive(false);
        game->comboDisplayAnimator = animator;
        return animator;
    }
};

// Single cells at x = 0, 2 and 4 in row 4 complete no line. The life goes from LIFE_COMBO to 2, 1
// and 0, and the combo is lost when it reaches 0, while the best combo stays.
TEST_F(ClassicComboTest, TheComboSurvivesTwoDropsWithoutAClearAndBreaksOnTheThird) {
    SavedGame saved;
    saved.figures = {0, 0, 0};
    saved.colors = {1, 2, 3};
    saved.combo = saved.bestCombo = 2;
    saved.comboLife = CommonValue::LIFE_COMBO;
    Resume(saved);
    Engine::UI::Animator* display = AttachComboDisplay();
    // Shown by hand, so that the last check can tell that breaking the combo hides it.
    display->GetObject()->SetActive(true);

    const int combos[] = {2, 2, 0};
    const int lives[] = {2, 1, 0};
    for (int drop = 0; drop < 3; ++drop) {
        SCOPED_TRACE(drop);
        ASSERT_EQ(Drop(drop, {drop * 2, 4}), Result::Accepted);
        EXPECT_EQ(State().Combo(), combos[drop]);
        EXPECT_EQ(State().ComboLife(), lives[drop]);
    }
    EXPECT_FALSE(display->GetObject()->ActiveSelf());
    EXPECT_EQ(State().BestCombo(), 2);
}

TEST_F(ClassicComboTest, AClearRenewsTheComboLifeAndTheSecondComboShowsTheDisplay) {
    SavedGame saved = OneFigure({"........", "........", "........", "........", "........",
                                 "........", "........", ".#######"},
                                0);
    // With one life left, a drop without a clear would end the combo. The clear raises it from 1
    // to 2, which is enough to show the display.
    saved.combo = saved.bestCombo = 1;
    saved.comboLife = 1;
    Resume(saved);
    Engine::UI::Animator* display = AttachComboDisplay();
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);
    EXPECT_EQ(State().Combo(), 2);
    EXPECT_EQ(State().ComboLife(), CommonValue::LIFE_COMBO);
    EXPECT_TRUE(display->GetObject()->ActiveSelf());
    EXPECT_TRUE(display->IsTriggerSet(GameControllerViredOdeza::kEffectStartTrigger));
}

TEST_F(ClassicComboTest, ASettingOfTheComboByHandRenewsItsLifeAndSaves) {
    SavedGame saved = OneFigure(kEmpty, 0);
    Resume(saved);
    ClearRecords();
    // No drop is involved, so the sound, the renewed life and the save all have to come from
    // SetCombo itself. The best combo rises along with the combo, and the sound is numbered one
    // below it.
    game->SetCombo(4);
    EXPECT_EQ(State().Combo(), 4);
    EXPECT_EQ(State().BestCombo(), 4);
    EXPECT_EQ(State().ComboLife(), CommonValue::LIFE_COMBO);
    EXPECT_EQ(CountEffect("Combo3"), 1);
    EXPECT_EQ(StoredState()["combo"], 4);
}

struct AllClearCase {
    const char* name;
    int removedLineBefore;
    BoardPicture board;
    bool bonus;
};

void PrintTo(const AllClearCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassicAllClearTest : public ClassicGameTest,
                            public testing::WithParamInterface<AllClearCase> {};

// The lines are counted before the drop: 5 are enough and 4 are not, although the clear itself
// brings 4 up to 5. In the third case 12 lines would do, but one brick is left in row 4.
TEST_P(ClassicAllClearTest, TheBonusNeedsFiveEarlierLinesAndAnEmptyBoard) {
    const AllClearCase& c = GetParam();
    SavedGame saved = OneFigure(c.board, 3);
    saved.removedLine = c.removedLineBefore;
    saved.waveCount = 7;
    saved.score = saved.topScore = 500;
    Resume(saved);
    ClearRecords();
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);

    // 500 stored points, 4 for the cells, 10 for one line without a combo, and the bonus if it is
    // due.
    const int expected = 500 + 14 + (c.bonus ? CommonValue::SCORE_SWIPE : 0);
    EXPECT_EQ(State().Score(), expected);
    EXPECT_EQ(CountEffect(CommonText::NAME_SFX_CLEAR_BOARD), c.bonus ? 1 : 0);
    // The pointer is null when no such event was sent, so the event must exist exactly when the
    // bonus is paid. Its parameters are compared by position, and its score already includes the
    // bonus.
    const auto* event = FindCall(LogEventController::Sink::Quillo, "ALL_CLEAR");
    ASSERT_EQ(event != nullptr, c.bonus);
    if (event) {
        ASSERT_EQ(event->params.size(), 3u);
        EXPECT_EQ(event->params[0].Key, "connected_days");
        EXPECT_EQ(event->params[1].Key, "score");
        EXPECT_EQ(event->params[1].NumericValue, expected);
        EXPECT_EQ(event->params[2].Key, "wave");
        EXPECT_EQ(event->params[2].NumericValue, 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ClassicAllClearTest,
    testing::Values(AllClearCase{"FiveLinesBeforeAndAnEmptyBoard",
                                 5,
                                 {"........", "........", "........", "........", "........",
                                  "........", "........", "....####"},
                                 true},
                    AllClearCase{"OnlyFourLinesBefore",
                                 4,
                                 {"........", "........", "........", "........", "........",
                                  "........", "........", "....####"},
                                 false},
                    AllClearCase{"ABrickStaysOnTheBoard",
                                 12,
                                 {"........", "........", "........", "..#.....", "........",
                                  "........", "........", "....####"},
                                 false}),
    [](const testing::TestParamInfo<AllClearCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
