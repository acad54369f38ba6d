/*
 * Checks what the classic game does with a stored state when it starts, and how it stores a move.
 * The tests write a record to the store, either as raw text or through SavedGame, start the game
 * on it, and then compare the state, the board, the log and the record written back. A record that
 * cannot be used must give way to a new game while its old content stays under a second key ending
 * in ".corrupt". A usable one is resumed, and is mended or ended at once if play could not go on
 * from it.
 */
#include <gtest/gtest.h>

#include "ClassicGameFixture.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

constexpr const char* kKey = UserProgress::kClassicGameId;

// `name` becomes part of the test's name, where gtest accepts only letters, digits and
// underscores; `text` goes into the store exactly as written.
struct BrokenText {
    const char* name;
    const char* text;
};

// gtest finds this overload by the argument's type and uses it to print the parameter; without it
// a failure would show the struct's raw bytes.
void PrintTo(const BrokenText& c, std::ostream* os) {
    *os << c.name;
}

class ClassicCorruptStateTest : public ClassicGameTest,
                                public testing::WithParamInterface<BrokenText> {};

TEST_P(ClassicCorruptStateTest, ABrokenStoredStateIsKeptAsideAndAFreshGameStarts) {
    // The text is written directly because StoreGame serialises a whole state and could not
    // produce broken JSON.
    Engine::PlayerPrefs::SetString(kKey, GetParam().text);
    StartGame();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(kKey) + ".corrupt"), GetParam().text);
    // One line must have both the error level and the quoted name; the two found on separate lines
    // do not count.
    bool named = false;
    for (const Engine::LogLine& line : log.Lines()) {
        named |= line.level == Engine::LogLevel::Error &&
                 line.text.find("'ViredOdeza'") != std::string::npos;
    }
    EXPECT_TRUE(named);
    // A fresh state: a first game with the tutorial, written over the broken one.
    EXPECT_EQ(State().TutorialLevel(), 0);
    EXPECT_EQ(State().GameTryCount(), 1);
    EXPECT_EQ(StoredState()["gameTryCount"], 1);
}

// The first text is cut off and does not parse. The others are valid JSON with a wrong type at
// different depths: the top level, a plain field, an element of a list, and a field inside a saved
// snapshot.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClassicCorruptStateTest,
    testing::Values(BrokenText{"NotJson", "{\"score\": 12, \"field\": ["},
                    BrokenText{"NotAnObject", "[1, 2, 3]"},
                    BrokenText{"AWrongBaseField", "{\"score\": \"many\"}"},
                    BrokenText{"AWrongClassicField", "{\"waveCount\": true}"},
                    BrokenText{"AWrongTrayRotation", "{\"figureRotations\": [0, \"up\", 0]}"},
                    BrokenText{"AWrongSnapshot", "{\"saves\": [{\"figures\": \"none\"}]}"}),
    [](const testing::TestParamInfo<BrokenText>& info) { return std::string(info.param.name); });

// The three lists run in parallel, one entry per slot. They are vectors so that a case can give
// them lengths that disagree with each other or with the tray.
struct TrayCase {
    const char* name;
    std::vector<int> figures;
    std::vector<float> rotations;
    std::vector<int> colors;
};

void PrintTo(const TrayCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassicSavedTrayTest : public ClassicGameTest,
                             public testing::WithParamInterface<TrayCase> {};

TEST_P(ClassicSavedTrayTest, ATrayThatDoesNotFitTheSlotsStartsANewGame) {
    SavedGame saved;
    // Index 8 * x + y = 27 puts a brick on cell (3, 3), so the empty board expected below can only
    // come from a new game.
    saved.field[8 * 3 + 3] = 2;
    saved.score = saved.topScore = 300;
    saved.gameTryCount = 4;
    saved.figures = GetParam().figures;
    saved.rotations = GetParam().rotations;
    saved.colors = GetParam().colors;
    Resume(saved);
    // The new game counts as one more try, 4 + 1, and drops the score but keeps the top score from
    // the refused record.
    EXPECT_EQ(State().GameTryCount(), 5);
    EXPECT_EQ(State().Score(), 0);
    EXPECT_EQ(State().TopScore(), 300);
    EXPECT_EQ(Board(), BoardBits{0});
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_GT(SlotBrickCount(slot), 0) << slot;
    EXPECT_TRUE(log.Contains("does not fit the 3 slots"));
    const Engine::Json kept = KeptRefusedState();
    ASSERT_TRUE(kept.is_object()) << "the refused game is kept";
    // The score of 300 shows that the kept record is the refused game and not the new one, whose
    // score is 0.
    EXPECT_EQ(kept.value("score", 0), 300);
}

// The first three cases have a list of the wrong length, the next three a shape number outside the
// catalogue, and the last two a rotation that is no usable quarter turn. 9e20 is also larger than
// a 64-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(
    Trays, ClassicSavedTrayTest,
    testing::Values(TrayCase{"TwoSlots", {0, 1}, {0, 0}, {1, 2}},
                    TrayCase{"FourColours", {0, 1, 2}, {0, 0, 0}, {1, 2, 3, 4}},
                    TrayCase{"TwoRotations", {0, 1, 2}, {0, 0}, {1, 2, 3}},
                    TrayCase{"AShapeOutsideTheCatalogue", {0, 99, 2}, {0, 0, 0}, {1, 2, 3}},
                    TrayCase{"ANegativeShape", {0, -5, 2}, {0, 0, 0}, {1, 2, 3}},
                    TrayCase{"AllShapesOutside", {999, 999, 999}, {0, 0, 0}, {1, 2, 3}},
                    // Shape 4 turned by 45 degrees would lay two bricks on one cell.
                    TrayCase{"ARotationOffTheQuarterTurns", {0, 4, 2}, {0, 45, 0}, {1, 2, 3}},
                    TrayCase{"AnEnormousRotation", {0, 4, 2}, {0, 9e20f, 0}, {1, 2, 3}}),
    [](const testing::TestParamInfo<TrayCase>& info) { return std::string(info.param.name); });

TEST_F(ClassicGameTest, AStoredGameThatIsOverStartsANewGame) {
    SavedGame saved;
    saved.field[0] = 3;
    saved.figures = {0, 0, 0};
    saved.colors = {1, 2, 3};
    // The board and tray are valid in themselves, so the flag alone makes this a new game. The try
    // count goes from SavedGame's default of 2 to 3.
    saved.isGameOver = true;
    Resume(saved);
    EXPECT_EQ(Board(), BoardBits{0});
    EXPECT_EQ(State().GameTryCount(), 3);
}

TEST_F(ClassicGameTest, AStoredBoardOfTheWrongSizeStartsANewGameAndIsKept) {
    // Sizes far below, just below and far above the 64 cells.
    for (const std::size_t cells : {std::size_t{3}, std::size_t{63}, std::size_t{1000}}) {
        SCOPED_TRACE(cells);
        // The copy kept in the previous pass is removed, so the one read below must come from this
        // pass.
        Engine::PlayerPrefs::DeleteKey(std::string(kKey) + ".corrupt");
        SavedGame saved;
        saved.field = std::vector<int>(cells, 1);
        saved.score = 407;
        saved.figures = {0, 0, 0};
        saved.colors = {1, 2, 3};
        Resume(saved);
        EXPECT_EQ(Board(), BoardBits{0});
        const Engine::Json kept = KeptRefusedState();
        ASSERT_TRUE(kept.is_object());
        EXPECT_EQ(kept.value("score", 0), 407);
        EXPECT_EQ(kept["field"].size(), cells);
        EXPECT_TRUE(log.Contains("board has " + std::to_string(cells) + " cells, not 64"));
        // Each size needs its own start of the game, so the process is restarted before the next
        // record is resumed.
        RestartProcess();
    }
}

// SavedGame's default tray is three times -1, no figure at all. The board is kept and a new wave
// is dealt, which raises the wave count from 4 to 5.
TEST_F(ClassicGameTest, AResumedTrayWithoutFiguresGetsAWaveInsteadOfWaitingForever) {
    SavedGame saved;
    saved.field[0] = 3;
    saved.waveCount = 4;
    Resume(saved);
    EXPECT_EQ(Board(), CellBit(0, 0));
    EXPECT_EQ(State().WaveCount(), 5);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_GT(SlotBrickCount(slot), 0) << slot;

    // The wave is stored as soon as it is dealt: a restart before any move brings this very
    // tray back instead of dealing another.
    const std::vector<int> dealt = game->Figures();
    const std::vector<float> turned = game->FigureRotations();
    EXPECT_EQ(StoredState()["figures"], Engine::Json(dealt));
    EXPECT_EQ(StoredState()["waveCount"], 5);
    RestartProcess();
    StartGame();
    EXPECT_EQ(game->Figures(), dealt);
    EXPECT_EQ(game->FigureRotations(), turned);
    // Still 5: a second deal on the restart would have raised the count to 6.
    EXPECT_EQ(State().WaveCount(), 5);
}

TEST_F(ClassicGameTest, AResumedGameInWhichNothingFitsEndsAtOnce) {
    SavedGame saved;
    saved.field = std::vector<int>(64, 1);
    // Index 0 is cell (0, 0) and index 9 is 8 * 1 + 1, cell (1, 1). They touch only at a corner,
    // so even the line of two, shape 1, has no room.
    saved.field[0] = 0;
    saved.field[9] = 0;  // (1, 1): two lone cells
    saved.figures = {1, 6, -1};
    saved.colors = {1, 2, 0};
    int gameOvers = 0;
    // The scene is put together by hand instead of through Resume, which returns only once the
    // game has started, when the event might already have been raised. Here the subscription is in
    // place before the first frame runs.
    StoreGame(saved);
    Engine::Object* canvas = world->CreateObject("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    world->Instantiate(ClassicGameTemplate(), canvas);
    game = world->FindObjectOfType<GameControllerViredOdeza>();
    // The callback holds `gameOvers` by reference. The counter is declared earlier, so it outlives
    // the subscription.
    Engine::EventSubscription<> over(game->GameOver, [&] { ++gameOvers; });
    world->RunFrame();
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(State().IsGameOver());
}

TEST_F(ClassicGameTest, AStoredTutorialStepThatDoesNotExistCountsAsAFinishedTutorial) {
    SavedGame saved;
    // The unknown step is read as -1, the value of a finished tutorial, and the log names the step
    // that was found.
    saved.tutorialLevel = 7;
    saved.isGameOver = true;
    Resume(saved);
    EXPECT_EQ(State().TutorialLevel(), -1);
    EXPECT_EQ(State().WaveCount(), 1);
    EXPECT_TRUE(log.Contains("tutorial step 7"));
}

// `board` is the picture before the move, with the bottom left cell free for the brick;
// `linesCleared` counts rows and columns together.
struct MoveCase {
    const char* name;
    BoardPicture board;
    int linesCleared;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassicMoveCommitTest : public ClassicGameTest,
                              public testing::WithParamInterface<MoveCase> {};

// Every commit waits its turn at the store; a move that clears lines is saved once, with the
// cleared board and the new score, not once for the clear and again for the drop.
TEST_P(ClassicMoveCommitTest, AMoveIsSavedInOneCommit) {
    SavedGame saved;
    saved.field = FieldFrom(GetParam().board);
    saved.figures = {0, 0, -1};  // single bricks: one is left, so the game goes on
    saved.colors = {1, 2, 0};
    Resume(saved);
    const Engine::PrefsStore& store = *Engine::PlayerPrefs::Store();
    // Read after Resume, so commits made while the game started are not counted against the move.
    const std::uint64_t before = store.Commits();
    ASSERT_EQ(Drop(0, {0, 0}), BotFinger::Result::Accepted);
    // The saved count of removed lines is 0, so the total after the drop is what this one move
    // cleared.
    EXPECT_EQ(State().RemovedLine(), GetParam().linesCleared);
    EXPECT_EQ(store.Commits() - before, 1u);
    EXPECT_EQ(StoredState()["score"], State().Score()) << "the one commit holds the move whole";
    // The whole field is compared, so a record written before the lines were taken off the board
    // would not match.
    EXPECT_EQ(StoredState()["field"], Engine::Json(*State().GetField()));
}

// The brick lands on (0, 0). In the second case it completes the bottom row; in the third it is
// the shared corner of the bottom row and the left column, so one brick clears two lines. Both
// clears leave the board empty, while the first case leaves the single brick.
INSTANTIATE_TEST_SUITE_P(Moves, ClassicMoveCommitTest,
                         testing::Values(MoveCase{"NoLine",
                                                  {"........", "........", "........", "........",
                                                   "........", "........", "........", "........"},
                                                  0},
                                         MoveCase{"ARow",
                                                  {"........", "........", "........", "........",
                                                   "........", "........", "........", ".#######"},
                                                  1},
                                         MoveCase{"ARowAndAColumn",
                                                  {"#.......", "#.......", "#.......", "#.......",
                                                   "#.......", "#.......", "#.......", ".#######"},
                                                  2}),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
