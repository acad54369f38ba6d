/*
 * Plays the classic game through its real controller and checks what a player, the store and the
 * event log would see. A test usually writes a saved game, starts the controller from it, drops
 * figures with the bot's finger, and then reads the live state, the stored JSON or the recorded
 * calls. The saved game has to be written before the start, because the start decides between
 * resuming and opening a new game. Two parameterised suites at the end cover when a high score is
 * logged and when a clear raises the level.
 */
#include <gtest/gtest.h>

#include "ClassicGameFixture.h"
#include "classic/simulation/BotPolicy.h"
#include "persistence/CommonText.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {
namespace {

using Result = BotFinger::Result;
using Sink = LogEventController::Sink;

class ClassicGameFlowTest : public ClassicGameTest {};

// The stored game is over with a try count of 1, so the start opens a new game and counts it as
// the second. The store is checked too, since the new count must be written at once and not wait
// for the first drop.
TEST_F(ClassicGameFlowTest, ANewGameAfterTheTutorialDealsAWaveAtLevelB) {
    StoreFinishedTutorial();
    StartGame();
    EXPECT_EQ(State().GameTryCount(), 2);
    EXPECT_EQ(State().WaveCount(), 1);
    EXPECT_EQ(State().BestWaveCount(), 1);
    EXPECT_EQ(State().LogicLevel(), 2);
    EXPECT_EQ(State().Score(), 0);
    EXPECT_FALSE(State().IsGameOver());
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_GT(SlotBrickCount(slot), 0) << slot;
    EXPECT_EQ(CountEffect(CommonText::NAME_SFX_START_GAME), 1);
    EXPECT_EQ(StoredState()["gameTryCount"], 2);
}

// Nothing is stored here, so this is the player's very first game: play count 1 and a best score
// of 0. The parameters are checked by position, so their order is part of what is tested.
TEST_F(ClassicGameFlowTest, AFirstStartWhileThePlayerIsNewLogsTheStart) {
    StartGame();
    const auto* start = FindCall(Sink::Quillo, "START");
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->params.size(), 4u);
    EXPECT_EQ(start->params[0].Key, "connected_days");
    EXPECT_EQ(start->params[1].Key, "highscore");
    EXPECT_EQ(start->params[1].NumericValue, 0);
    EXPECT_EQ(start->params[2].Key, "playcount");
    EXPECT_EQ(start->params[2].NumericValue, 1);
    EXPECT_EQ(start->params[3].Key, "category");
    EXPECT_EQ(start->params[3].StringValue, "first");
}

TEST_F(ClassicGameFlowTest, NoStartIsLoggedOnceTheInGameFlowClearedTheFirstUserFlag) {
    // The flag has to be cleared before the start, because the start is what reads it. Everything
    // else is as in the test above, so the flag alone silences the event.
    UserProgress::SetIsFirstUser(false);
    StartGame();
    EXPECT_EQ(FindCall(Sink::Quillo, "START"), nullptr);
}

TEST_F(ClassicGameFlowTest, GameOverComesRightAfterADealThatLeavesNoFigureAPlace) {
    // After the drop every row and column keeps one lone empty cell: nothing but single cells
    // fits, so every level's rule fails except D, which deals shapes that fit nowhere.
    SavedGame saved;
    BoardBits final = kFullBoard;
    // Stepping x by 3 modulo 8 visits each column once: the empty cells are x = 0, 3, 6, 1, 4, 7,
    // 2, 5 for y = 0 to 7. No two share a row or column or touch by a side, so no row or column is
    // full and nothing clears.
    for (int y = 0; y < 8; ++y)
        final &= ~CellBit((3 * y) % 8, y);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            saved.field[8 * x + y] = (final & CellBit(x, y)) ? 2 : 0;
    }
    saved.field[8 * 7 + 7] = 0;  // the cell the last figure fills
    // A single cell is the only figure in the tray, so dropping it empties the tray and makes the
    // game deal the next wave during that same drop.
    saved.figures = {0, -1, -1};
    saved.colors = {4, 0, 0};
    Resume(saved);
    ASSERT_FALSE(State().IsGameOver());
    int gameOvers = 0;
    // Both subscriptions are made after the resume, so they count only what the drop causes.
    Engine::EventSubscription<> over(game->GameOver, [&] { ++gameOvers; });
    std::vector<WaveDeal> deals;
    Engine::EventSubscription<const WaveDeal&> dealt(
        game->WaveDealt, [&](const WaveDeal& deal) { deals.push_back(deal); });

    ASSERT_EQ(Drop(0, {7, 7}), Result::Accepted);
    EXPECT_EQ(Board(), final);
    ASSERT_EQ(deals.size(), 1u);
    for (int slot = 0; slot < 3; ++slot) {
        // The deal is judged by the game's own placement test against the final board, which shows
        // that the game over is deserved and not merely announced.
        const TurnedShapeId shape{game->Figures()[slot],
                                  QuarterTurnsOf(game->FigureRotations()[slot])};
        EXPECT_FALSE(game->PlacementTests().IsCanPlaceFigure(final, shape)) << slot;
    }
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(State().IsGameOver());
    EXPECT_EQ(StoredState()["isGameOver"], true);

    // Both subscriptions hang on the first process's game, so they are released before that
    // process is replaced.
    over.Reset();
    dealt.Reset();
    // The stored record says the game is over, so the next process must not resume it. It starts
    // with an empty board and raises the try count from the saved game's 2 to 3.
    RestartProcess();
    StartGame();
    EXPECT_EQ(Board(), BoardBits{0});
    EXPECT_EQ(State().GameTryCount(), 3);
    EXPECT_EQ(State().Score(), 0);
    EXPECT_FALSE(State().IsGameOver());
}

TEST_F(ClassicGameFlowTest, ASecondProcessContinuesTheSameGame) {
    StoreFinishedTutorial();
    StartGame();
    GreedyPolicy policy;
    for (int drop = 0; drop < 4; ++drop) {  // a wave and one figure of the next
        const TableView table = ReadTable(*game);
        const std::optional<Placement> move = policy.Choose(table);
        ASSERT_TRUE(move);
        ASSERT_EQ(finger->Drop(*move, table.slots[move->slot]), Result::Accepted);
    }
    ASSERT_FALSE(State().IsGameOver());
    // Holds the saved state and also the table as the bot reads it, so a resume that restores the
    // numbers but rebuilds the wrong bricks is caught as well.
    struct Snapshot {
        std::vector<int> field;
        std::vector<int> figures;
        std::vector<float> rotations;
        std::vector<int> colors;
        int score, combo, comboLife, waves;
        TableView table;
    };
    auto take = [&] {
        // Saving first makes the store hold the very state that is copied here, so the next
        // process resumes from exactly what is compared.
        game->SaveGame();
        return Snapshot{
            *State().GetField(),        State().GetFigures(), State().GetFigureRotations(),
            State().GetFigureIndexes(), State().Score(),      State().Combo(),
            State().ComboLife(),        State().WaveCount(),  ReadTable(*game)};
    };
    const Snapshot before = take();
    // Three drops use up the first wave and the fourth takes one figure of the second, so exactly
    // one slot is marked empty with -1. This proves the restart happens in the middle of a wave.
    ASSERT_EQ(std::count(before.figures.begin(), before.figures.end(), -1), 1);

    RestartProcess();
    StartGame();
    const Snapshot after = take();
    EXPECT_EQ(after.field, before.field);
    EXPECT_EQ(after.figures, before.figures);
    EXPECT_EQ(after.rotations, before.rotations);
    EXPECT_EQ(after.colors, before.colors);
    EXPECT_EQ(after.score, before.score);
    EXPECT_EQ(after.combo, before.combo);
    EXPECT_EQ(after.comboLife, before.comboLife);
    EXPECT_EQ(after.waves, before.waves);
    EXPECT_EQ(after.table.board, before.table.board);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(after.table.slots[slot].cells, before.table.slots[slot].cells) << slot;
    EXPECT_EQ(State().GameTryCount(), 2);  // resumed, not a new game
}

// The index is 8 * x + y, so cell (2, 5) is entry 21 and cell (7, 0) is entry 56. A brick's colour
// index is its number less one, and a dropped brick takes the number saved for its slot, here 6.
// Two bricks leave 62 zeros.
TEST_F(ClassicGameFlowTest, TheBoardIsStoredColumnByColumnWithTheBrickNumbers) {
    SavedGame saved;
    saved.field[8 * 2 + 5] = 4;  // cell (2, 5)
    saved.figures = {0, -1, -1};
    saved.colors = {6, 0, 0};
    Resume(saved);
    EXPECT_EQ(Board(), CellBit(2, 5));
    EXPECT_EQ(game->field[2][5]->Number(), 4);
    EXPECT_EQ(game->field[2][5]->ColorIndex(), 3);
    ASSERT_EQ(Drop(0, {7, 0}), Result::Accepted);
    const Engine::Json stored = StoredState();
    EXPECT_EQ(stored["field"][8 * 2 + 5], 4);
    EXPECT_EQ(stored["field"][8 * 7 + 0], 6);
    EXPECT_EQ(std::count(stored["field"].begin(), stored["field"].end(), 0), 62);
}

// The keys are gathered in stored order and compared as a sequence, so a key that is added,
// removed or merely moved fails the test. Anyone changing the state's fields has to update these
// lists on purpose.
TEST_F(ClassicGameFlowTest, TheStoredRecordKeepsItsKeysInOrder) {
    StoreFinishedTutorial();
    StartGame();
    GreedyPolicy policy;
    const TableView table = ReadTable(*game);
    const std::optional<Placement> move = policy.Choose(table);
    // The drop is needed to have snapshots to look at; a newly started game has none.
    ASSERT_EQ(finger->Drop(*move, table.slots[move->slot]), Result::Accepted);

    const Engine::Json stored = StoredState();
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "initDateTicks",   "playTime",        "gameTryCount",      "score",
                        "combo",           "bestCombo",       "comboLife",         "topScore",
                        "isHighScored",    "quests",          "highScoreTryCount", "logicLevel",
                        "tutorialLevel",   "field",           "nextBricks",        "fieldSaves",
                        "isGameOver",      "themeId",         "waveCount",         "bestWaveCount",
                        "bestRemovedLine", "removedLine",     "reviveCount",       "saves",
                        "figures",         "figureRotations", "figureIndexes"}));
    // Each drop pushes two classic snapshots and no base one.
    ASSERT_EQ(stored["saves"].size(), 2u);
    EXPECT_TRUE(stored["fieldSaves"].empty());
    std::vector<std::string> snapshotKeys;
    for (const auto& [key, value] : stored["saves"][0].items())
        snapshotKeys.push_back(key);
    EXPECT_EQ(snapshotKeys,
              (std::vector<std::string>{"waveCount", "bestWaveCount", "removedLine", "reviveCount",
                                        "figures", "figureRotations", "figureIndexes"}));
    // The record must stay on one line of text.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId).find('\n'),
              std::string::npos);
}

TEST_F(ClassicGameFlowTest, ALongGameStoresOnlyTheNewestSnapshots) {
    StoreFinishedTutorial();
    StartGame();
    GreedyPolicy policy;
    int drops = 0;
    // Stops early if the game ends, because no move could then be chosen.
    for (; drops < 20 && !State().IsGameOver(); ++drops) {
        const TableView table = ReadTable(*game);
        const std::optional<Placement> move = policy.Choose(table);
        ASSERT_TRUE(move);
        ASSERT_EQ(finger->Drop(*move, table.slots[move->slot]), Result::Accepted);
    }
    // Each drop pushes two snapshots, so 20 drops push 40. More must be pushed than the limit
    // allows, or the size check below could pass without any old snapshot having been discarded.
    ASSERT_GT(drops * 2, static_cast<int>(GameState::kMaxSnapshots))
        << "the game ended too soon to fill the stack";
    const Engine::Json stored = StoredState();
    ASSERT_EQ(stored["saves"].size(), GameState::kMaxSnapshots);
    // The newest snapshot is the one taken after the last drop's clears.
    EXPECT_EQ(stored["saves"].back()["waveCount"], State().Saves().back().waveCount);
    EXPECT_EQ(stored["saves"].back()["removedLine"], State().RemovedLine());
}

TEST_F(ClassicGameFlowTest, ANewGameAfterAGameOverStartsWithoutTheLastGamesSnapshots) {
    SavedGame saved;
    saved.isGameOver = true;
    // SavedGame has no member for snapshots, so they are put into the JSON directly. The eight
    // entries carry only a wave count, which is enough to see whether any of them outlives the new
    // game.
    Engine::Json record = StateJson(saved);
    record["saves"] = Engine::Json::array();
    for (int i = 0; i < 8; ++i)
        record["saves"].push_back({{"waveCount", i}});
    Engine::PlayerPrefs::SetString(UserProgress::kClassicGameId, Engine::ToJsonText(record));
    StartGame();
    EXPECT_TRUE(State().Saves().empty());
    EXPECT_TRUE(StoredState()["saves"].empty());
}

TEST_F(ClassicGameFlowTest, ThePlayTimeCountsSecondsOfTheGame) {
    StoreFinishedTutorial();
    StartGame();
    // The extra 0.05 seconds carries the clock safely past the third full second; the play time
    // counts whole seconds only.
    world->RunFor(3.05);
    EXPECT_EQ(State().PlayTime(), 3);
}

// The figure is four cells wide and the bottom row already has bricks at x 4 to 7, so holding it
// at (0, 0) would complete the row. Empty target cells show the preview through their background
// highlight, existing bricks through a changed colour. The figure's number 2 gives colour index 1,
// and the bricks' number 5 gives index 4, which must return when the preview goes.
TEST_F(ClassicGameFlowTest, TheDropPreviewTintsTheTargetCellsAndTheLinesItWouldClear) {
    SavedGame saved;
    saved.field = FieldFrom({"........", "........", "........", "........", "........", "........",
                             "........", "....####"},
                            5);
    saved.figures = {3, -1, -1};
    saved.colors = {2, 0, 0};
    Resume(saved);
    ASSERT_TRUE(Hold(0, {0, 0}));
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(x < 4, game->BackgroundBricks()[x][0]->highlight->ActiveSelf()) << x;
        if (x < 4) {
            EXPECT_EQ(game->BackgroundBricks()[x][0]->ColorIndex(), 1) << x;
        } else {
            EXPECT_EQ(game->field[x][0]->ColorIndex(), 1)
                << x;  // the row's bricks show the figure's colour
        }
    }
    // A preview must not place anything: the cell stays empty as long as the figure is held.
    ASSERT_TRUE(game->field[0][0] == nullptr);

    // Moved somewhere without a line, the old preview is taken back.
    game->figureControllers[0]->OnDrag({50, 50});  // over the top-left corner of the screen
    world->RunFrame();
    game->figureControllers[0]->OnDrag({50, 50});
    for (int x = 0; x < 8; ++x) {
        EXPECT_FALSE(game->BackgroundBricks()[x][0]->highlight->ActiveSelf()) << x;
        if (x >= 4) {
            EXPECT_EQ(game->field[x][0]->ColorIndex(), 4) << x;
        }
    }
    // Letting go away from the board is a refused drop, and the figure keeps its four bricks in
    // the slot.
    EXPECT_EQ(finger->Release(), Result::Refused);
    EXPECT_EQ(SlotBrickCount(0), 4);
    EXPECT_EQ(State().Score(), 0);
}

TEST_F(ClassicGameFlowTest, ARefusedDropChangesNothing) {
    SavedGame saved;
    saved.field = FieldFrom({"........", "........", "........", "........", "........", "........",
                             "........", "##......"});
    saved.figures = {3, -1, -1};
    saved.colors = {2, 0, 0};
    saved.score = saved.topScore = 40;
    Resume(saved);
    // The raw text is kept, so the comparison after the refusals covers the whole record and not
    // just the fields checked one by one.
    const std::string stored = Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId);
    EXPECT_EQ(Drop(0, {0, 0}), Result::Refused);  // over a brick
    // The figure is four cells wide, so from x = 6 it would reach x = 9, two cells past the edge.
    EXPECT_EQ(Drop(0, {6, 3}), Result::Refused);  // half off the board
    EXPECT_EQ(Board(), CellBit(0, 0) | CellBit(1, 0));
    EXPECT_EQ(SlotBrickCount(0), 4);
    EXPECT_EQ(State().Score(), 40);
    EXPECT_TRUE(State().Saves().empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId), stored);
    // The same figure is then accepted one row higher, which shows that the refusals left it
    // usable.
    EXPECT_EQ(Drop(0, {0, 1}), Result::Accepted);
}

TEST_F(ClassicGameFlowTest, TheFirstClearOfTheFirstGameIsLoggedOnce) {
    SavedGame saved;
    saved.gameTryCount = 1;
    saved.waveCount = 3;
    // Both bottom rows lack only x = 0, so each of the two single cells completes one row. That
    // gives a first clear and a second one in the same game.
    saved.field = FieldFrom({"........", "........", "........", "........", "........", "........",
                             ".#######", ".#######"});
    saved.figures = {0, 0, -1};
    saved.colors = {1, 2, 0};
    Resume(saved);
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);
    const auto* server = FindCall(Sink::Quillo, "FIRST_BREAK");
    ASSERT_NE(server, nullptr);
    ASSERT_EQ(server->params.size(), 2u);
    EXPECT_EQ(server->params[1].Key, "wave");
    EXPECT_EQ(server->params[1].NumericValue, 3);
    // The same event goes to two sinks in different forms: the wave is the number 3 in one and the
    // text "3" in the other.
    const auto* service = FindCall(Sink::AnalyticsService, "FIRST_BREAK");
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->serviceParams.size(), 1u);
    EXPECT_EQ(service->serviceParams[0].Name, "wave");
    EXPECT_EQ(std::get<std::string>(service->serviceParams[0].Value), "3");
    EXPECT_EQ(State().RemovedLine(), 1);

    // Earlier calls are forgotten here; otherwise the search below would find the event of the
    // first clear again.
    ClearRecords();
    ASSERT_EQ(Drop(1, {0, 1}), Result::Accepted);
    EXPECT_EQ(FindCall(Sink::Quillo, "FIRST_BREAK"), nullptr);
}

TEST_F(ClassicGameFlowTest, ALaterGamesFirstClearIsNotAFirstBreak) {
    SavedGame saved;
    // The try count is what sets this apart from the test above: the clear is just as much the
    // game's first, but the game is the player's second.
    saved.gameTryCount = 2;
    saved.field = FieldFrom({"........", "........", "........", "........", "........", "........",
                             "........", ".#######"});
    saved.figures = {0, -1, -1};
    saved.colors = {1, 0, 0};
    Resume(saved);
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);
    EXPECT_EQ(FindCall(Sink::Quillo, "FIRST_BREAK"), nullptr);
}

struct HighScoreCase {
    const char* name;
    int gameTryCount;
    int score;
    int topScore;
    bool event;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes. It has to stay in the same namespace as the type.
void PrintTo(const HighScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassicHighScoreTest : public ClassicGameTest,
                             public testing::WithParamInterface<HighScoreCase> {};

// In the first case a score of 8 against a best of 10 becomes 12 and then 16. Both drops beat the
// best score, but only the first may log and play the sound, so the event carries the old best 10
// and the new one 12. The best score and the high-score flag are updated in all cases, even where
// no event is due.
TEST_P(ClassicHighScoreTest, PassingTheBestScoreIsLoggedOnlyWhenItCounts) {
    const HighScoreCase& c = GetParam();
    SavedGame saved;
    saved.gameTryCount = c.gameTryCount;
    saved.score = c.score;
    saved.topScore = c.topScore;
    saved.figures = {6, 6, -1};  // two squares: 4 points each, no line
    saved.colors = {1, 2, 0};
    Resume(saved);
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);
    ASSERT_EQ(Drop(1, {4, 4}), Result::Accepted);  // passes the best score again

    EXPECT_EQ(State().TopScore(), c.score + 8);
    EXPECT_TRUE(State().IsHighScored());
    const auto events = QuilloEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "HIGH_SCORE"), c.event ? 1 : 0);
    EXPECT_EQ(CountEffect(CommonText::NAME_SFX_ACHIEVE_HIGH_SCORE), c.event ? 1 : 0);
    // Runs only for the case that logs; the count above already fails if an expected event is
    // absent.
    if (const auto* event = FindCall(Sink::Quillo, "HIGH_SCORE")) {
        ASSERT_EQ(event->params.size(), 4u);
        EXPECT_EQ(event->params[0].Key, "connected_days");
        EXPECT_EQ(event->params[1].Key, "highscore");
        EXPECT_EQ(event->params[1].NumericValue, c.topScore);
        EXPECT_EQ(event->params[2].Key, "newhighscore");
        EXPECT_EQ(event->params[2].NumericValue, c.score + 4);
        EXPECT_EQ(event->params[3].Key, "playcount");
        EXPECT_EQ(event->params[3].NumericValue, c.gameTryCount);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ClassicHighScoreTest,
                         testing::Values(HighScoreCase{"ALaterGameBeatingABest", 3, 8, 10, true},
                                         HighScoreCase{"TheFirstGame", 1, 8, 10, false},
                                         HighScoreCase{"ABestOfZero", 3, 0, 0, false}),
                         [](const testing::TestParamInfo<HighScoreCase>& info) {
                             // GoogleTest builds the test's name from this, so case names may hold
                             // only letters, digits and underscores, and no two may be equal.
                             return std::string(info.param.name);
                         });

struct LevelCase {
    const char* name;
    int gameTryCount;
    int score;
    int topScore;
    int waves;
    int bestWaves;
    int bestCombo;
    int highScoreTries;
    int levelAfter;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassicLogicLevelTest : public ClassicGameTest,
                              public testing::WithParamInterface<LevelCase> {
protected:
    // Every case starts at level 2, the saved game's default, with a bottom row that lacks only x
    // = 0. The second figure keeps the tray from running empty, so a single drop never deals a new
    // wave that could disturb the wave count.
    SavedGame Saved(const LevelCase& c) const {
        SavedGame saved;
        saved.gameTryCount = c.gameTryCount;
        saved.score = c.score;
        saved.topScore = c.topScore;
        saved.waveCount = c.waves;
        saved.bestWaveCount = c.bestWaves;
        saved.bestCombo = c.bestCombo;
        saved.highScoreTryCount = c.highScoreTries;
        saved.field = FieldFrom({"........", "........", "........", "........", "........",
                                 "........", "........", ".#######"});
        saved.figures = {0, 0, -1};
        saved.colors = {1, 2, 0};
        return saved;
    }
};

// Levels 2, 3 and 4 are B, C and D. For a later game with a best of 2800, D needs 0.9 * 2800 =
// 2520, which 2600 passes. After five tries the factor is 1.0, so D needs 2800 and is missed,
// while C needs 0.9 * 2800 and is reached. With a best of 6000 even C needs 4800, so the level
// stays.
TEST_P(ClassicLogicLevelTest, AClearRaisesTheLevelAsTheRecordsNear) {
    const LevelCase& c = GetParam();
    Resume(Saved(c));
    ASSERT_EQ(Drop(0, {0, 0}), Result::Accepted);  // clears the bottom row
    EXPECT_EQ(State().LogicLevel(), c.levelAfter);
    EXPECT_EQ(StoredState()["logicLevel"], c.levelAfter);
}

// Runs the same cases, including those that would rise to C or D, but drops at (3, 3), where no
// line is completed. Reaching the thresholds is therefore not enough without a clear.
TEST_P(ClassicLogicLevelTest, ADropWithoutAClearLeavesTheLevel) {
    Resume(Saved(GetParam()));
    ASSERT_EQ(Drop(0, {3, 3}), Result::Accepted);
    EXPECT_EQ(State().LogicLevel(), 2);
}

// With the tuning asset's initial values: C and D from a score of 2500; C from 20 waves, D from
// 30; in later games 0.8 (C) or 0.9 (D) of the best score and waves, plus 0.02 per try.
INSTANTIATE_TEST_SUITE_P(
    Raises, ClassicLogicLevelTest,
    testing::Values(LevelCase{"FirstGameBigComboGoesToD", 1, 2500, 2500, 5, 5, 6, 0, 4},
                    LevelCase{"FirstGameFairComboGoesToC", 1, 2500, 2500, 5, 5, 4, 0, 3},
                    LevelCase{"FirstGameSmallComboStays", 1, 2500, 2500, 5, 5, 3, 0, 2},
                    LevelCase{"FirstGameManyWavesGoesToC", 1, 100, 100, 20, 20, 4, 0, 3},
                    LevelCase{"LaterGameNearTheRecordsGoesToD", 3, 2600, 2800, 30, 30, 0, 0, 4},
                    LevelCase{"LaterGameAfterFiveTriesOnlyC", 3, 2600, 2800, 30, 30, 0, 5, 3},
                    LevelCase{"LaterGameFarBelowTheBestStays", 3, 2600, 6000, 30, 30, 0, 0, 2},
                    LevelCase{"BelowTheThresholdsStays", 3, 2000, 2000, 10, 10, 9, 0, 2}),
    [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
