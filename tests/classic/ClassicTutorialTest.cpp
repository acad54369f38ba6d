/*
 * Walks a new player through the three tutorial steps and checks the board, figure, score, events
 * and stored state at each. Every step offers one figure in the middle slot and accepts it only
 * where it completes the step's lines. An accepted drop is followed by a delay before the next
 * board is laid, so tests either let that time pass with PlayStep or drop by hand to look at the
 * state in between. Two tests restart the process, keeping just the data folder, to see a
 * half-finished tutorial resume.
 */
#include <gtest/gtest.h>

#include "ClassicGameFixture.h"
#include "analytics/GameEvents.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

using Result = BotFinger::Result;

// Where each step's figure has to go (its lowest corner) to complete the step's lines.
constexpr Vector2Int kStepTargets[] = {{3, 3}, {2, 3}, {3, 3}};
// The tutorial fills the middle slot and leaves the outer two empty.
constexpr int kTutorialSlot = 1;

class ClassicTutorialTest : public ClassicGameTest {
protected:
    // Plays the current step's drop and waits for the next step to be set up.
    void PlayStep(int step) {
        // A failed ASSERT leaves this helper but not the test that called it, so the step number
        // in the message tells where things first went wrong.
        ASSERT_EQ(Drop(kTutorialSlot, kStepTargets[step]), Result::Accepted) << "step " << step;
        // The extra 0.1 s carries the clock clearly past the delay, so the next step is set up
        // when this returns.
        world->RunFor(ClassicTutorial::kNextTutorialStepDelay + 0.1);
    }
};

TEST_F(ClassicTutorialTest, ANewPlayerStartsOnTheFirstStepsBoardWithOneFlatFigure) {
    StartGame();
    EXPECT_EQ(Board(), BitsFrom({"...###..", "...###..", "...###..", "...###..", "........",
                                 "...###..", "...###..", "...###.."}));
    EXPECT_EQ(game->field[3][7]->Number(), 1);  // the top row holds number 1, the bottom row 8
    EXPECT_EQ(game->field[5][0]->Number(), 8);
    // -1 marks an empty slot; the figure's raw index 2 is three bricks in a row.
    EXPECT_EQ(game->Figures(), (std::vector<int>{-1, 2, -1}));
    EXPECT_EQ(SlotBrickCount(0), 0);
    EXPECT_EQ(SlotBrickCount(1), 3);
    EXPECT_EQ(SlotBrickCount(2), 0);
    EXPECT_TRUE(game->figureControllers[1]->IsDemonstrating());
    EXPECT_EQ(State().TutorialLevel(), 0);
    EXPECT_EQ(State().GameTryCount(), 1);
    EXPECT_NE(FindCall(LogEventController::Sink::Quillo, "TUTORIAL_1_START"), nullptr);
    EXPECT_NE(FindCall(LogEventController::Sink::AnalyticsService, "TUTORIAL_1_START"), nullptr);
}

TEST_F(ClassicTutorialTest, EachStepLaysItsBoardAndFigure) {
    struct Step {
        BoardPicture board;
        int raw;
        float rotation;
    };
    // Pictures list the top row first while y counts from the bottom, so the gap in the first
    // picture's fifth row is y = 3. That is where kStepTargets puts the figure: columns 3, 4 and 5
    // are then complete.
    const Step steps[] = {
        {{"...###..", "...###..", "...###..", "...###..", "........", "...###..", "...###..",
          "...###.."},
         2,
         0},
        {{"........", "........", "##.#####", "##.#####", "##.#####", "........", "........",
          "........"},
         2,
         90},
        {{"...##...", "...##...", "...##...", "###..###", "###..###", "...##...", "...##...",
          "...##..."},
         6,
         0},
    };
    StartGame();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Board(), BitsFrom(steps[step].board));
        EXPECT_EQ(game->Figures()[kTutorialSlot], steps[step].raw);
        EXPECT_EQ(game->FigureRotations()[kTutorialSlot], steps[step].rotation);
        // Only the first two steps are played, because the third drop would end the tutorial
        // instead of laying another board.
        if (step < 2)
            PlayStep(step);
    }
}

TEST_F(ClassicTutorialTest, DropsThatMissTheShownLinesAreRefusedAndTheDemonstrationRestarts) {
    StartGame();
    // The first origin is the telling one: the figure covers (0,0) to (2,0), all free, but the
    // bottom row then has 6 of 8 cells, so fitting alone is not enough.
    const Vector2Int refused[] = {
        {0, 0},   // fits, but completes no line
        {3, 4},   // over bricks
        {6, 3},   // partly off the board
        {-2, 3},  // off the board
    };
    for (const Vector2Int origin : refused) {
        SCOPED_TRACE(testing::Message() << origin.x << ", " << origin.y);
        // Cleared for each origin, so the check for events below sees what this one drop caused
        // and not the start of the tutorial.
        ClearRecords();
        EXPECT_EQ(Drop(kTutorialSlot, origin), Result::Refused);
        EXPECT_EQ(SlotBrickCount(kTutorialSlot), 3);
        EXPECT_EQ(State().Score(), 0);
        EXPECT_EQ(State().TutorialLevel(), 0);
        EXPECT_TRUE(game->figureControllers[kTutorialSlot]->IsDemonstrating());
        EXPECT_TRUE(QuilloEvents().empty());
    }
    EXPECT_EQ(Board(), BitsFrom({"...###..", "...###..", "...###..", "...###..", "........",
                                 "...###..", "...###..", "...###.."}));
}

TEST_F(ClassicTutorialTest, TheBotsHandTooIsRefusedAMoveThatMissesTheShownLines) {
    StartGame();
    // Kept from before the move, to show that a refused move leaves the board untouched.
    const BoardBits lesson = Board();
    // Fits, but completes no line: no drag preview has judged it, the lesson must.
    EXPECT_FALSE(game->PlayMove(kTutorialSlot, {0, 0}));
    EXPECT_EQ(Board(), lesson);
    EXPECT_EQ(SlotBrickCount(kTutorialSlot), 3);
    EXPECT_EQ(State().TutorialLevel(), 0);

    EXPECT_TRUE(game->PlayMove(kTutorialSlot, kStepTargets[0]));
    EXPECT_EQ(SlotBrickCount(kTutorialSlot), 0);
    // One point for each of the three bricks; the three columns they complete add nothing.
    EXPECT_EQ(State().Score(), 3);
}

TEST_F(ClassicTutorialTest, StepsEarnOnlyTheirCellsWithoutLinesOrCombo) {
    StartGame();
    // The figures have 3, 3 and 4 bricks, so the running totals are 3, 6 and 10. Every step
    // completes lines, yet combo and removed lines stay at 0.
    const int expectedScores[] = {3, 6, 10};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        PlayStep(step);
        EXPECT_EQ(State().Score(), expectedScores[step]);
        EXPECT_EQ(State().Combo(), 0);
        EXPECT_EQ(State().RemovedLine(), 0);
        // Steps count from 0 here, while the event names count from 1.
        EXPECT_NE(
            FindCall(LogEventController::Sink::Quillo, GameEvents::TutorialEndEventName(step + 1)),
            nullptr);
        EXPECT_NE(FindCall(LogEventController::Sink::AnalyticsService,
                           GameEvents::TutorialEndEventName(step + 1)),
                  nullptr);
    }
    // Lines did vanish in the tutorial, but they must not use up the event for the player's first
    // break.
    EXPECT_EQ(FindCall(LogEventController::Sink::Quillo, "FIRST_BREAK"), nullptr);
}

TEST_F(ClassicTutorialTest, TheThirdDropEndsTheTutorialWithAWaveAtOnce) {
    StartGame();
    PlayStep(0);
    PlayStep(1);
    // Dropped directly, since PlayStep would let the delay pass and hide whether the wave comes at
    // once.
    ASSERT_EQ(Drop(kTutorialSlot, kStepTargets[2]), Result::Accepted);
    EXPECT_EQ(State().TutorialLevel(), -1);
    EXPECT_FALSE(game->IsTutorialRunning());
    EXPECT_EQ(State().WaveCount(), 1);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_GT(SlotBrickCount(slot), 0) << slot;
    // The last square completes columns 3 and 4 together with rows 3 and 4, which hold every brick
    // of that step, so nothing stays behind.
    EXPECT_EQ(Board(), BoardBits{0});
    EXPECT_FALSE(State().IsGameOver());
    // The end must already be in the store, or a player quitting now would get the tutorial again.
    EXPECT_EQ(StoredState()["tutorialLevel"], -1);
}

TEST_F(ClassicTutorialTest, APlayerWhoQuitsMidStepGetsTheStepBackWithItsRule) {
    StartGame();
    PlayStep(0);
    // Progress has to come from the data folder: the world, the timers and the recorded events are
    // all made anew.
    RestartProcess();
    StartGame();
    EXPECT_EQ(State().TutorialLevel(), 1);
    EXPECT_EQ(Board(), BitsFrom({"........", "........", "##.#####", "##.#####", "##.#####",
                                 "........", "........", "........"}));
    EXPECT_EQ(game->Figures()[kTutorialSlot], 2);
    EXPECT_EQ(game->FigureRotations()[kTutorialSlot], 90);
    EXPECT_FALSE(game->figureControllers[kTutorialSlot]->IsDemonstrating());
    // The recorder is new since the restart, so finding nothing means that resuming did not
    // announce the step a second time.
    EXPECT_EQ(FindCall(LogEventController::Sink::Quillo, "TUTORIAL_2_START"), nullptr);
    // The upright figure would cover (0,0) to (0,2), which are free, but it completes no line. The
    // refusal shows that the step's rule came back along with its board.
    EXPECT_EQ(Drop(kTutorialSlot, {0, 0}), Result::Refused);
    EXPECT_EQ(Drop(kTutorialSlot, kStepTargets[1]), Result::Accepted);
}

TEST_F(ClassicTutorialTest, AGameStoredBeforeTheNextStepAppearedContinuesWithThatStep) {
    StartGame();
    ASSERT_EQ(Drop(kTutorialSlot, kStepTargets[0]),
              Result::Accepted);  // quit before the 0.5 s pass
    RestartProcess();
    StartGame();
    // The first figure is spent and the second not yet dealt, so the resumed game begins with an
    // empty slot and has to run the delay itself.
    EXPECT_EQ(SlotBrickCount(kTutorialSlot), 0);
    world->RunFor(ClassicTutorial::kNextTutorialStepDelay + 0.1);
    EXPECT_EQ(game->Figures()[kTutorialSlot], 2);
    EXPECT_EQ(SlotBrickCount(kTutorialSlot), 3);
    EXPECT_EQ(Drop(kTutorialSlot, kStepTargets[1]), Result::Accepted);
}

TEST_F(ClassicTutorialTest, TheDemonstrationAimsAtTheStepsTargetCells) {
    StartGame();
    // Step 0 shows the figure's centre over column 4, row 5 from the top (y = 3).
    const Engine::Vec2 target = game->Tutorial().GetWorldPositionFromBoardIndices({4, 4});
    const Engine::Vec2 corner = Engine::RectGeometry::WorldBottomLeft(*game->fieldTransform);
    const Engine::Vec2 cell = game->GetWorldBrickSize();
    // The centre of a cell lies half a cell past its index, hence 4.5 cells from the left edge.
    EXPECT_FLOAT_EQ(target.x, corner.x + 4.5f * cell.x);
    // Row index 4 from the top is 7 - 4 = 3 from the bottom, so its centre is 3.5 cells up.
    EXPECT_FLOAT_EQ(target.y, corner.y + 3.5f * cell.y);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
