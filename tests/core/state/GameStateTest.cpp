/*
 * Pins down how GameState scores, raises its events, saves snapshots and undoes them. The fixture
 * listens to both events from its constructor on, so what a setter raises shows up in updates_ and
 * achievements_. StartGame reaches the wanted try count and best score through the ordinary
 * setters and then clears both records, so later expectations count just what the test itself did.
 * The score rules run as a table of cases, the other rules as single tests on a fresh state, and
 * the section lookup is static and needs no state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/state/GameState.h"

namespace PuzzleGame::Gameplay {
namespace {

// A state with listeners that count what it raised.
class GameStateFixture : public ::testing::Test {
protected:
    // The listeners capture this, which holds because state_ is a member and ends together with
    // the fixture.
    GameStateFixture() {
        state_.StateUpdate.Add([this] { ++updates_; });
        state_.HighScoreAchieved.Add(
            [this](const HighScoreAchievement& a) { achievements_.push_back(a); });
    }

    // A state in its `tryCount`-th game whose best score stands at `topScore`.
    void StartGame(int tryCount, int topScore) {
        state_.SetGameTryCount(tryCount);
        // The best is raised by scoring it, as a player would. For 0 the step is skipped and the
        // best stays where a fresh state has it.
        if (topScore > 0)
            state_.SetScore(topScore);
        // Going back to zero leaves the best standing, because a lower score never pulls it down.
        state_.SetScore(0);
        // Scoring topScore has set this flag, and a set flag would silence the announcement that
        // the tests look for.
        state_.SetIsHighScored(false);
        achievements_.clear();
        updates_ = 0;
    }

    GameState state_;
    int updates_ = 0;
    std::vector<HighScoreAchievement> achievements_;
};

struct ScoreCase {
    const char* name;
    int gameTryCount;
    int topScore;
    // Put in place after StartGame, which clears the flag.
    bool alreadyHighScored;
    int newScore;
    int expectedTop;
    bool expectedHighScored;
    bool expectsAchievement;
};

class ScoreSetter : public GameStateFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreSetter, FollowsTheBestScoreRules) {
    const ScoreCase& c = GetParam();
    StartGame(c.gameTryCount, c.topScore);
    state_.SetIsHighScored(c.alreadyHighScored);

    state_.SetScore(c.newScore);

    EXPECT_EQ(state_.Score(), c.newScore);
    EXPECT_EQ(state_.TopScore(), c.expectedTop);
    EXPECT_EQ(state_.IsHighScored(), c.expectedHighScored);
    // One update for each SetScore, whether or not the best moves. Setting the flag beforehand
    // adds none.
    EXPECT_EQ(updates_, 1);
    // An ASSERT leaves the test on failure, so achievements_[0] is read just when it exists.
    ASSERT_EQ(achievements_.size(), c.expectsAchievement ? 1u : 0u);
    if (c.expectsAchievement) {
        EXPECT_EQ(achievements_[0].oldTopScore, c.topScore);
        EXPECT_EQ(achievements_[0].newTopScore, c.newScore);
        EXPECT_EQ(achievements_[0].gameTryCount, c.gameTryCount);
    }
}

// An announcement needs three things: a second or later game, an old best above zero and a flag
// not yet set. With try count 3 and best 100, a score of 150 gives best 150, sets the flag and
// announces 100 to 150; the same score in game 1 does all but announce. Exactly 100 is no new
// best. The lambda turns the case name into the test name, so names must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    GameState, ScoreSetter,
    ::testing::Values(
        ScoreCase{"BeatingTheBestInALaterGameIsAnnounced", 3, 100, false, 150, 150, true, true},
        ScoreCase{"TheFirstGameSetsTheFlagQuietly", 1, 100, false, 150, 150, true, false},
        ScoreCase{"AnOldBestOfZeroSetsTheFlagQuietly", 4, 0, false, 10, 10, true, false},
        ScoreCase{"AnAnnouncedBestIsNotAnnouncedAgain", 3, 100, true, 150, 150, true, false},
        ScoreCase{"EqualToTheBestChangesNothing", 3, 100, false, 100, 100, false, false},
        ScoreCase{"BelowTheBestChangesNothing", 3, 100, false, 40, 100, false, false},
        ScoreCase{"TheSecondGameCounts", 2, 100, false, 101, 101, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStateFixture, PassingTheBestTwiceInOneGameIsAnnouncedOnce) {
    StartGame(5, 300);
    // 320 passes 300 and is announced. The flag it sets keeps 400 quiet, though the best still
    // moves on to 400.
    state_.SetScore(320);
    state_.SetScore(400);
    ASSERT_EQ(achievements_.size(), 1u);
    EXPECT_EQ(achievements_[0].oldTopScore, 300);
    EXPECT_EQ(achievements_[0].newTopScore, 320);
    EXPECT_EQ(state_.TopScore(), 400);
}

TEST_F(GameStateFixture, DisplayedFieldsRaiseStateUpdateAndPlainOnesDoNot) {
    state_.SetCombo(2);
    state_.SetBestCombo(3);
    state_.SetComboLife(1);
    state_.SetQuests(std::make_shared<std::vector<QuestData>>());
    state_.ForceStateUpdate();
    // One update from each of the five calls above, the forced one included.
    EXPECT_EQ(updates_, 5);

    state_.SetPlayTime(9);
    state_.SetLogicLevel(3);
    state_.SetTutorialLevel(-1);
    state_.SetIsGameOver(true);
    state_.SetHighScoreTryCount(2);
    state_.SetOldTopScore(7);
    state_.SetThemeId("Default");
    state_.SetField(std::vector<int>{1});
    EXPECT_EQ(updates_, 5);
    EXPECT_EQ(state_.Combo(), 2);
    EXPECT_EQ(state_.BestCombo(), 3);
    EXPECT_EQ(state_.ComboLife(), 1);
}

TEST_F(GameStateFixture, IsFirstStageUntilTheSecondGame) {
    // The list takes its element type from the first entry, which is why that one alone spells out
    // std::pair. Tries 0 and 1 both count as the first stage.
    for (const auto& [tries, first] : {std::pair{0, true}, {1, true}, {2, false}, {9, false}}) {
        state_.SetGameTryCount(tries);
        EXPECT_EQ(state_.IsFirstStage(), first) << tries;
    }
}

TEST_F(GameStateFixture, ArraysAreCopiedInAndOutAndNullStaysNull) {
    std::vector<int> board(64, 0);
    board[5] = 3;
    // The state must hold its own copy: neither the 9 written to the source afterwards nor the 7
    // written to the array read back may replace its 3.
    state_.SetField(board);
    board[5] = 9;
    std::optional<std::vector<int>> read = state_.GetField();
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[5], 3);
    (*read)[5] = 7;
    EXPECT_EQ((*state_.GetField())[5], 3);

    state_.SetNextBricks(std::nullopt);
    EXPECT_FALSE(state_.GetNextBricks().has_value());
}

TEST_F(GameStateFixture, SnapshotsHoldTheMoveFieldsWithCopiedArraysAndTheSharedQuestList) {
    // The handle is kept so that the list can later be changed in place while the state and the
    // snapshot hold it too.
    auto quests = std::make_shared<std::vector<QuestData>>(std::vector<QuestData>{{2, 10}});
    state_.SetInitDateTicks(638000000000000000);
    state_.SetPlayTime(42);
    state_.SetGameTryCount(3);
    state_.SetHighScoreTryCount(1);
    state_.SetQuests(quests);
    state_.SetScore(120);
    state_.SetComboLife(2);
    state_.SetCombo(4);
    state_.SetBestCombo(5);
    state_.SetLogicLevel(3);
    state_.SetTutorialLevel(-1);
    state_.SetField(std::vector<int>(64, 1));
    state_.SetNextBricks(std::vector<int>{4});

    state_.SaveGameState();
    state_.SetField(std::vector<int>(64, 2));
    (*quests)[0].requireCount = 6;  // changed in place after the snapshot

    ASSERT_EQ(state_.FieldSaves().size(), 1u);
    const GameSave& save = state_.FieldSaves()[0];
    EXPECT_EQ(save.initDateTicks, 638000000000000000);
    EXPECT_EQ(save.playTime, 42);
    EXPECT_EQ(save.gameTryCount, 3);
    EXPECT_EQ(save.highScoreTryCount, 1);
    EXPECT_EQ(save.score, 120);
    EXPECT_EQ(save.comboLife, 2);
    EXPECT_EQ(save.combo, 4);
    EXPECT_EQ(save.bestCombo, 5);
    EXPECT_EQ(save.logicLevel, 3);
    EXPECT_EQ(save.tutorialLevel, -1);
    EXPECT_EQ(save.field, std::vector<int>(64, 1));
    EXPECT_EQ(save.nextBricks, std::vector<int>{4});
    // This compares pointers, so it asks for the very same list and not for one with equal
    // contents.
    EXPECT_EQ(save.quests, quests);
    EXPECT_EQ((*save.quests)[0].requireCount, 6);
}

TEST_F(GameStateFixture, UndoRestoresTheNewestSnapshotWithoutTouchingTheBest) {
    StartGame(3, 50);
    state_.SetScore(40);
    state_.SetCombo(1);
    state_.SetField(std::vector<int>(64, 1));
    state_.SaveGameState();
    state_.SetScore(90);  // a new best after the first snapshot
    state_.SetCombo(2);
    state_.SetField(std::vector<int>(64, 2));
    state_.SaveGameState();
    state_.SetScore(130);
    state_.SetIsGameOver(true);
    // From here the count covers the undo calls alone.
    updates_ = 0;

    // Each undo takes the newest snapshot off the stack: the score goes from 130 to 90, then to
    // 40, and then nothing is left. A game that was over is in play again.
    ASSERT_TRUE(state_.UndoGameState());
    EXPECT_EQ(state_.Score(), 90);
    EXPECT_EQ(state_.Combo(), 2);
    EXPECT_EQ(state_.GetField(), std::vector<int>(64, 2));
    EXPECT_FALSE(state_.IsGameOver());

    ASSERT_TRUE(state_.UndoGameState());
    EXPECT_EQ(state_.Score(), 40);
    EXPECT_EQ(state_.Combo(), 1);
    EXPECT_EQ(state_.GetField(), std::vector<int>(64, 1));
    EXPECT_EQ(state_.TopScore(), 130);  // undo never lowers the best score
    EXPECT_TRUE(state_.IsHighScored());
    // Restoring raises no StateUpdate, so a caller that wants one after an undo has to raise it,
    // for instance with ForceStateUpdate.
    EXPECT_EQ(updates_, 0);
    EXPECT_TRUE(state_.FieldSaves().empty());
}

TEST_F(GameStateFixture, TheStackKeepsTheNewestSnapshotsAndUndoStillFindsThem) {
    // Fifteen more than the stack holds, so the oldest fifteen must fall off.
    const int pushed = static_cast<int>(GameState::kMaxSnapshots) + 15;
    for (int score = 1; score <= pushed; ++score) {
        state_.SetScore(score);
        state_.SaveGameState();
    }
    ASSERT_EQ(state_.FieldSaves().size(), GameState::kMaxSnapshots);
    // Scores 1 to 15 are gone, so the oldest one left is 16, whatever the limit is.
    EXPECT_EQ(state_.FieldSaves().front().score,
              pushed - static_cast<int>(GameState::kMaxSnapshots) + 1);
    ASSERT_TRUE(state_.UndoGameState());
    EXPECT_EQ(state_.Score(), pushed);
}

TEST_F(GameStateFixture, UndoOnAnEmptyStackChangesNothing) {
    state_.SetScore(70);
    state_.SetIsGameOver(true);
    // The false result tells the caller that there was nothing to undo; score and game over flag
    // stay as they were.
    EXPECT_FALSE(state_.UndoGameState());
    EXPECT_EQ(state_.Score(), 70);
    EXPECT_TRUE(state_.IsGameOver());
}

TEST_F(GameStateFixture, ResetEndsTheSavedGameAndEmptiesTheStack) {
    state_.SaveGameState();
    state_.SaveGameState();
    state_.ClearSave();
    EXPECT_TRUE(state_.FieldSaves().empty());

    state_.SaveGameState();
    // Reset does what ClearSave does to the stack and also marks the game as over.
    state_.Reset();
    EXPECT_TRUE(state_.IsGameOver());
    EXPECT_TRUE(state_.FieldSaves().empty());
}

TEST(GameStateSections, GetLogSectionFromIsTheBracketAboveTheScore) {
    // A score equal to a bracket's top still belongs to it: 1000 gives 1000 and 1001 gives 2000.
    // The brackets widen unevenly, so 3001 gives 5000 and 12000 gives 15000. Zero and negative
    // scores fall into the first one, and above 80000 there is none, which is told by -1.
    const std::pair<int, int> cases[] = {
        {-5, 1000},     {0, 1000},      {1000, 1000},   {1001, 2000},   {2999, 3000},
        {3001, 5000},   {7999, 8000},   {9000, 10000},  {12000, 15000}, {20000, 20000},
        {25000, 30000}, {49999, 50000}, {80000, 80000}, {80001, -1},    {1000000, -1}};
    for (const auto& [score, section] : cases)
        EXPECT_EQ(GameState::GetLogSectionFrom(score), section) << score;
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
